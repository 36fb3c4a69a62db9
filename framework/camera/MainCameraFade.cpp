// The main camera's fades, crossfades and forced overlays, drawn over the view in the GUI pass.

#include "engine/assets/Assets.h"
#include "engine/gui/Gui.h"
#include "engine/render/Capture.h"
#include "engine/render/Texture.h"
#include "framework/camera/MainCamera.h"
#include "framework/camera/_Camera.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/OvixScreen.h"
#include "framework/save/LoadingGame.h"
#include "framework/save/SceneChanger.h"

#include <cmath>

namespace Ovix
{

namespace
{

/// Frames of black-out after a scene change, while the new scene settles.
constexpr int blackOutFrames = 4;
/// Where a fade-out begins, so that the overlay is drawn from its first frame.
constexpr float fadeOutStartAlpha = 0.01f;

// With tangents of 1 at both keys this is a straight line, so progress and coverage stay
// proportional. A fade-in that continues from partial coverage relies on that to start at the
// coverage it found.
AnimationCurve DefaultFadeInCurve()
{
    return {{{0, 0, 1, 1}, {1, 1, 1, 1}}};
}

// Zero tangents at both keys make the cover start and finish gently.
AnimationCurve DefaultFadeOutCurve()
{
    return {{{0, 0, 0, 0}, {1, 1, 0, 0}}};
}

Rect WholeScreen()
{
    return {0, 0, static_cast<float>(OvixScreen::Width()), static_cast<float>(OvixScreen::Height())};
}

// Without a state handler the game counts as running.
bool GameIsPaused()
{
    const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler();
    return stateHandler && stateHandler->IsPaused();
}

// The standard sRGB decoding curve, on a 0 to 1 value. Bytes up to 10 take the straight segment; a
// mid grey of 128 comes out at about 0.216, which is stored as 55.
float SrgbToLinear(float value)
{
    return value <= 0.04045f ? value / 12.92f : std::pow((value + 0.055f) / 1.055f, 2.4f);
}

} // namespace

// A missing texture is ignored, so the present default stays.
void MainCamera::SetDefaultFadeTexture(Ref<Engine::Texture> texture)
{
    if (texture)
        fadeTexture = texture;
}

void MainCamera::SetFadeTexture(Ref<Engine::Texture> texture)
{
    tempFadeTexture = texture;
    ChooseFadeTexture();
}

void MainCamera::ReleaseFadeTexture()
{
    tempFadeTexture = {};
    ChooseFadeTexture();
}

Ref<Engine::Texture> MainCamera::GetFadeTexture()
{
    ChooseFadeTexture();
    return actualFadeTexture;
}

// The temporary picture wins over the default. The result is cached, so this has to run again
// after either one changes.
void MainCamera::ChooseFadeTexture()
{
    actualFadeTexture = tempFadeTexture ? tempFadeTexture : fadeTexture;
}

// Forced, the fade restarts from full cover. Unforced, it continues from the present coverage, and
// the caller's curve is not used. With no duration, or unforced on a view that is already clear,
// it ends at once and drops the temporary picture.
void MainCamera::FadeIn(float duration, bool forceCompleteTransition, CameraFadePauseBehaviour pauseBehaviour,
                        const AnimationCurve* curve)
{
    ChooseFadeTexture();
    if (duration > 0 && forceCompleteTransition)
    {
        alpha = 1;
        fadeType = FadeType::fadeIn;
        fadeDuration = fadeTimer = duration;
        cameraFadePauseBehaviour = pauseBehaviour;
        fadeCurve = curve ? *curve : DefaultFadeInCurve();
        return;
    }
    if (duration > 0 && alpha > 0)
    {
        // Continues from the present coverage.
        fadeDuration = duration;
        // Only the share of time matching the coverage is left: at alpha 0.4 and 2 seconds the
        // timer starts at 0.8, progress is 0.6, and the linear curve gives alpha 0.4 again.
        fadeTimer = alpha * duration;
        fadeType = FadeType::fadeIn;
        cameraFadePauseBehaviour = pauseBehaviour;
        fadeCurve = DefaultFadeInCurve();
        return;
    }
    alpha = 0;
    fadeDuration = fadeTimer = 0;
    ReleaseFadeTexture();
    // An instant fade-in ends the crossfade that shows; otherwise the next fade-out would show its frozen picture.
    ReleaseCrossfade();
}

void MainCamera::FadeOut(float duration, bool forceCompleteTransition, CameraFadePauseBehaviour pauseBehaviour,
                         const AnimationCurve* curve)
{
    ChooseFadeTexture();
    if (alpha <= 0)
        alpha = fadeOutStartAlpha;

    // Leaves the view covered with no timer running, so isFading is false and the cover holds
    // until something fades it in.
    const auto coverAtOnce = [&] {
        alpha = 1;
        fadeDuration = fadeTimer = 0;
    };
    if (forceCompleteTransition)
    {
        if (duration <= 0)
        {
            coverAtOnce();
            return;
        }
        // A forced fade-out starts over even when the view is already partly covered.
        alpha = fadeOutStartAlpha;
        fadeDuration = fadeTimer = duration;
        fadeType = FadeType::fadeOut;
        cameraFadePauseBehaviour = pauseBehaviour;
        fadeCurve = curve ? *curve : DefaultFadeOutCurve();
        return;
    }
    if (duration <= 0 || alpha >= 1)
    {
        coverAtOnce();
        return;
    }
    alpha = Math::Clamp01(alpha);
    // The time left shrinks with the coverage already reached: at alpha 0.25 and 2 seconds, 1.5
    // seconds remain.
    fadeTimer = (1 - alpha) * duration;
    fadeDuration = duration;
    fadeType = FadeType::fadeOut;
    cameraFadePauseBehaviour = pauseBehaviour;
    fadeCurve = DefaultFadeOutCurve();
}

// Without a texture, a temporary picture set earlier stays in use.
void MainCamera::FadeOut(float duration, Ref<Engine::Texture> texture, bool forceCompleteTransition,
                         CameraFadePauseBehaviour pauseBehaviour, const AnimationCurve* curve)
{
    if (texture)
        SetFadeTexture(texture);
    FadeOut(duration, forceCompleteTransition, pauseBehaviour, curve);
}

bool MainCamera::isFading()
{
    if (fadeTimer <= 0)
        return false;
    return fadeType == FadeType::fadeOut ? alpha < 1 : alpha > 0;
}

void MainCamera::UpdateCameraFade()
{
    // A forced overlay holds the fade still, so none of its time is spent while hidden underneath.
    if (fadeTimer <= 0 || overlayFrames > 0)
        return;
    // Continue counts real time; the other behaviours follow the game's time scale.
    fadeTimer -=
        cameraFadePauseBehaviour == CameraFadePauseBehaviour::Continue ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    float progress = fadeDuration > 0 ? 1 - fadeTimer / fadeDuration : 1;
    // The curve is stretched over the fade whatever its own length: with a last key at time 3,
    // half progress reads it at 1.5.
    if (!fadeCurve.keys.empty())
        progress = fadeCurve.Evaluate(progress * fadeCurve.EndTime());
    alpha = Math::Clamp01(fadeType == FadeType::fadeOut ? progress : 1 - progress);

    if (fadeTimer > 0)
        return;
    fadeDuration = 0;
    // The last step usually overshoots the timer, and a custom curve may not end on 1, so the
    // final coverage is set outright.
    alpha = fadeType == FadeType::fadeIn ? 0 : 1;
    // Only the crossfade that is showing ends with the fade: one that a task began this frame has yet to freeze its
    // picture and switch cameras.
    ReleaseCrossfade();
}

void MainCamera::Crossfade(float duration, Ref<_Camera> linkedCamera, const AnimationCurve* curve)
{
    // The curve is copied because the task resumes after the caller has returned, when its pointer
    // may no longer be valid.
    RestartTask(crossfadeTask, StartCrossfade(duration, linkedCamera,
                                              curve ? std::optional{*curve} : std::optional<AnimationCurve>{}));
}

Task MainCamera::StartCrossfade(float duration, Ref<_Camera> linkedCamera, std::optional<AnimationCurve> curve)
{
    // The old view is complete only once the frame has been drawn.
    co_await Engine::EndOfFrame();
    if (crossfadeTexture)
        Engine::Assets::Release(crossfadeTexture);
    // The picture must be taken before the camera switches, or it would show the new view instead
    // of the old one.
    crossfadeTexture = GrabScreen();
    ResetMoving();
    isCrossfading = true;
    SetGameCamera(linkedCamera, 0, MoveMethod::Linear, nullptr, false, true);
    FadeOut(0, true, CameraFadePauseBehaviour::Cancel);
    FadeIn(duration, true, CameraFadePauseBehaviour::Cancel, curve ? &*curve : nullptr);
}

Ref<Engine::Texture> MainCamera::GrabScreen()
{
    Ref<Engine::Texture> texture = Engine::Capture::FrameAsTexture();
    if (!texture)
        return {};
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (settings && settings->linearColorTextures)
    {
        for (std::uint8_t& channel : texture->MutablePixels())
            channel = static_cast<std::uint8_t>(std::lround(SrgbToLinear(channel / 255.f) * 255));
        // Alpha was converted with the colours; a grabbed screen is opaque.
        std::vector<std::uint8_t>& pixels = texture->MutablePixels();
        // Assumes four bytes per pixel with alpha last.
        for (std::size_t i = 3; i < pixels.size(); i += 4)
            pixels[i] = 255;
    }
    texture->Apply();
    return texture;
}

void MainCamera::StopCrossfade()
{
    crossfadeTask.Stop();
    ReleaseCrossfade();
}

// Clears the coverage only when a crossfade was showing, so a finished ordinary fade-out keeps its
// cover. It leaves a waiting task alone; StopCrossfade ends that first.
void MainCamera::ReleaseCrossfade()
{
    if (isCrossfading)
    {
        isCrossfading = false;
        alpha = 0;
    }
    if (crossfadeTexture)
        Engine::Assets::Release(crossfadeTexture);
    crossfadeTexture = {};
}

void MainCamera::TakeOverlayScreenshot()
{
    const Ref<Engine::Texture> texture = GrabScreen();
    if (texture)
        texture->SetName("OverlayTexture");
    // If the grab failed, this clears the temporary picture and the default one covers the screen.
    SetFadeTexture(texture);
    if (const Ref<SceneChanger> sceneChanger = VaraZirizev::GetSceneChanger())
        sceneChanger->SetTransitionTexture(texture);
    FadeOut(0, true, CameraFadePauseBehaviour::Cancel);
}

void MainCamera::OnAfterChangeScene(LoadingGame /*loadingGame*/)
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (settings && settings->blackOutWhenInitialising)
        overlayFrames = blackOutFrames;
}

