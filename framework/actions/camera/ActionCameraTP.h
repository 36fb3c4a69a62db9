#pragma once

#include "framework/actionlists/Action.h"
#include "framework/core/AdvGame.h"

#include "engine/core/AnimationCurve.h"

namespace Ovix
{

class _Camera;

/// Turns a third-person game camera to a new pitch and spin, at once or over a time.
class ActionCameraTP : public Action
{
public:
    int constantID = 0;
    int parameterID = -1;
    /// A third-person game camera.
    Ref<_Camera> linkedCamera;
    Ref<_Camera> runtimeLinkedCamera;
    /// Seconds.
    float transitionTime = 0;
    int transitionTimeParameterID = -1;
    bool controlPitch = false;
    bool controlSpin = false;
    /// The spin is measured from the facing of the camera's target.
    bool isRelativeToTarget = false;
    /// Degrees.
    float newPitchAngle = 0;
    float newSpinAngle = 0;
    AnimationCurve timeCurve = AnimationCurve::Linear(0, 0, 1, 1);
    MoveMethod moveMethod = MoveMethod::Linear;

    ActionCameraTP();

    void AssignValues(const ParameterList* parameters) override;
    float Run() override;
    void Skip() override;

    static std::shared_ptr<ActionCameraTP> CreateNew(float newPitchAngle, float newSpinAngle,
                                                     bool spinAngleIsRelativeToTarget = false, float transitionTime = 0,
                                                     bool waitUntilFinish = false);

    static void Describe(TypeBuilder<ActionCameraTP>& type);

private:
    void Turn(float duration);
};

} // namespace Ovix
