/*
 * Turns play, pause and seek calls on a component into AudioVoice objects, one for the main clip
 * and one more per one-shot. Starting a voice also adds the source to AudioSystem, which calls
 * UpdateVoices each frame until it returns false. Settings reach the voices through VoiceSettings,
 * which works out gain, pitch, loop and hold afresh from the fields. While the main clip has no
 * voice, position says where it will start; once there is a voice, the voice keeps the position.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/SoundFile.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioVoice.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"

#include <fmt/format.h>

#include <cmath>

namespace Engine
{

namespace
{

constexpr float maxPitch = 3;

} // namespace

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::Describe(TypeBuilder<AudioSource>& type)
{
    type.Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("loop", &AudioSource::loop)
        .Field("mute", &AudioSource::mute)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Field("ignoreListenerPause", &AudioSource::ignoreListenerPause)
        .Field("outputAudioMixerGroup", &AudioSource::outputAudioMixerGroup)
        .Method("Play", &AudioSource::Play)
        .Method("Pause", &AudioSource::Pause)
        .Method("UnPause", &AudioSource::UnPause)
        .Method("Stop", &AudioSource::Stop);
}
ENGINE_REGISTER(AudioSource);

void AudioSource::OnEnable()
{
    if (playOnAwake && clip)
        Play();
}

// Stop also rewinds, so a source that is enabled again begins its clip at the start.
void AudioSource::OnDisable()
{
    Stop();
}

void AudioSource::SetClip(Ref<AudioClip> value)
{
    if (value == clip)
        return;
    // The voice was made for the old clip, so it goes before the change. The pause flag stays as
    // it is, and one-shots that are held remain held.
    StopClip();
    clip = value;
}

// A volume of 0.5 through a group with a gain of 0.5 gives 0.25. Mute gives 0 instead of ending
// the voices, so they keep their place in silence.
float AudioSource::Gain() const
{
    if (mute)
        return 0;
    const float group = outputAudioMixerGroup ? outputAudioMixerGroup->Gain() : 1.f;
    return Math::Clamp01(volume) * group;
}

bool AudioSource::IsHeld() const
{
    if (paused)
        return true;
    // IfStarted, so that a mere query does not create the sound system.
    const AudioSystem* system = AudioSystem::IfStarted();
    return system && system->IsPaused() && !ignoreListenerPause;
}

// Play and PlayOneShot both ask this first and change nothing when it is false. A disabled source
// is refused because OnDisable has already run and would not stop a voice started after it.
bool AudioSource::CanPlay(const AudioClip* played, std::string_view call) const
{
    if (!IsActiveAndEnabled())
    {
        Log::Warning(fmt::format("{}: AudioSource.{}: the source is disabled", Name(), call), this);
        return false;
    }
    if (!played)
    {
        Log::WarningOnce(fmt::format("{}: AudioSource.{}: no clip", Name(), call), this);
        return false;
    }
    // A damaged clip has been reported already, and is silent.
    return played->Samples() > 0;
}

void AudioSource::Play()
{
    const AudioClip* played = clip.Get();
    if (!CanPlay(played, "Play"))
        return;
    // A paused clip still has its voice, so Play clears the flag and lets ApplySettings below
    // release it where it was held. One-shots held by the same pause go on too.
    paused = false;
    if (!voice)
    {
        AudioSystem& system = AudioSystem::Get();
        // The device may be null; the voice then keeps time by the clock.
        voice = std::make_unique<AudioVoice>(system.Device(), *played, position, VoiceSettings(1, loop));
        system.Add(this);
    }
    ApplySettings();
}

void AudioSource::PlayOneShot(Ref<AudioClip> oneShot, float volumeScale)
{
    const AudioClip* played = oneShot.Get();
    if (!CanPlay(played, "PlayOneShot"))
        return;
    AudioSystem& system = AudioSystem::Get();
    // The scale is kept beside the voice because ApplySettings works out the gain again later: a
    // source gain of 0.5 and a scale of 0.5 must go on giving 0.25. A one-shot does not loop,
    // whatever the source's loop says.
    oneShots.push_back(
        {std::make_unique<AudioVoice>(system.Device(), *played, 0, VoiceSettings(volumeScale, false)), volumeScale});
    system.Add(this);
}

Ref<AudioSource> AudioSource::PlayClipAtPoint(Ref<AudioClip> played, Vector3 position, float volume)
{
    if (!played)
    {
        Log::Warning("AudioSource.PlayClipAtPoint: no clip");
        return {};
    }
    const Ref<GameObject> object = GameObject::Create("One shot audio");
    if (!object)
        return {};
    object->GetTransform()->SetPosition(position);
    // With playOnAwake off, the clip is started by the explicit Play below and not by OnEnable.
    const Ref<AudioSource> source = object->AddComponent<AudioSource>([&](AudioSource& added) {
        added.playOnAwake = false;
        added.clip = played;
        added.volume = volume;
        added.destroyWhenSilent = true;
    });
    source->Play();
    // No voice means that CanPlay refused. The source was then not added to AudioSystem, which
    // otherwise destroys the object at the end of the clip, so it is done here.
    if (!source->voice)
        Destroy(object);
    return source;
}

void AudioSource::Pause()
{
    // Pausing a silent source leaves the flag clear. PlayOneShot does not reset it, so a flag set
    // here would make a later one-shot start held.
    paused = voice != nullptr || !oneShots.empty();
    ApplySettings();
}

void AudioSource::UnPause()
{
    paused = false;
    ApplySettings();
}

// Shared by Stop, SetClip and the natural end in UpdateVoices, so a clip that ran out begins at 0
// on the next Play. One-shots are not touched.
void AudioSource::StopClip()
{
    voice.reset();
    position = 0;
}

void AudioSource::Stop()
{
    StopClip();
    oneShots.clear();
    paused = false;
}

bool AudioSource::IsPlaying() const
{
    return voice && !IsHeld();
}

void AudioSource::GetOutputData(std::span<float> samples, int channel) const
{
    // Silence first: the early returns and the part past the clip's end then need no handling of
    // their own.
    std::fill(samples.begin(), samples.end(), 0.f);
    const AudioClip* current = clip.Get();
    if (!current || !IsPlaying() || samples.empty())
        return;
    const int channels = current->OutputChannels();
    if (channels <= 0)
        return;
    channel = Math::Clamp(channel, 0, channels - 1);
    const std::int64_t start = TimeSamples();
    const auto wanted = static_cast<std::int64_t>(samples.size());
    // Maps 16-bit samples to -1..1: 16384 becomes 0.5, and at a volume of 0.5 the result is 0.25.
    constexpr float fullScale = 32768.f;

    std::vector<std::int16_t> streamed;
    const std::vector<std::int16_t>* frames = &current->Pcm();
    std::int64_t first = start;
    // A streamed clip is decoded here through a file of its own, so the voice's stream keeps its
    // read position. The decoded frames begin at the play position, hence first goes to 0.
    if (current->IsStreamed())
    {
        SoundFile file;
        if (!current->OpenStream(file) || !file.Seek(start))
            return;
        file.Read(wanted, streamed);
        frames = &streamed;
        first = 0;
    }
    // Samples are interleaved: with 2 channels, frame 10 of channel 1 lies at index 21.
    const auto available = static_cast<std::int64_t>(frames->size()) / channels;
    for (std::int64_t at = 0; at < wanted && first + at < available; ++at)
        samples[static_cast<std::size_t>(at)] =
            (*frames)[static_cast<std::size_t>((first + at) * channels + channel)] / fullScale * volume;
}

int AudioSource::TimeSamples() const
{
    return voice ? static_cast<int>(voice->Position()) : position;
}

void AudioSource::SetTimeSamples(int sample)
{
    const AudioClip* current = clip.Get();
    if (!current)
        return;
    // For a clip of 100 samples the last is 99, so a request for 150 warns and lands on 99. An
    // empty clip gives 0.
    const auto last = static_cast<int>(std::max<std::int64_t>(current->Samples() - 1, 0));
    if (sample < 0 || sample > last)
        Log::WarningOnce(fmt::format("{}: AudioSource: sample {} lies outside the clip, which has {}", Name(), sample,
                                     current->Samples()),
                         this);
    sample = Math::Clamp(sample, 0, last);
    if (voice)
        voice->Seek(sample);
    else
        position = sample;
}

float AudioSource::Time() const
{
    const AudioClip* current = clip.Get();
    const int frequency = current ? current->Frequency() : 0;
    return frequency > 0 ? static_cast<float>(static_cast<double>(TimeSamples()) / frequency) : 0.f;
}

void AudioSource::SetTime(float seconds)
{
    const AudioClip* current = clip.Get();
    if (!current)
        return;
    // Rounds to the nearest sample, so that a time read from Time and set again is not cut down to
    // the sample before.
    SetTimeSamples(static_cast<int>(std::llround(static_cast<double>(seconds) * current->Frequency())));
}

// The pitch field is limited here and not where it is set: -1 acts as 0 and 5 as 3.
AudioVoice::Settings AudioSource::VoiceSettings(float volumeScale, bool loops) const
{
    return {Gain() * volumeScale, Math::Clamp(pitch, 0.f, maxPitch), loops, IsHeld()};
}

// Cheap to call each frame, since a voice ignores settings equal to those it has.
void AudioSource::ApplySettings()
{
    if (voice)
        voice->Apply(VoiceSettings(1, loop));
    for (OneShot& oneShot : oneShots)
        oneShot.voice->Apply(VoiceSettings(oneShot.volumeScale, false));
}

bool AudioSource::UpdateVoices(float seconds)
{
    // Before the voices move, so that this frame's step uses the current pitch, loop and hold.
    ApplySettings();
    if (voice && !voice->Update(seconds))
        StopClip();
    // The predicate does the work as well: it moves each one-shot on once and drops those that
    // have ended.
    std::erase_if(oneShots, [&](OneShot& oneShot) { return !oneShot.voice->Update(seconds); });
    // With nothing left to hold, the pause ends, or the next one-shot would start held.
    if (!voice && oneShots.empty())
        paused = false;
    return voice || !oneShots.empty();
}

} // namespace Engine