// Restoring the depth here covers every early return in DrawFade.
void MainCamera::DrawCameraFade()
{
    const Color previousColor = Engine::Gui::GetColor();
    const int previousDepth = Engine::Gui::Depth();
    Engine::Gui::SetDepth(drawDepth);
    DrawFade(previousColor);
    Engine::Gui::SetDepth(previousDepth);
}

void MainCamera::DrawFade(Color previousColor)
{
    // The timeline's picture replaces any other fade for this draw, without touching the fade's
    // own state.
    if (timelineFadeOverride)
    {
        Engine::Gui::SetColor({previousColor.r, previousColor.g, previousColor.b, timelineFadeWeight});
        Engine::Gui::DrawTexture(WholeScreen(), timelineFadeTexture);
        Engine::Gui::SetColor(previousColor);
        return;
    }

    if (overlayFrames >= 1 && renderFading && actualFadeTexture)
    {
        Engine::Gui::DrawTexture(WholeScreen(), actualFadeTexture);
        return;
    }

    // A temporary picture set on a clear view is dropped at the next draw unless a fade has begun
    // by then.
    if (alpha <= 0)
    {
        // A temporary picture lasts until its fade-in has finished.
        if (actualFadeTexture != fadeTexture && !isFading())
            ReleaseFadeTexture();
        return;
    }

    bool releaseAfterDraw = false;
    if (GameIsPaused())
    {
        // Hide only skips drawing; coverage and timer are kept, so the fade shows again after the
        // pause.
        if (cameraFadePauseBehaviour == CameraFadePauseBehaviour::Hide)
            return;
        if (cameraFadePauseBehaviour == CameraFadePauseBehaviour::Cancel)
        {
            // Ends the fade, but this frame still shows it: keep what is drawn until after the draw.
            fadeDuration = fadeTimer = 0;
            releaseAfterDraw = true;
        }
    }

    Engine::Gui::SetColor({previousColor.r, previousColor.g, previousColor.b, alpha});
    // A crossfade draws its frozen picture even when renderFading is off.
    if (isCrossfading)
    {
        if (crossfadeTexture)
            Engine::Gui::DrawTexture(WholeScreen(), crossfadeTexture);
        else
            OvixDebug::LogWarning("Cannot crossfade as the crossfade texture was not succesfully generated.", this);
    }
    else if (renderFading)
    {
        if (actualFadeTexture)
            Engine::Gui::DrawTexture(WholeScreen(), actualFadeTexture);
        else
            OvixDebug::LogWarning("Cannot fade camera as no fade texture has been assigned.", this);
    }
    Engine::Gui::SetColor(previousColor);

    if (releaseAfterDraw)
        FadeIn(0, true, CameraFadePauseBehaviour::Cancel);
}

} // namespace Ovix
