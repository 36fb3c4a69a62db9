/*
 * Runs one audio source through the volume model. SetMaxVolume computes the target in maxVolume,
 * and _Update moves smoothVolume towards it and writes the result to the source, scaled by the
 * fade if one is running. Play, FadeIn, FadeOut and Stop share fadeTime, where a value above 0
 * means a running fade, and they report to the event manager. After a change of relativeVolume
 * SetMaxVolume has to run, or the target stays at the old level.
 */
#include "framework/audio/Sound.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "framework/audio/Ambience.h"
#include "framework/audio/Music.h"
#include "framework/characters/Player.h"
#include "framework/core/AdvGame.h"
#include "framework/core/AssetLoader.h"
#include "framework/core/ConstantID.h"
#include "framework/core/EventManager.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/Dialog.h"
#include "framework/interface/SpeechManager.h"
#include "framework/save/Options.h"
#include "framework/save/OptionsData.h"
#include "framework/save/SceneChanger.h"
#include "framework/save/remember/SoundData.h"

#include <fmt/format.h>

#include <cmath>

namespace Ovix
{

namespace
{

/// The fade-out of TurnOff and EndOld, in seconds.
constexpr float turnOffFadeTime = 0.2f;
constexpr float endOldFadeTime = 0.1f;
/// The fade-in of a source that wakes playing when its option volume changes.
constexpr float optionFadeInTime = 0.5f;

// The tolerance is one millionth, and it grows with the larger value once that exceeds 1. Volumes
// within 0..1 are thus compared with a fixed tolerance.
bool Approximately(float a, float b)
{
    return std::abs(a - b) < 1e-6f * std::max({1.f, std::abs(a), std::abs(b)});
}

// Without a state handler the game counts as running.
bool GameIsPaused()
{
    const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler();
    return stateHandler && stateHandler->IsPaused();
}

Ref<EventManager> Events()
{
    return VaraZirizev::GetEventManager();
}

} // namespace

void Sound::Describe(TypeBuilder<Sound>& type)
{
    // Play has several overloads, so the cast is needed to pick the one without arguments.
    type.Field("soundType", &Sound::soundType)
        .Field("playWhilePaused", &Sound::playWhilePaused)
        .Field("relativeVolume", &Sound::relativeVolume)
        .Field("surviveSceneChange", &Sound::surviveSceneChange)
        .Field("maxVolume", &Sound::maxVolume)
        .Field("smoothVolume", &Sound::smoothVolume)
        .Field("smoothUpdateSpeed", &Sound::smoothUpdateSpeed)
        .Field("fadeTime", &Sound::fadeTime)
        .Field("originalFadeTime", &Sound::originalFadeTime)
        .Field("fadeType", &Sound::fadeType)
        .Field("otherVolume", &Sound::otherVolume)
        .Field("originalRelativeVolume", &Sound::originalRelativeVolume)
        .Field("targetRelativeVolume", &Sound::targetRelativeVolume)
        .Field("relativeChangeTime", &Sound::relativeChangeTime)
        .Field("originalRelativeChangeTime", &Sound::originalRelativeChangeTime)
        .Method("Play", static_cast<void (Sound::*)()>(&Sound::Play))
        .Method("Stop", &Sound::Stop)
        .Method("Interact", &Sound::Interact)
        .Method("TurnOn", &Sound::TurnOn)
        .Method("TurnOff", &Sound::TurnOff)
        .Method("Kill", &Sound::Kill);
}
ENGINE_REGISTER(Sound);

// The source is prepared and given its mixer group once, when it is first found. A missing source
// is not remembered: the next call looks again, and callers have to expect null.
Ref<Engine::AudioSource> Sound::GetAudioSource()
{
    if (_audioSource)
        return _audioSource;
    _audioSource = GetComponent<Engine::AudioSource>();
    if (_audioSource)
    {
        PrepareSource(*_audioSource);
        AdvGame::AssignMixerGroup(_audioSource, soundType);
    }
    return _audioSource;
}

// With playOnAwake off, the source starts only when this class plays it. ignoreListenerPause
// carries playWhilePaused over to the source, so this has to run again after that field changes.
void Sound::PrepareSource(Engine::AudioSource& source) const
{
    source.playOnAwake = false;
    source.ignoreListenerPause = playWhilePaused;
}

void Sound::OnEnable()
{
    if (const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler())
        stateHandler->Register(Ref<Sound>(this));
    Listen(EventManager::OnInitialiseScene, &Sound::OnInitialiseScene);
    Listen(EventManager::OnChangeVolume, &Sound::OnChangeVolume);
}

void Sound::Start()
{
    // Registers a second time, which covers a state handler that was not there yet at OnEnable.
    if (const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler())
        stateHandler->Register(Ref<Sound>(this));
    if (startedUp)
        return;
    // Heard at its proper level from the first frame, not at the full volume the fields start with.
    startedUp = true;
    SetMaxVolume();
    SnapSmoothVolume();
    ApplySourceVolume(smoothVolume);
}

void Sound::OnDisable()
{
    if (const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler())
        stateHandler->Unregister(Ref<Sound>(this));
}

void Sound::OnApplicationPause(bool isPaused)
{
    applicationIsPaused = isPaused;
}

void Sound::ApplySourceVolume(float volume)
{
    if (const Ref<Engine::AudioSource> source = GetAudioSource())
        source->volume = volume;
}

// The other Play overloads set up the source and end here. A running fade is dropped first, since
// an unfinished fade-out would otherwise stop the new playback from _Update. The new target volume
// reaches the source with the next _Update.
void Sound::Play()
{
    const Ref<Engine::AudioSource> source = GetAudioSource();
    if (!source)
        return;
    fadeTime = 0;
    SetMaxVolume();
    source->Play();
    if (const Ref<EventManager> events = Events())
        events->Call_OnPlaySound(Ref<Sound>(this), source, source->Clip(), 0);
}

void Sound::Play(bool loop)
{
    const Ref<Engine::AudioSource> source = GetAudioSource();
    if (!source)
        return;
    source->loop = loop;
    source->SetTimeSamples(0);
    Play();
}

void Sound::Play(Ref<Engine::AudioClip> clip, bool loop, int _timeSamples)
{
    const Ref<Engine::AudioSource> source = GetAudioSource();
    if (!source)
        return;
    // The clip goes in before the position, because the position counts samples of that clip.
    source->SetClip(clip);
    source->loop = loop;
    source->SetTimeSamples(_timeSamples);
    Play();
}

void Sound::PlayAtPoint(bool loop, int samplePoint)
{
    const Ref<Engine::AudioSource> source = GetAudioSource();
    if (!source)
        return;
    source->loop = loop;
    source->SetTimeSamples(samplePoint);
    Play();
}

// Starts the source at volume 0 and leaves the rise to _Update. Without a source or clip nothing
// changes, not even a fade already running. With a time of 0 no fade runs, and the next _Update
// writes the smoothed volume.
void Sound::FadeIn(float _fadeTime, bool loop, int _timeSamples)
{
    const Ref<Engine::AudioSource> source = GetAudioSource();
    if (!source || !source->Clip())
        return;
    source->loop = loop;
    fadeTime = originalFadeTime = _fadeTime;
    fadeType = FadeType::fadeIn;
    SetMaxVolume();
    source->volume = 0;
    source->SetTimeSamples(_timeSamples);
    source->Play();
    if (const Ref<EventManager> events = Events())
        events->Call_OnPlaySound(Ref<Sound>(this), source, source->Clip(), _fadeTime);
}

// Reports the stop when the fade begins, with its length. Once the time is used up, _Update calls
// Stop, which reports again with a time of 0, so listeners get two calls for one faded stop. With
// no time given or nothing playing it goes straight to Stop.
void Sound::FadeOut(float _fadeTime)
{
    const Ref<Engine::AudioSource> source = GetAudioSource();
    if (_fadeTime <= 0 || !source || !source->IsPlaying())
    {
        Stop();
        return;
    }
    fadeTime = originalFadeTime = _fadeTime;
    fadeType = FadeType::fadeOut;
    SetMaxVolume();
    if (const Ref<EventManager> events = Events())
        events->Call_OnStopSound(Ref<Sound>(this), source, source->Clip(), _fadeTime);
}

void Sound::Stop()
{
    fadeTime = 0;
    const Ref<Engine::AudioSource> source = GetAudioSource();
    if (!source)
        return;
    // Read before the source is stopped, so that the event names the clip that was playing.
    const Ref<Engine::AudioClip> clip = source->Clip();
    source->Stop();
    if (const Ref<EventManager> events = Events())
        events->Call_OnStopSound(Ref<Sound>(this), source, clip, 0);
}

void Sound::Interact()
{
    fadeTime = 0;
    SetMaxVolume();
    const Ref<Engine::AudioSource> source = GetAudioSource();
    // Passing the source's own flag leaves its looping unchanged; this overload then sets the
    // position to 0.
    Play(source && source->loop);
}

void Sound::TurnOn()
{
    if (const Ref<Engine::AudioSource> source = GetAudioSource())
        source->SetTimeSamples(0);
    Play();
}

void Sound::TurnOff()
{
    FadeOut(turnOffFadeTime);
}

void Sound::Kill()
{
    Stop();
}

bool Sound::IsPlaying()
{
    const Ref<Engine::AudioSource> source = GetAudioSource();
    if (!source)
        return false;
    // A sound held by a pause was started and will go on; saves count it as playing.
    if ((GameIsPaused() && !playWhilePaused) || applicationIsPaused)
        return source->TimeSamples() > 0;
    return source->IsPlaying();
}

// Asks the source itself, so the special reading of a sound held by a pause in the other overload
// does not apply here.
bool Sound::IsPlaying(Ref<Engine::AudioClip> clip)
{
    const Ref<Engine::AudioSource> source = GetAudioSource();
    return source && clip && source->Clip() == clip && source->IsPlaying();
}

// When mixer groups control the volume the option counts as 1 here, so it does not lower the
// source as well. Otherwise a relative volume of 0.5 and an option volume of 0.8 give 0.4 before
// ducking.
void Sound::SetVolume(float volume)
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (settings && settings->volumeControl == VolumeControl::AudioMixerGroups)
        volume = 1;
    maxVolume = relativeVolume * volume;
    otherVolume = volume;
    SetFinalVolume();
}

