#pragma once

#include "framework/actionlists/Action.h"
#include "framework/camera/CameraEnums.h"

#include "engine/core/AnimationCurve.h"

namespace Ovix
{

/// Shakes the main camera's view, and the backdrop of a 2.5D view with it, for a time.
class ActionCameraShake : public Action
{
public:
    int shakeIntensity = 0;
    int shakeIntensityParameterID = -1;
    /// Seconds.
    float duration = 1;
    int durationParameterID = -1;
    AnimationCurve intensityCurve = AnimationCurve::Linear(0, 1, 1, 0);
    CameraShakeEffect cameraShakeEffect = CameraShakeEffect::Translate;

    ActionCameraShake();

    void AssignValues(const ParameterList* parameters) override;
    float Run() override;
    void Skip() override {}

    static std::shared_ptr<ActionCameraShake> CreateNew(int intensity, float duration, bool waitUntilFinish = false);

    static void Describe(TypeBuilder<ActionCameraShake>& type);

private:
    void DoShake();
};

} // namespace Ovix
