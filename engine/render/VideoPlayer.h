#pragma once

#include "engine/core/Event.h"
#include "engine/core/Registry.h"
#include "engine/render/Texture.h"
#include "engine/render/VideoClip.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Engine
{

class Camera;
class Renderer;
class VideoDecoder;

/// Where a video player shows its picture.
enum class VideoRenderMode
{
    /// Behind what the camera draws, fitted within its rectangle.
    CameraFarPlane = 0,
    /// Over what the camera draws (and under its UI), fitted within its rectangle.
    CameraNearPlane = 1,
    /// Into `targetTexture`, whose size it takes.
    RenderTexture = 2,
    /// As a texture property of the first material of a renderer.
    MaterialOverride = 3,
    /// Nowhere: its texture is read by code.
    APIOnly = 4,
    /// Over everything, the game's own drawing included, fitted within the window on black: a full-screen movie.
    Window = 5,
};

/// Plays a video clip onto a texture. Preparing reads and decodes the file at the next frame, which starts the video
/// decoder on first use; playing prepares first when needed. The picture follows the game's unscaled clock, so that a
/// paused game leaves it running unless somebody pauses it.
class VideoPlayer : public Component
{
public:
    Ref<VideoClip> clip;
    bool playOnAwake = true;
    bool isLooping = false;
    float playbackSpeed = 1;
    VideoRenderMode renderMode = VideoRenderMode::CameraFarPlane;
    /// For the camera modes; the main camera when none.
    Ref<Camera> targetCamera;
    /// 0..1, for the camera modes and the window.
    float targetCameraAlpha = 1;
    Ref<Texture> targetTexture;
    /// For MaterialOverride; the object's own renderer when none.
    Ref<Renderer> targetMaterialRenderer;
    std::string targetMaterialProperty = "_MainTex";

    /// Raised once the player is prepared, with itself.
    Event<Ref<VideoPlayer>> prepareCompleted;
    /// Raised when playback reaches the end, looping or not.
    Event<Ref<VideoPlayer>> loopPointReached;
    /// Raised when playback starts from a stop or a pause.
    Event<Ref<VideoPlayer>> started;

    VideoPlayer();
    ~VideoPlayer() override;

    void Prepare();
    /// Until the next frame's step, after Prepare or Play.
    bool IsPreparing() const { return preparing; }
    /// Prepared for the clip it holds now.
    bool IsPrepared() const { return prepared && openedClip == clip; }
    /// Plays at once when prepared; otherwise prepares and then plays.
    void Play();
    void Pause();
    /// Back to the start, no longer prepared.
    void Stop();
    /// From Play until the end of a video that does not loop, a Stop or a Pause; also while it is still preparing.
    bool IsPlaying() const { return playing; }
    bool IsPaused() const { return paused; }

    /// Seconds from the start.
    double Time() const { return time; }
    /// Shows the frame at that time; kept until the player is prepared.
    void SetTime(double seconds);
    std::int64_t Frame() const;
    void SetFrame(std::int64_t frame);
    std::int64_t FrameCount() const;
    double FrameRate() const;
    /// Seconds; 0 without a clip.
    double Length() const;

    /// The decoded picture; absent until the player is prepared.
    Ref<Texture> GetTexture() const { return texture; }

    /// Runs the players of the run by one frame: finishes preparing and moves the picture on.
    static void StepAll(float unscaledSeconds);
    static Registry<VideoPlayer>& Enabled();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void Describe(TypeBuilder<VideoPlayer>& type);

private:
    void FinishPreparing();
    void Step(float unscaledSeconds);
    void ShowFrame();
    void ShowInTarget();
    void Fail(const std::string& reason);

    std::unique_ptr<VideoDecoder> decoder;
    /// The clip the decoder was opened for.
    Ref<VideoClip> openedClip;
    Ref<Texture> texture;
    std::vector<std::uint8_t> pixels;
    double time = 0;
    bool preparing = false;
    bool prepared = false;
    bool playing = false;
    bool paused = false;
};

} // namespace Engine
