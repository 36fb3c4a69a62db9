/*
 * Fades the main camera's view in or out. Run and Skip share Fade, which stops any crossfade and
 * starts the fade that fadeType asks for; Skip gives it a duration of 0. Fade hands back the
 * duration, from which Run decides whether to wait, and a waiting Run ends on its next call.
 */
#include "framework/actions/camera/ActionFade.h"

#include "framework/camera/MainCamera.h"
#include "framework/core/VaraZirizev.h"

#include "engine/render/Texture.h"

namespace Ovix
{

ActionFade::ActionFade() : Action(ActionCategory::Camera, "Fade", "Fades the camera in or out.") {}

void ActionFade::AssignValues(const ParameterList* parameters)
{
    fadeSpeed = AssignFloat(parameters, fadeSpeedParameterID, fadeSpeed);
    tempTexture = AssignObject<Engine::Texture>(parameters, tempTextureParameterID, tempTexture);
}

float ActionFade::Run()
{
    if (isRunning)
    {
        isRunning = false;
        return 0;
    }
    // An instant fade passes 0 on, so it also ends without a wait, even with willWait set and a
    // fadeSpeed of 2.
    const std::optional<float> duration = Fade(isInstant ? 0 : fadeSpeed);
    // The test for an empty result has to come first, as the duration can only be read when there
    // is one.
    if (!duration || !willWait || *duration <= 0)
        return 0;
    isRunning = true;
    return *duration;
}

void ActionFade::Skip()
{
    Fade(0);
}

std::optional<float> ActionFade::Fade(float duration)
{
    const Ref<MainCamera> mainCamera = VaraZirizev::GetMainCamera();
    if (!mainCamera)
    {
        LogWarning("Cannot fade the view: the scene has no main camera.");
        return std::nullopt;
    }
    mainCamera->StopCrossfade();
    // The picture matters to a fade-out only. With setTexture on but no tempTexture, the fade-out
    // uses the camera's own picture instead.
    if (fadeType == FadeType::fadeIn)
        mainCamera->FadeIn(duration, forceCompleteTransition, cameraFadePauseBehaviour, &fadeCurve);
    else if (setTexture && tempTexture)
        mainCamera->FadeOut(duration, tempTexture, forceCompleteTransition, cameraFadePauseBehaviour, &fadeCurve);
    else
        mainCamera->FadeOut(duration, forceCompleteTransition, cameraFadePauseBehaviour, &fadeCurve);
    // This is the duration asked for, not one reported by the main camera.
    return duration;
}

std::shared_ptr<ActionFade> ActionFade::CreateNew(FadeType fadeType, float transitionTime, bool waitUntilFinish)
{
    auto action = std::make_shared<ActionFade>();
    action->fadeType = fadeType;
    action->fadeSpeed = transitionTime;
    action->willWait = waitUntilFinish;
    return action;
}

void ActionFade::Describe(TypeBuilder<ActionFade>& type)
{
    type.Base<Action>()
        .Field("fadeType", &ActionFade::fadeType)
        .Field("isInstant", &ActionFade::isInstant)
        .Field("fadeSpeed", &ActionFade::fadeSpeed)
        .Field("fadeSpeedParameterID", &ActionFade::fadeSpeedParameterID)
        .Field("setTexture", &ActionFade::setTexture)
        .Field("tempTexture", &ActionFade::tempTexture)
        .Field("tempTextureParameterID", &ActionFade::tempTextureParameterID)
        .Field("forceCompleteTransition", &ActionFade::forceCompleteTransition)
        .Field("cameraFadePauseBehaviour", &ActionFade::cameraFadePauseBehaviour)
        .Field("fadeCurve", &ActionFade::fadeCurve);
}
ENGINE_REGISTER(ActionFade);

} // namespace Ovix
