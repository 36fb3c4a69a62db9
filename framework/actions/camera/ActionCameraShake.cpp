/*
 * Turns a whole-number intensity into a shake of the main camera, scaled to the kind of game
 * camera that is attached. AssignValues settles the intensity and the duration, Run starts the
 * shake through DoShake, and a waiting action returns its duration once and ends on the next call.
 * The backdrop of a 2.5D camera is shaken separately with the same duration and curve.
 */
#include "framework/actions/camera/ActionCameraShake.h"

#include "framework/camera/BackgroundImage.h"
#include "framework/camera/GameCamera25D.h"
#include "framework/camera/GameCamera2D.h"
#include "framework/camera/MainCamera.h"
#include "framework/core/VaraZirizev.h"

namespace Ovix
{

namespace
{

/// The designer's whole-number intensity over these gives the main camera's shake strength; a 2D view moves in
/// smaller units, so it is divided by less.
constexpr float divisorFor3D = 67;
// An intensity of 67 thus gives a strength of 1 in 3D and about 2.03 in 2D.
constexpr float divisorFor2D = 33;
/// A 2.5D backdrop shakes by the strength divided by this.
constexpr float backgroundDivisor = 0.67f;

} // namespace

ActionCameraShake::ActionCameraShake() : Action(ActionCategory::Camera, "Shake", "Shakes the camera's view for a time.")
{}

void ActionCameraShake::AssignValues(const ParameterList* parameters)
{
    shakeIntensity = AssignInteger(parameters, shakeIntensityParameterID, shakeIntensity);
    duration = AssignFloat(parameters, durationParameterID, duration);
}

float ActionCameraShake::Run()
{
    if (isRunning)
    {
        isRunning = false;
        return 0;
    }
    isRunning = true;
    DoShake();
    if (willWait)
        return duration;
    isRunning = false;
    return 0;
}

void ActionCameraShake::DoShake()
{
    const Ref<MainCamera> mainCamera = VaraZirizev::GetMainCamera();
    if (!mainCamera)
        return;
    // The 3D strength is the starting value and stays in use when no game camera is attached.
    float intensity = static_cast<float>(shakeIntensity) / divisorFor3D;
    const Ref<_Camera> attached = mainCamera->attachedCamera();
    if (attached)
    {
        // The 2D test comes first, so an object with both components counts as 2D and its backdrop
        // is left alone. In 2.5D the main camera keeps the 3D strength and the backdrop gets more:
        // an intensity of 67 gives 1 and about 1.49.
        if (attached->GetGameObject()->GetComponent<GameCamera2D>())
            intensity = static_cast<float>(shakeIntensity) / divisorFor2D;
        else if (const Ref<GameCamera25D> camera25D = attached->GetGameObject()->GetComponent<GameCamera25D>();
                 camera25D && camera25D->backgroundImage)
            camera25D->backgroundImage->Shake(intensity / backgroundDivisor, duration, &intensityCurve);
    }
    mainCamera->Shake(intensity, duration, cameraShakeEffect, &intensityCurve);
}

std::shared_ptr<ActionCameraShake> ActionCameraShake::CreateNew(int intensity, float duration, bool waitUntilFinish)
{
    auto action = std::make_shared<ActionCameraShake>();
    action->shakeIntensity = intensity;
    action->duration = duration;
    action->willWait = waitUntilFinish;
    return action;
}

void ActionCameraShake::Describe(TypeBuilder<ActionCameraShake>& type)
{
    type.Base<Action>()
        .Field("shakeIntensity", &ActionCameraShake::shakeIntensity)
        .Field("shakeIntensityParameterID", &ActionCameraShake::shakeIntensityParameterID)
        .Field("duration", &ActionCameraShake::duration)
        .Field("durationParameterID", &ActionCameraShake::durationParameterID)
        .Field("intensityCurve", &ActionCameraShake::intensityCurve)
        .Field("cameraShakeEffect", &ActionCameraShake::cameraShakeEffect);
}
ENGINE_REGISTER(ActionCameraShake);

} // namespace Ovix
