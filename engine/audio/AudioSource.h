#pragma once

#include "engine/audio/AudioVoice.h"
#include "engine/scene/Component.h"

#include <span>

#include <memory>
#include <vector>

namespace Engine
{

class AudioClip;
class AudioMixerGroup;

/// Plays sound on an object: one main clip, which Play, Pause, Stop and the position govern, and any number of
/// one-shots over it. The volume, pitch and loop may change while it plays; they are applied at Phase::Audio.
class AudioSource : public Component
{
public:
    /// 0..1.
    float volume = 1;
    /// Speed and pitch together, 0..3; it scales how fast the position moves.
    float pitch = 1;
    bool loop = false;
    /// Silences the source; it goes on playing.
    bool mute = false;
    /// Plays the clip whenever the source is enabled.
    bool playOnAwake = true;
    /// Goes on playing while the listener is paused.
    bool ignoreListenerPause = false;
    /// The bus it plays through, whose volume scales it; none for straight to the listener.
    Ref<AudioMixerGroup> outputAudioMixerGroup;

    AudioSource();
    ~AudioSource() override;

    Ref<AudioClip> Clip() const { return clip; }
    /// Another clip stops the one that plays, and starts at its beginning. One-shots go on.
    void SetClip(Ref<AudioClip> value);

    /// Plays the clip from the current position: on from a pause, or from where SetTime put it, else from the start. A
    /// clip that plays already goes on; set the time to 0 first to start it over.
    void Play();
    /// Holds the clip and the one-shots where they are.
    void Pause();
    void UnPause();
    /// Ends the clip and the one-shots; the position goes back to the start.
    void Stop();
    /// Plays a clip once over whatever plays, at the source's volume times the scale, without replacing or stopping
    /// it. Stop and Pause reach it too.
    void PlayOneShot(Ref<AudioClip> oneShot, float volumeScale = 1);

    /// Plays a clip once at a point of the world, on an object of its own ("One shot audio") that goes once the clip
    /// has ended or been stopped. None, after the warning, when the clip cannot play.
    static Ref<AudioSource> PlayClipAtPoint(Ref<AudioClip> played, Vector3 position, float volume = 1);
    /// Made by PlayClipAtPoint: its object goes when it falls silent.
    bool IsClipAtPoint() const { return destroyWhenSilent; }

    /// True while the main clip plays, and not while a pause of the source or the listener holds it.
    bool IsPlaying() const;
    /// What the clip gives out from the play position on, one of its channels, -1..1 scaled by the volume: silence
    /// past its end or while it does not play. Read from the decoded clip, so that a run without a device hears the
    /// same.
    void GetOutputData(std::span<float> samples, int channel = 0) const;
    /// Seconds into the clip.
    float Time() const;
    /// Kept within the clip.
    void SetTime(float seconds);
    int TimeSamples() const;
    void SetTimeSamples(int sample);

    /// For the sound system: applies the settings and moves the voices on. False once nothing sounds.
    bool UpdateVoices(float seconds);
    /// Applies the settings at once, as after a pause of the listener.
    void ApplySettings();
    /// The gain that its voices are given, before the listener's volume: the volume, times the output group's.
    float Gain() const;

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(TypeBuilder<AudioSource>& type);

private:
    struct OneShot
    {
        std::unique_ptr<AudioVoice> voice;
        float volumeScale;
    };

    bool IsHeld() const;
    AudioVoice::Settings VoiceSettings(float volumeScale, bool loops) const;
    bool CanPlay(const AudioClip* played, std::string_view call) const;
    void StopClip();

    Ref<AudioClip> clip;
    /// Where the clip starts while no voice plays it.
    int position = 0;
    bool paused = false;
    bool destroyWhenSilent = false;
    std::unique_ptr<AudioVoice> voice;
    std::vector<OneShot> oneShots;
};

} // namespace Engine