void Sound::ChangeRelativeVolume(float newRelativeVolume, float changeTime)
{
    // A change without time never enters the glide in _Update, which divides by
    // originalRelativeChangeTime.
    if (changeTime <= 0)
    {
        relativeVolume = newRelativeVolume;
        relativeChangeTime = originalRelativeChangeTime = 0;
        SetMaxVolume();
        return;
    }
    // Starts from the present value, so a call in the middle of a glide continues from the level
    // reached so far.
    originalRelativeVolume = relativeVolume;
    targetRelativeVolume = newRelativeVolume;
    relativeChangeTime = originalRelativeChangeTime = changeTime;
}

// Builds the target anew from relativeVolume each time, so that option volume and ducking never
// pile up over repeated calls. For music with a relative volume of 0.5, an option of 0.8 and a
// ducking of 0.25, that is 0.5 × 0.8 = 0.4, then 0.4 × 0.75 = 0.3. Without a settings manager the
// sources count as controlling the volume, and without options data the option factor is 1.
void Sound::SetMaxVolume()
{
    maxVolume = relativeVolume;
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    const bool bySources = !settings || settings->volumeControl == VolumeControl::AudioSources;
    if (bySources)
    {
        const Ref<Options> options = VaraZirizev::GetOptions();
        const OptionsData* data = options ? options->optionsData.get() : nullptr;
        switch (soundType)
        {
        case SoundType::SFX: maxVolume *= data ? data->sfxVolume : 1.f; break;
        case SoundType::Music: maxVolume *= data ? data->musicVolume : 1.f; break;
        case SoundType::Speech: maxVolume *= data ? data->speechVolume : 1.f; break;
        case SoundType::Other: maxVolume *= otherVolume; break;
        }
    }
    SetFinalVolume();
}

