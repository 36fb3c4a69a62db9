#pragma once

#include "framework/actionlists/Action.h"
#include "framework/core/AdvGame.h"

#include "engine/core/AnimationCurve.h"

namespace Ovix
{

class _Camera;
class MainCamera;

/// Switches the main camera to another game camera, at once or over a timed transition.
class ActionCamera : public Action
{
public:
    int constantID = 0;
    int parameterID = -1;
    Ref<_Camera> linkedCamera;
    /// The camera after parameters and constant IDs.
    Ref<_Camera> runtimeLinkedCamera;
    /// An animated camera whose clip the list waits for.
    Ref<_Camera> runtimeLinkedCameraAnimated;
    /// Seconds.
    float transitionTime = 0;
    int transitionTimeParameterID = -1;
    AnimationCurve timeCurve = AnimationCurve::Linear(0, 0, 1, 1);
    MoveMethod moveMethod = MoveMethod::Linear;
    /// Goes back to the last gameplay camera instead of linkedCamera.
    bool returnToLast = false;
    bool retainPreviousSpeed = false;

    ActionCamera();

    void AssignValues(const ParameterList* parameters) override;
    float Run() override;
    void Skip() override;

    static std::shared_ptr<ActionCamera> CreateNew(Ref<_Camera> newCamera, float duration = 0,
                                                   bool waitUntilFinish = false,
                                                   MoveMethod moveMethod = MoveMethod::Smooth);

    static void Describe(TypeBuilder<ActionCamera>& type);

    /// The camera that a switch goes to: the last gameplay camera or `camera`. Readies it for the switch.
    static Ref<_Camera> Target(MainCamera& mainCamera, bool returnToLast, Ref<_Camera> camera);
    /// Attaches `camera` and ends any transition in its final view, even with the camera attached already.
    static void SwitchAtOnce(MainCamera& mainCamera, Ref<_Camera> camera);
};

} // namespace Ovix
