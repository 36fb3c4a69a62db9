#pragma once

#include "framework/core/Vocabulary.h"

namespace Engine
{
class Texture;
class VideoClip;
class VideoPlayer;
} // namespace Engine

namespace Ovix
{

enum class BackgroundImageSource
{
    Texture = 0,
    VideoClip = 1,
};

/// The painted backdrop of one 2.5D view, shown by the background camera while its game camera is attached.
class BackgroundImage final : public Component
{
public:
    BackgroundImageSource backgroundImageSource = BackgroundImageSource::Texture;
    Ref<Engine::VideoClip> backgroundVideo;
    /// Plays a video backdrop; the object's own, or one added at wake.
    Ref<Engine::VideoPlayer> videoPlayer;
    Ref<Engine::Texture> backgroundTexture;
    float shakeDuration = 0;
    /// Scaled game time.
    float startTime = 0;
    float startShakeIntensity = 0;
    float shakeIntensity = 0;
    AnimationCurve shakeCurve;

    void TurnOn();
    void TurnOff();
    void SetImage(Ref<Engine::Texture> texture) { backgroundTexture = texture; }
    void SetBackgroundTexture(Ref<Engine::Texture> texture) { backgroundTexture = texture; }
    void Shake(float intensity, float duration, const AnimationCurve* curve = nullptr);
    void CancelVideoPlayback();

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    static void Describe(TypeBuilder<BackgroundImage>& type);

private:
    Engine::Task UpdateShake();
    /// Stops the other backdrops' videos, prepares and plays this one, and shows it a frame after it plays.
    Engine::Task PlayVideo();
    /// Puts the object on the named settings layer, with a warning when there is none.
    void SetLayer(const std::string& layerName);

    Engine::TaskHandle shakeTask;
    Engine::TaskHandle playbackTask;
};

} // namespace Ovix