// Multiplies maxVolume in place, so it may run only once after maxVolume has been computed afresh.
// Ducking applies while the dialog's audio plays at the time of the call; the types Speech and
// Other are left alone.
void Sound::SetFinalVolume()
{
    const Ref<Dialog> dialog = VaraZirizev::GetDialog();
    if (!dialog || !dialog->AudioIsPlaying())
        return;
    const Ref<SpeechManager> speechManager = VaraZirizev::GetSpeechManager();
    if (!speechManager)
        return;
    if (soundType == SoundType::Music)
        maxVolume *= 1 - speechManager->musicDucking;
    else if (soundType == SoundType::SFX)
        maxVolume *= 1 - speechManager->sfxDucking;
}

// Closes a share of the remaining gap per step, fast at first and slower near the target. Outside
// a pause, a step of 0.01 seconds at speed 20 gives a factor of 0.2, which takes 1 towards 0.5 as
// far as 0.9. The clamp keeps a long frame from overshooting: 0.1 seconds would give 2, and lands
// on the target instead.
void Sound::SetSmoothVolume(float deltaTime)
{
    if (Approximately(smoothVolume, maxVolume))
        return;
    if (smoothUpdateSpeed <= 0)
    {
        smoothVolume = maxVolume;
        return;
    }
    const float factor = GameIsPaused() ? Engine::Time::fixedDeltaTime : deltaTime * smoothUpdateSpeed;
    smoothVolume = Math::Lerp(smoothVolume, maxVolume, Math::Clamp01(factor));
}

