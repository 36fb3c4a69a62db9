/*
 * Plays a VideoClip into a texture and shows it behind or in front of a camera, over the window,
 * in a target texture or on a renderer's material. Play, Pause and Prepare only set flags;
 * StepAll, called from the media phase, has each enabled player open its clip or advance its time.
 * ShowFrame turns that time into a frame number, decodes it and copies the pixels into the
 * texture. The drawing hooks walk the same registry of enabled players and draw whatever texture
 * is current.
 */
#include "engine/render/VideoPlayer.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawing.h"
#include "engine/render/Renderer.h"
#include "engine/render/VideoDecoder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Phase.h"

#include <SDL_render.h>

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace Engine
{

namespace
{

RunLocal<Registry<VideoPlayer>> players;

void StepPlayers()
{
    // Unscaled time keeps a video running at its own pace when the game's time is slowed or
    // stopped.
    VideoPlayer::StepAll(Time::UnscaledDeltaTime());
}

const PhaseHook videoHook(Phase::Media, &StepPlayers);

/// The largest rectangle of the picture's shape within `area`, centred.
SDL_FRect FitInside(const Texture& picture, SDL_FRect area)
{
    // The smaller ratio makes the picture fit both ways: 640x480 in 1920x1080 gives min(3, 2.25),
    // so it becomes 1440x1080 and starts at x = 240.
    const float scale = std::min(area.w / float(picture.Width()), area.h / float(picture.Height()));
    const float width = float(picture.Width()) * scale;
    const float height = float(picture.Height()) * scale;
    return {area.x + (area.w - width) / 2, area.y + (area.h - height) / 2, width, height};
}

void DrawPicture(SDL_Renderer* renderer, Texture& picture, SDL_FRect area, float alpha)
{
    // An empty picture has to leave here, as FitInside divides by its size.
    if (picture.Width() <= 0 || picture.Height() <= 0 || alpha <= 0)
        return;
    SDL_Texture* native = picture.Native(renderer);
    if (!native)
        return;
    SDL_SetTextureBlendMode(native, SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(native, Uint8(std::lround(Math::Clamp01(alpha) * 255)));
    const SDL_FRect placed = FitInside(picture, area);
    SDL_RenderCopyF(renderer, native, nullptr, &placed);
    // The alpha setting stays with the SDL texture, so it is reset for whatever draws the same
    // texture next.
    SDL_SetTextureAlphaMod(native, 255);
}

// Asks for a prepared player but not a playing one, so a paused video or one that has ended keeps
// its last frame on the camera. Without a target camera the main one is used.
bool Shows(const VideoPlayer& player, const Camera& camera, VideoRenderMode mode)
{
    if (player.renderMode != mode || !player.GetTexture() || !player.IsPrepared())
        return false;
    const Ref<Camera> target = player.targetCamera ? player.targetCamera : Camera::Main();
    return target.Get() == &camera;
}

void DrawOnCamera(SDL_Renderer* renderer, const Camera& camera, const CameraProjection& projection,
                  VideoRenderMode mode)
{
    for (Ref<VideoPlayer> player : VideoPlayer::Enabled())
    {
        if (!Shows(*player, camera, mode))
            continue;
        const Rect pixels = projection.pixelRect;
        // The camera's rectangle counts y from the bottom and SDL from the top: on a screen 1080
        // high, a rectangle from 540 to 1080 starts at y = 0.
        const SDL_FRect area{pixels.x, projection.screenHeight - pixels.YMax(), pixels.width, pixels.height};
        SDL_RenderSetClipRect(renderer, nullptr);
        DrawPicture(renderer, *player->GetTexture(), area, player->targetCameraAlpha);
    }
}

void DrawBehind(SDL_Renderer* renderer, const Camera& camera, const CameraProjection& projection)
{
    DrawOnCamera(renderer, camera, projection, VideoRenderMode::CameraFarPlane);
}

void DrawInFront(SDL_Renderer* renderer, const Camera& camera, const CameraProjection& projection)
{
    DrawOnCamera(renderer, camera, projection, VideoRenderMode::CameraNearPlane);
}

void DrawOverWindow(SDL_Renderer* renderer)
{
    for (Ref<VideoPlayer> player : VideoPlayer::Enabled())
    {
        // Unlike on a camera, the picture goes away as soon as the player pauses or ends, so the
        // game is seen again.
        if (player->renderMode != VideoRenderMode::Window || !player->IsPlaying())
            continue;
        SDL_Rect window;
        SDL_RenderGetViewport(renderer, &window);
        SDL_RenderSetClipRect(renderer, nullptr);
        // The window is blacked out even while the clip is still being prepared, and the bars
        // around a picture of another shape stay black. Without blending, the fill replaces what
        // was there.
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderFillRect(renderer, nullptr);
        if (player->IsPrepared() && player->GetTexture())
            DrawPicture(renderer, *player->GetTexture(), {0, 0, float(window.w), float(window.h)},
                        player->targetCameraAlpha);
    }
}

void CopyInto(Texture& texture, const std::vector<std::uint8_t>& rgba)
{
    std::vector<std::uint8_t>& target = texture.MutablePixels();
    // The copy never resizes the target; a buffer of another size is left as it is.
    if (target.size() != rgba.size())
        return;
    std::copy(rgba.begin(), rgba.end(), target.begin());
    texture.Apply();
}

const Drawing::CameraUnderlay behind(&DrawBehind);
const Drawing::CameraLayer inFront(&DrawInFront);
/// Over the GUI too: a full-screen movie hides the game.
const Drawing::Overlay overWindow(&DrawOverWindow, 1000);

} // namespace

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

Registry<VideoPlayer>& VideoPlayer::Enabled()
{
    return *players;
}

void VideoPlayer::StepAll(float unscaledSeconds)
{
    for (Ref<VideoPlayer> player : Enabled())
        player->Step(unscaledSeconds);
}

void VideoPlayer::Awake()
{
    if (playOnAwake)
        Play();
}

void VideoPlayer::OnEnable()
{
    Enabled().Add(this);
}

// Takes the player out of stepping and drawing but leaves its state, so a playing video goes on
// from the same time once enabled again.
void VideoPlayer::OnDisable()
{
    Enabled().Remove(this);
}

void VideoPlayer::OnDestroy()
{
    // The player created this texture itself in FinishPreparing and so gives it back.
    if (texture)
        Assets::Release(texture);
}

// Only asks for the work; the next Step opens the clip. Nothing happens when the current clip is
// already open, while a changed clip is prepared anew.
void VideoPlayer::Prepare()
{
    if (prepared && openedClip == clip)
        return;
    prepared = false;
    preparing = true;
}

void VideoPlayer::Play()
{
    // Tested before the flags change, so that calling Play on a running video does not raise the
    // event again.
    if (!playing || paused)
        started(Ref<VideoPlayer>(this));
    playing = true;
    paused = false;
    if (!prepared || openedClip != clip)
        Prepare();
}

void VideoPlayer::Pause()
{
    paused = true;
    playing = false;
    // Pausing an unprepared player still prepares it, so that a frame can be shown while it waits.
    if (!prepared)
        Prepare();
}

// Drops the decoder and returns to time 0, so the next Play prepares again. The texture is kept
// for reuse.
void VideoPlayer::Stop()
{
    playing = false;
    paused = false;
    preparing = false;
    prepared = false;
    time = 0;
    decoder.reset();
    openedClip = {};
}

void VideoPlayer::SetTime(double seconds)
{
    // Before preparation only the time is stored; FinishPreparing then starts from it.
    time = std::clamp(seconds, 0.0, std::max(Length(), 0.0));
    if (prepared)
        ShowFrame();
}

std::int64_t VideoPlayer::Frame() const
{
    const std::int64_t count = FrameCount();
    if (count <= 0)
        return 0;
    // The small addition makes up for rounding, so 6.9999999 counts as frame 7. The end of the
    // clip maps to the last frame: with 100 frames at 25 a second, 4 seconds gives 100, held to
    // 99.
    return std::min<std::int64_t>(std::int64_t(std::floor(time * FrameRate() + 1e-6)), count - 1);
}

void VideoPlayer::SetFrame(std::int64_t frame)
{
    const double rate = FrameRate();
    SetTime(rate > 0 ? double(frame) / rate : 0);
}

std::int64_t VideoPlayer::FrameCount() const
{
    return clip ? clip->FrameCount() : 0;
}

double VideoPlayer::FrameRate() const
{
    return clip ? clip->FrameRate() : 0;
}

double VideoPlayer::Length() const
{
    return clip ? clip->Length() : 0;
}

// Clears all four flags, so Step leaves the player alone until Play, Pause or Prepare is called
// again.
void VideoPlayer::Fail(const std::string& reason)
{
    Log::WarningOnce(fmt::format("{}: VideoPlayer: {}", GetGameObject()->Path(), reason), this);
    preparing = false;
    prepared = false;
    playing = false;
    paused = false;
}

void VideoPlayer::FinishPreparing()
{
    preparing = false;
    if (!clip)
    {
        Fail("no clip to play");
        return;
    }
    std::optional<std::string> bytes = clip->ReadBytes();
    if (!bytes)
    {
        Fail(fmt::format("\"{}\" cannot be read", clip->SourcePath()));
        return;
    }
    decoder = std::make_unique<VideoDecoder>();
    if (!decoder->Open(std::move(*bytes)))
    {
        Fail(fmt::format("{}: {}", clip->SourcePath(), decoder->Error()));
        decoder.reset();
        return;
    }
    openedClip = clip;
    // A texture of the right size is kept, so whatever already refers to it goes on showing the
    // video.
    if (!texture || texture->Width() != decoder->Width() || texture->Height() != decoder->Height())
    {
        if (texture)
            Assets::Release(texture);
        texture = Assets::Create<Texture>(decoder->Width(), decoder->Height(), Color::black);
        texture->SetName(clip->Name());
    }
    // Set before ShowFrame, because a failed decode there has to be able to clear it.
    prepared = true;
    // The stored time may have been set for another, longer clip.
    time = std::clamp(time, 0.0, Length());
    ShowFrame();
    ShowInTarget();
    prepareCompleted(Ref<VideoPlayer>(this));
}

void VideoPlayer::ShowFrame()
{
    if (!decoder || !texture)
        return;
    const std::int64_t wanted = Frame();
    // Steps usually come more often than frames: at 60 steps a second, a video of 24 frames
    // decodes on fewer than half of them.
    if (wanted == decoder->Frame())
        return;
    if (!decoder->DecodeTo(wanted, pixels))
    {
        Fail(fmt::format("{}: {}", clip ? clip->SourcePath() : std::string(), decoder->Error()));
        return;
    }
    // Written in place: a playing video allocates nothing from frame to frame.
    CopyInto(*texture, pixels);
    if (renderMode == VideoRenderMode::RenderTexture && targetTexture)
    {
        if (targetTexture->Size() == texture->Size())
            CopyInto(*targetTexture, pixels);
        else
            Log::WarningOnce(fmt::format("{}: VideoPlayer: the target texture is {}x{}, the video {}x{}",
                                         GetGameObject()->Path(), targetTexture->Width(), targetTexture->Height(),
                                         texture->Width(), texture->Height()),
                             this);
    }
}

void VideoPlayer::ShowInTarget()
{
    if (renderMode != VideoRenderMode::MaterialOverride)
        return;
    const Ref<Renderer> renderer = targetMaterialRenderer ? targetMaterialRenderer : GetComponent<Renderer>();
    if (!renderer || renderer->materials.empty())
    {
        Log::WarningOnce(
            fmt::format("{}: VideoPlayer: no renderer with a material to show the video on", GetGameObject()->Path()),
            this);
        return;
    }
    // Done once per preparation, since later frames are written into this same texture.
    renderer->materials.front().SetTexture(targetMaterialProperty, texture);
}

void VideoPlayer::Step(float unscaledSeconds)
{
    if (preparing)
    {
        FinishPreparing();
        // The first frame shows as it was asked for; time runs from the next.
        return;
    }
    if (!playing || !prepared)
        return;
    time += double(unscaledSeconds) * playbackSpeed;
    const double length = Length();
    if (time >= length)
    {
        // The remainder keeps the overshoot: with a length of 4, time 4.02 goes on at 0.02. The
        // frame number then falls, which makes the decoder start again from the beginning.
        if (isLooping && length > 0)
            time = std::fmod(time, length);
        else
        {
            time = length;
            playing = false;
        }
        ShowFrame();
        // Raised both on looping and at the final end, after time, flag and picture are up to
        // date, so a handler may call Stop or SetTime without being overwritten here.
        loopPointReached(Ref<VideoPlayer>(this));
        return;
    }
    ShowFrame();
}

void VideoPlayer::Describe(TypeBuilder<VideoPlayer>& type)
{
    type.Field("clip", &VideoPlayer::clip)
        .Field("playOnAwake", &VideoPlayer::playOnAwake)
        .Field("isLooping", &VideoPlayer::isLooping)
        .Field("playbackSpeed", &VideoPlayer::playbackSpeed)
        .Field("renderMode", &VideoPlayer::renderMode)
        .Field("targetCamera", &VideoPlayer::targetCamera)
        .Field("targetCameraAlpha", &VideoPlayer::targetCameraAlpha)
        .Field("targetTexture", &VideoPlayer::targetTexture)
        .Field("targetMaterialRenderer", &VideoPlayer::targetMaterialRenderer)
        .Field("targetMaterialProperty", &VideoPlayer::targetMaterialProperty);
}
ENGINE_REGISTER(VideoPlayer);

} // namespace Engine
