/*
 * Shows one backdrop, still or video, through the shared BackgroundImageUI and shakes it on
 * request. TurnOn moves the object to the backdrop layer, shortens the background camera's view
 * and shows the still texture, which a video replaces once it plays. TurnOff moves the object to
 * the deactivated layer, stops the playback and takes its picture down. Playback and shake run as
 * separate tasks over several frames, so both look up the UI again when they need it.
 */
#include "framework/camera/BackgroundImage.h"

#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/render/VideoClip.h"
#include "engine/render/VideoPlayer.h"
#include "framework/camera/BackgroundCamera.h"
#include "framework/camera/BackgroundImageUI.h"
#include "framework/core/AdvGame.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"

#include <algorithm>

namespace Ovix
{

namespace
{

/// The background camera sees only as far as its picture, which lies at 0.015.
constexpr float backgroundFarClip = 0.02f;
/// The picture's shake for each unit of intensity.
constexpr float shakePerIntensity = 0.2f;
/// A running shake never fades below this, so that only its end stops it.
constexpr float leastRunningIntensity = 0.001f;

} // namespace

void BackgroundImage::Awake()
{
    // A texture backdrop leaves here with no player added, which is why the other methods test
    // videoPlayer before they use it.
    if (backgroundImageSource != BackgroundImageSource::VideoClip)
        return;
    videoPlayer = GetComponent<Engine::VideoPlayer>();
    if (!videoPlayer)
        videoPlayer = GetGameObject()->AddComponent<Engine::VideoPlayer>([](Engine::VideoPlayer& player) {
            player.isLooping = true;
            player.playOnAwake = false;
        });
    // Its picture is read for the background canvas, not drawn by the player itself.
    videoPlayer->playOnAwake = false;
    videoPlayer->renderMode = Engine::VideoRenderMode::APIOnly;
    videoPlayer->clip = backgroundVideo;
}

void BackgroundImage::OnEnable()
{
    if (const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler())
        stateHandler->Register(Ref<BackgroundImage>(this));
}

void BackgroundImage::Start()
{
    if (const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler())
        stateHandler->Register(Ref<BackgroundImage>(this));
}

void BackgroundImage::OnDisable()
{
    if (const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler())
        stateHandler->Unregister(Ref<BackgroundImage>(this));
}

void BackgroundImage::SetLayer(const std::string& layerName)
{
    // With an unknown layer name the object stays on the layer it is on.
    const int layer = Engine::Layers::NameToLayer(layerName);
    if (layer < 0)
    {
        Engine::Log::Warning(BackgroundImageUI::MissingLayerWarning(layerName), this);
        return;
    }
    GetGameObject()->SetLayer(layer);
}

void BackgroundImage::TurnOn()
{
    if (const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager())
        SetLayer(settings->backgroundImageLayer);

    // Instance can return null, and so can GetCamera, so both are tested before the far plane is
    // set.
    if (const Ref<BackgroundCamera> backgroundCamera = BackgroundCamera::Instance();
        backgroundCamera && backgroundCamera->GetCamera())
        backgroundCamera->GetCamera()->farClipPlane = backgroundFarClip;
    else
        Engine::Log::Warning("Cannot find BackgroundCamera", this);

    // The still picture goes up first and stays while a video is prepared. SetTexture ignores a
    // null texture, so a backdrop without one leaves the present picture in place until its video
    // is ready.
    if (const Ref<BackgroundImageUI> ui = BackgroundImageUI::Instance())
        ui->SetTexture(backgroundTexture);
    if (backgroundImageSource == BackgroundImageSource::VideoClip && videoPlayer)
        RestartTask(playbackTask, PlayVideo());
}

Engine::Task BackgroundImage::PlayVideo()
{
    co_await Engine::EndOfFrame();
    // This backdrop is stopped too if it is in the handler's list, so the stop has to come before
    // Prepare.
    if (const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler())
        for (const Ref<BackgroundImage> other : stateHandler->BackgroundImages())
            if (other && other->videoPlayer)
                other->videoPlayer->Stop();
    if (!videoPlayer)
        co_return;
    videoPlayer->Prepare();
    co_await Engine::EndOfFrame();
    // The player is tested again after each wait, because it may be destroyed while the task is
    // suspended.
    while (videoPlayer && videoPlayer->IsPreparing())
        co_await Engine::EndOfFrame();
    // A clip that cannot be read has been reported once; the backdrop keeps its texture.
    if (!videoPlayer || !videoPlayer->IsPrepared())
        co_return;
    videoPlayer->Play();
    co_await Engine::EndOfFrame();
    if (const Ref<BackgroundImageUI> ui = BackgroundImageUI::Instance(); ui && videoPlayer)
        ui->SetTexture(videoPlayer->GetTexture());
}

void BackgroundImage::TurnOff()
{
    if (const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager())
        SetLayer(settings->deactivatedLayer);
    // A playback that goes on would show this backdrop again over the new one.
    playbackTask.Stop();
    // ClearTexture acts only if this backdrop's picture is still on show. When the next backdrop
    // has been turned on first, turning this one off leaves the new picture alone.
    const Ref<BackgroundImageUI> ui = BackgroundImageUI::Instance();
    if (backgroundImageSource == BackgroundImageSource::VideoClip && videoPlayer)
    {
        if (videoPlayer->IsPrepared() && ui && videoPlayer->GetTexture())
            ui->ClearTexture(videoPlayer->GetTexture());
        videoPlayer->Stop();
        return;
    }
    if (backgroundTexture && ui)
        ui->ClearTexture(backgroundTexture);
}

// The task is stopped before the player, so that no waiting PlayVideo can resume and start the
// clip again.
void BackgroundImage::CancelVideoPlayback()
{
    playbackTask.Stop();
    if (videoPlayer)
        videoPlayer->Stop();
}

// The curve is copied, so the caller's need not outlive the call. A null one becomes an empty
// curve, which UpdateShake takes to mean a straight fade. The start time and both intensities must
// be set before the task starts, as it reads them at once.
void BackgroundImage::Shake(float intensity, float duration, const AnimationCurve* curve)
{
    shakeDuration = duration;
    startTime = Time::Elapsed();
    startShakeIntensity = shakeIntensity = intensity;
    shakeCurve = curve ? *curve : AnimationCurve();
    RestartTask(shakeTask, UpdateShake());
}

// Each pass shows the present intensity, then works out the next from the time elapsed. With
// intensity 1, duration 2 and no curve, half a second gives t = 0.25 and an intensity of 0.75, so
// the next pass sends the UI a random value from 0 to 0.15.
Engine::Task BackgroundImage::UpdateShake()
{
    while (true)
    {
        const Ref<BackgroundImageUI> ui = BackgroundImageUI::Instance();
        // Reached one pass after the time runs out, or at once for an intensity of zero or less.
        // Sending 0 puts the picture back at its normal size and place; without it the last random
        // offset would remain.
        if (shakeIntensity <= 0)
        {
            shakeIntensity = 0;
            if (ui)
                ui->SetShakeIntensity(0);
            co_return;
        }
        if (ui)
            ui->SetShakeIntensity(Engine::Random::Range(0.0f, shakeIntensity) * shakePerIntensity);

        // A shake of no duration lasts one frame.
        const float t = shakeDuration > 0 ? (Time::Elapsed() - startTime) / shakeDuration : 1;
        if (t >= 1)
            shakeIntensity = 0;
        else
            shakeIntensity = std::max(!shakeCurve.keys.empty() ? startShakeIntensity * shakeCurve.Evaluate(t)
                                                               : AdvGame::Lerp(startShakeIntensity, 0, t),
                                      leastRunningIntensity);
        co_await Engine::EndOfFrame();
    }
}

void BackgroundImage::Describe(TypeBuilder<BackgroundImage>& type)
{
    type.Field("backgroundImageSource", &BackgroundImage::backgroundImageSource)
        .Field("backgroundVideo", &BackgroundImage::backgroundVideo)
        .Field("videoPlayer", &BackgroundImage::videoPlayer)
        .Field("backgroundTexture", &BackgroundImage::backgroundTexture)
        .Field("shakeDuration", &BackgroundImage::shakeDuration)
        .Field("startTime", &BackgroundImage::startTime)
        .Field("startShakeIntensity", &BackgroundImage::startShakeIntensity)
        .Field("shakeIntensity", &BackgroundImage::shakeIntensity)
        .Field("shakeCurve", &BackgroundImage::shakeCurve);
}
ENGINE_REGISTER(BackgroundImage);

} // namespace Ovix