void Sound::_Update()
{
    float delta = Engine::Time::DeltaTime();
    if (GameIsPaused())
    {
        if (!playWhilePaused)
            return;
        delta = Engine::Time::fixedDeltaTime;
    }

    // The glide comes first, so that the fade and the smoothing below already work with this
    // step's maxVolume.
    if (relativeChangeTime > 0)
    {
        relativeChangeTime -= delta;
        if (relativeChangeTime > 0)
        {
            // Gliding from 1 to 0.5 over 4 seconds, 1 second left means a progress of 0.75 and a
            // volume of 0.5 × 0.75 + 0.25 × 1 = 0.625.
            const float progress = (originalRelativeChangeTime - relativeChangeTime) / originalRelativeChangeTime;
            relativeVolume = targetRelativeVolume * progress + (1 - progress) * originalRelativeVolume;
        }
        else
            relativeVolume = targetRelativeVolume;
        SetMaxVolume();
    }

    const Ref<Engine::AudioSource> source = GetAudioSource();
    // Fade time runs only while the source plays, so a fade does not use itself up on a silent
    // source.
    if (fadeTime > 0 && source && source->IsPlaying())
    {
        fadeTime -= delta;
        // A fade works on the target itself without smoothing, so that its last step meets the
        // normal level without a jump.
        smoothVolume = maxVolume;
        const float progress = (originalFadeTime - fadeTime) / originalFadeTime;
        // A fade ends once its time is used up, also when it lands on exactly 0.
        const bool done = fadeTime <= 0 || progress > 1;
        if (fadeType == FadeType::fadeOut)
        {
            if (done)
            {
                // Stop also sets fadeTime to 0. smoothVolume keeps the normal level, so a later
                // Play is not left at the volume of 0 set here.
                source->volume = 0;
                Stop();
            }
            else
                source->volume = (1 - progress) * smoothVolume;
        }
        else if (done)
        {
            source->volume = smoothVolume;
            fadeTime = 0;
        }
        else
            source->volume = progress * smoothVolume;
        SetSmoothVolume(delta);
        return;
    }

    SetSmoothVolume(delta);
    if (source)
        source->volume = smoothVolume;
}

void Sound::OnChangeVolume(SoundType _soundType, float /*newVolume*/)
{
    if (_soundType != soundType)
        return;
    const Ref<Engine::AudioSource> source = GetAudioSource();
    if (!source)
    {
        OvixDebug::LogWarning(fmt::format("Sound object {} has no AudioSource component.", GetGameObject()->Name()),
                              GetGameObject());
        return;
    }
    source->ignoreListenerPause = playWhilePaused;
    if (source->playOnAwake && source->Clip())
        FadeIn(optionFadeInTime, source->loop, 0);
    else
        SetMaxVolume();
    // An option change skips the smoothing; the source gets the new level with the next _Update.
    SnapSmoothVolume();
}

void Sound::EndOld(SoundType _soundType, Ref<Sound> ignoreSound)
{
    if (soundType == _soundType && IsPlaying() && ignoreSound.Get() != this && !IsFadingOut())
        FadeOut(endOldFadeTime);
}

// A sound on the player's object, above it or below it belongs to the player. Such sounds are
// neither removed as duplicates nor deleted before a scene change.
bool Sound::IsPartOfPlayer() const
{
    return GetComponent<Player>() || GetComponentInParent<Player>() || GetComponentInChildren<Player>(true);
}

void Sound::OnInitialiseScene()
{
    if (surviveSceneChange)
    {
        // Taken out of its parent first, so that the sound is not tied to an object that goes with
        // the old scene.
        if (GetTransform()->Parent())
            GetTransform()->SetParent({});
        Engine::KeepAcrossScenes(GetGameObject());
    }
    // The check keeps the dereference valid for an object without a source. Preparing again
    // matters for a source fetched earlier, which would otherwise keep an older playWhilePaused.
    if (_audioSource || GetComponent<Engine::AudioSource>())
        PrepareSource(*GetAudioSource());
    RemoveDuplicates();
}

