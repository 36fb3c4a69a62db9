#pragma once

#include "framework/actionlists/Action.h"

#include "engine/core/AnimationCurve.h"

namespace Ovix
{

class _Camera;

/// Switches the main camera to another game camera by fading the frozen old view away over the new one.
class ActionCameraCrossfade : public Action
{
public:
    int parameterID = -1;
    int constantID = 0;
    Ref<_Camera> linkedCamera;
    /// The camera after parameters and constant IDs.
    Ref<_Camera> runtimeLinkedCamera;
    /// Seconds.
    float transitionTime = 0;
    int transitionTimeParameterID = -1;
    AnimationCurve fadeCurve = AnimationCurve::Linear(0, 0, 1, 1);
    /// Goes back to the last gameplay camera instead of linkedCamera.
    bool returnToLast = false;

    ActionCameraCrossfade();

    void AssignValues(const ParameterList* parameters) override;
    float Run() override;
    void Skip() override;

    static std::shared_ptr<ActionCameraCrossfade> CreateNew(Ref<_Camera> newCamera, float transitionTime = 1,
                                                            bool waitUntilFinish = false);

    static void Describe(TypeBuilder<ActionCameraCrossfade>& type);
};

} // namespace Ovix
