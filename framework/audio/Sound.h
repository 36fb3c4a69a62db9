#pragma once

#include "framework/audio/SoundType.h"
#include "framework/core/FadeType.h"
#include "framework/core/Vocabulary.h"

namespace Engine
{
class AudioClip;
class AudioSource;
} // namespace Engine

namespace Ovix
{

struct SoundData;

/// A sound object in the scene: one audio source within the game's volume model (a relative volume that may glide,
/// the player's option volume for its type, ducking under speech, timed fades and a smoothed final volume). The state
/// handler drives it.
class Sound : public Component
{
public:
    SoundType soundType = SoundType::SFX;
    /// Goes on playing and updating while the game is paused.
    bool playWhilePaused = false;
    /// 0..1; the target of the relative glide.
    float relativeVolume = 1;
    bool surviveSceneChange = false;
    /// The volume it should have now: relative volume × option volume × ducking.
    float maxVolume = 1;
    /// The volume given to the source; follows maxVolume.
    float smoothVolume = 1;
    /// 0 or less snaps.
    float smoothUpdateSpeed = 20;
    /// Seconds left of the running fade; above 0 while fading.
    float fadeTime = 0;
    float originalFadeTime = 0;
    FadeType fadeType = FadeType::fadeIn;
    /// Fetched from the object on first use.
    Ref<Engine::AudioSource> _audioSource;
    /// The volume factor of a sound of type Other.
    float otherVolume = 1;
    float originalRelativeVolume = 0;
    float targetRelativeVolume = 0;
    /// Seconds left of the relative glide, and its length.
    float relativeChangeTime = 0;
    float originalRelativeChangeTime = 0;
    /// The application is in the background.
    bool applicationIsPaused = false;

    Ref<Engine::AudioSource> GetAudioSource();

    void Play();
    void Play(bool loop);
    void Play(Ref<Engine::AudioClip> clip, bool loop, int _timeSamples = 0);
    void PlayAtPoint(bool loop, int samplePoint);
    void FadeIn(float _fadeTime, bool loop, int _timeSamples = 0);
    void FadeOut(float _fadeTime);
    void Stop();
    /// Restarts from the beginning.
    void Interact();
    void TurnOn();
    void TurnOff();
    void Kill();

    bool IsFading() const { return fadeTime > 0; }
    bool IsFadingOut() const { return fadeTime > 0 && fadeType == FadeType::fadeOut; }
    /// A sound held by the game's pause, or by the application being in the background, counts as playing while its
    /// position is past the start.
    bool IsPlaying();
    bool IsPlaying(Ref<Engine::AudioClip> clip);

    /// Sets the option volume of this sound; for a sound of type Other it is kept as otherVolume.
    void SetVolume(float volume);
    /// At once for a time of 0 or less; else a glide over that many seconds of game time.
    void ChangeRelativeVolume(float newRelativeVolume, float changeTime);
    void SetMaxVolume();
    void SnapSmoothVolume() { smoothVolume = maxVolume; }
    /// Fades this sound out quickly if it is of that type, plays, is not `ignoreSound` and is not fading out already.
    void EndOld(SoundType _soundType, Ref<Sound> ignoreSound);
    /// Before a scene change: removes a surviving sound that plays nothing.
    void TryDestroy();

    SoundData GetSaveData(SoundData soundData);
    void LoadData(const SoundData& soundData);

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnApplicationPause(bool isPaused) override;

    /// One frame's step, called by the state handler.
    virtual void _Update();

    static void Describe(TypeBuilder<Sound>& type);

protected:
    /// The scene-start step: kept across scenes when it survives them, its source prepared, duplicates removed.
    void OnInitialiseScene();

private:
    void OnChangeVolume(SoundType _soundType, float newVolume);
    void SetFinalVolume();
    void SetSmoothVolume(float deltaTime);
    void ApplySourceVolume(float volume);
    /// Keeps one of the sounds that share this sound's constant ID: the first playing one, else the one registered
    /// first (which came from an earlier scene); the others are scheduled for deletion.
    void RemoveDuplicates();
    bool IsPartOfPlayer() const;
    void PrepareSource(Engine::AudioSource& source) const;

    bool startedUp = false;
};

} // namespace Ovix