void Sound::RemoveDuplicates()
{
    const Ref<ConstantID> constantID = GetComponent<ConstantID>();
    const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler();
    // An ID of 0 counts as none; otherwise unrelated sounds without an ID would be taken for
    // copies of each other.
    if (!constantID || constantID->GetConstantID() == 0 || !stateHandler || IsPartOfPlayer())
        return;
    const int id = constantID->GetConstantID();

    // Every sound of the group picks the same keeper, so only the others are ever removed.
    std::vector<Ref<Sound>> group;
    for (Ref<Sound> sound : stateHandler->Sounds())
    {
        const Ref<ConstantID> otherID = sound->GetComponent<ConstantID>();
        if (otherID && otherID->GetConstantID() == id && !sound->IsPartOfPlayer())
            group.push_back(sound);
    }
    if (group.size() < 2)
        return;
    // With three sounds in the group of which the second and third play, the second is kept. If
    // none plays, it is the first.
    Ref<Sound> keeper = group.front();
    for (Ref<Sound> sound : group)
        if (sound->IsPlaying())
        {
            keeper = sound;
            break;
        }

    const Ref<SceneChanger> sceneChanger = VaraZirizev::GetSceneChanger();
    for (Ref<Sound> sound : group)
    {
        if (sound == keeper)
            continue;
        if (sceneChanger)
            sceneChanger->ScheduleForDeletion(sound->GetGameObject());
        else
            Engine::Destroy(sound->GetGameObject());
    }
}

void Sound::TryDestroy()
{
    // The music and ambience channels stay even when silent, because later tracks are played on
    // them.
    if (dynamic_cast<Music*>(this) || dynamic_cast<Ambience*>(this))
        return;
    const Ref<Engine::AudioSource> source = GetAudioSource();
    if (!surviveSceneChange || (source && source->IsPlaying()) || IsPartOfPlayer())
        return;
    OvixDebug::Log(
        fmt::format("Deleting Sound object '{}' as it is not currently playing any sound.", GetGameObject()->Name()),
        GetGameObject());
    // Has to stay the last statement: the object that holds this component is gone afterwards.
    Engine::DestroyImmediate(GetGameObject());
}

// Fills in the copy it was given. Without a source the loop, position and clip fields keep the
// values passed in. Since IsPlaying counts a sound held by a pause, a save made from the pause
// menu will start it again on loading.
SoundData Sound::GetSaveData(SoundData soundData)
{
    soundData.isPlaying = IsPlaying();
    if (const Ref<Engine::AudioSource> source = GetAudioSource())
    {
        soundData.isLooping = source->loop;
        soundData.samplePoint = source->TimeSamples();
        soundData.clipID = source->Clip() ? AssetLoader::GetAssetInstanceID(source->Clip()) : std::string();
    }
    soundData.relativeVolume = relativeVolume;
    soundData.maxVolume = maxVolume;
    soundData.smoothVolume = smoothVolume;
    soundData.fadeTime = fadeTime;
    soundData.originalFadeTime = originalFadeTime;
    soundData.fadeType = static_cast<int>(fadeType);
    soundData.otherVolume = otherVolume;
    soundData.targetRelativeVolume = targetRelativeVolume;
    soundData.originalRelativeVolume = originalRelativeVolume;
    soundData.relativeChangeTime = relativeChangeTime;
    soundData.originalRelativeChangeTime = originalRelativeChangeTime;
    return soundData;
}

void Sound::LoadData(const SoundData& soundData)
{
    if (soundData.isPlaying)
    {
        // The saved clip has to be in place before PlayAtPoint, whose sample position refers to
        // it.
        if (const Ref<Engine::AudioSource> source = GetAudioSource())
            source->SetClip(AssetLoader::RetrieveAsset(source->Clip(), soundData.clipID));
        PlayAtPoint(soundData.isLooping, soundData.samplePoint);
    }
    else
        Stop();

    // Restored only after PlayAtPoint or Stop, since both set fadeTime to 0 and starting also
    // recomputes maxVolume. In this order a fade-out saved with 1.5 of its 2 seconds left goes on
    // from there.
    relativeVolume = soundData.relativeVolume;
    maxVolume = soundData.maxVolume;
    smoothVolume = soundData.smoothVolume;
    fadeTime = soundData.fadeTime;
    originalFadeTime = soundData.originalFadeTime;
    // A stored number other than that of fadeOut is read as a fade-in, so no invalid enum value
    // gets in.
    fadeType = soundData.fadeType == static_cast<int>(FadeType::fadeOut) ? FadeType::fadeOut : FadeType::fadeIn;
    otherVolume = soundData.otherVolume;
    targetRelativeVolume = soundData.targetRelativeVolume;
    originalRelativeVolume = soundData.originalRelativeVolume;
    relativeChangeTime = soundData.relativeChangeTime;
    originalRelativeChangeTime = soundData.originalRelativeChangeTime;
}

} // namespace Ovix
