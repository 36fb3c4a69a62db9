/*
 * Runs a channel's queue of tracks, whose head is the track now playing or about to start.
 * Requests enter through HandlePlay; _Update then steps the crossfades, a waiting track and the
 * queue, and leaves fades and volume to Sound::_Update. A faded change either hands the old track
 * to a MusicCrossfade or fades it out first while the delay fields hold the new one, with a
 * delayAudioID of -1 when none waits. oldSoundtrackSamples keeps resume points by track ID, and
 * lastQueuedSoundtrack keeps the halted queue for ResumeLastQueue.
 */
#include "framework/audio/Soundtrack.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "framework/audio/MusicCrossfade.h"
#include "framework/audio/MusicStorage.h"
#include "framework/core/EventManager.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "framework/save/MainData.h"

#include <fmt/format.h>

#include <algorithm>

namespace Ovix
{

namespace
{

/// What a start with no fade time fades in over, outside a pause, so that it does not click.
constexpr float minimalFadeTime = 0.001f;

bool GameIsPaused()
{
    const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler();
    return stateHandler && stateHandler->IsPaused();
}

// An unreadable number in a save becomes 0, so one bad field does not make the load fail.
int IntOrZero(std::string_view text)
{
    return Engine::Text::ParseInt(text).value_or(0);
}

float FloatOrZero(std::string_view text)
{
    return Engine::Text::ParseFloat(text).value_or(0.f);
}

} // namespace

// A crossfade needs time to run in, so isCrossfade is stored as false when fadeTime is 0 or less,
// whatever was asked for.
QueuedSoundtrack::QueuedSoundtrack(int trackID, bool trackLoop, float fadeTime, bool isCrossfade, bool doResume,
                                   int newTimeSamples, float loopingOverlapTime)
    : trackID(trackID), trackLoop(trackLoop), fadeTime(fadeTime), isCrossfade(fadeTime > 0 && isCrossfade),
      doResume(doResume), newTimeSamples(newTimeSamples), loopingOverlapTime(loopingOverlapTime)
{}

// Drops the resume wish and the start sample. ResumeLastQueue takes the head's position from
// lastTimeSamples, and the entries behind it then start at 0.
QueuedSoundtrack QueuedSoundtrack::ForLastQueue() const
{
    return {trackID, trackLoop, fadeTime, isCrossfade, false, 0, loopingOverlapTime};
}

void QueuedSoundtrack::Describe(TypeBuilder<QueuedSoundtrack>& type)
{
    type.Field("trackID", &QueuedSoundtrack::trackID)
        .Field("trackLoop", &QueuedSoundtrack::trackLoop)
        .Field("fadeTime", &QueuedSoundtrack::fadeTime)
        .Field("isCrossfade", &QueuedSoundtrack::isCrossfade)
        .Field("doResume", &QueuedSoundtrack::doResume)
        .Field("newTimeSamples", &QueuedSoundtrack::newTimeSamples)
        .Field("loopingOverlapTime", &QueuedSoundtrack::loopingOverlapTime);
}

void SoundtrackSample::Describe(TypeBuilder<SoundtrackSample>& type)
{
    type.Field("trackID", &SoundtrackSample::trackID).Field("timeSample", &SoundtrackSample::timeSample);
}

void Soundtrack::Describe(TypeBuilder<Soundtrack>& type)
{
    type.Base<Sound>()
        .Field("queuedSoundtrack", &Soundtrack::queuedSoundtrack)
        .Field("crossfades", &Soundtrack::crossfades)
        .Field("lastQueuedSoundtrack", &Soundtrack::lastQueuedSoundtrack)
        .Field("oldSoundtrackSamples", &Soundtrack::oldSoundtrackSamples)
        .Field("lastTimeSamples", &Soundtrack::lastTimeSamples)
        .Field("delayTime", &Soundtrack::delayTime)
        .Field("delayAudioID", &Soundtrack::delayAudioID)
        .Field("delayFadeTime", &Soundtrack::delayFadeTime)
        .Field("delayLoop", &Soundtrack::delayLoop)
        .Field("delayResumeIfPlayedBefore", &Soundtrack::delayResumeIfPlayedBefore)
        .Field("delayNewTrackTimeSamples", &Soundtrack::delayNewTrackTimeSamples)
        .Field("wasPlayingLastFrame", &Soundtrack::wasPlayingLastFrame);
}
ENGINE_REGISTER(Soundtrack);

void Soundtrack::WakeChannel(SoundType type, bool whilePaused)
{
    soundType = type;
    playWhilePaused = whilePaused;
    surviveSceneChange = true;
    // The three fields above have to be set by now: this call passes playWhilePaused on to the
    // source and keeps the object across scenes because of surviveSceneChange.
    OnInitialiseScene();
    queuedSoundtrack.clear();
    lastQueuedSoundtrack.clear();
}

void Soundtrack::OnEnable()
{
    Listen(EventManager::OnRestartGame, &Soundtrack::OnRestartGame);
    Sound::OnEnable();
}

void Soundtrack::OnDisable()
{
    Sound::OnDisable();
}

void Soundtrack::OnRestartGame()
{
    queuedSoundtrack.clear();
    lastQueuedSoundtrack.clear();
    oldSoundtrackSamples.clear();
    // The crossfades of the abandoned game would play on, never fading, and its waiting track would start later.
    DestroyCrossfades();
    delayAudioID = -1;
}

// Frame step

void Soundtrack::_Update()
{
    float delta = Engine::Time::DeltaTime();
    if (GameIsPaused())
    {
        if (!playWhilePaused)
            return;
        delta = Engine::Time::fixedDeltaTime;
    }

    // A crossfade whose fade is over has destroyed its object; its empty reference is dropped
    // here.
    std::erase_if(crossfades, [](const Ref<MusicCrossfade>& crossfade) { return !crossfade; });
    // The crossfades step by the channel's own time, so that in a pause the old track fades as the new one comes in.
    for (const Ref<MusicCrossfade>& crossfade : crossfades)
        if (crossfade)
            crossfade->Step(delta);

    // delayTime equals the length of the old track's fade-out, so the waiting track comes in as
    // the old one ends.
    if (delayAudioID >= 0 && delayTime > 0)
    {
        delayTime -= delta;
        if (delayTime <= 0)
            StartWaitingTrack();
    }

    // The queue stands still while a track waits. The head already names the waiting track, and
    // UpdateQueue would take the silence after the fade-out for its end and remove it unheard.
    if (!queuedSoundtrack.empty() && delayAudioID < 0)
        if (const Ref<Engine::AudioSource> source = GetAudioSource())
            UpdateQueue(*source);

    // Runs after the queue, so that a fade begun above gets its first step in this same frame.
    Sound::_Update();

    // Only the change from playing to silent is reported, not each silent frame.
    const bool playing = IsPlaying();
    if (!playing && wasPlayingLastFrame)
        if (const Ref<EventManager> events = VaraZirizev::GetEventManager())
            events->Call_OnStopSoundtrack(IsMusic(), 0);
    wasPlayingLastFrame = playing;
}

// Needs a queue with at least one entry. A silent channel means that the head has ended, so the
// next entry moves up. While the head still plays, either the next entry starts early by its fade
// time, or a lone looping track is overlapped with its own beginning.
void Soundtrack::UpdateQueue(Engine::AudioSource& source)
{
    if (!IsPlaying())
    {
        // A track that has played to its end starts from the beginning next time, so its resume
        // point goes.
        ClearResumePoint(queuedSoundtrack.front().trackID);
        queuedSoundtrack.erase(queuedSoundtrack.begin());
        if (queuedSoundtrack.empty())
            return;
        const QueuedSoundtrack& next = queuedSoundtrack.front();
        const MusicStorage* track = GetMusicStorage(next.trackID);
        if (!track || !track->audioClip)
            return;
        const int start = next.doResume ? GetResumePoint(next.trackID) : next.newTimeSamples;
        SetRelativeVolume(track->relativeVolume);
        Sound::Play(track->audioClip, next.trackLoop, start);
        return;
    }

    const Engine::AudioClip* clip = source.Clip().Get();
    // Without a length the threshold below would divide by 0.
    if (!clip || clip->Length() <= 0)
        return;
    // Tells whether the track is within the given time of its end. For a clip of 8 seconds and
    // 384000 samples, 2 seconds before the end is 6 / 8 of the samples, so it is true past 288000.
    // A time longer than the clip gives a negative threshold and is true at once.
    const auto passed = [&](float secondsBeforeEnd) {
        const float length = clip->Length();
        const auto threshold =
            static_cast<std::int64_t>((length - secondsBeforeEnd) / length * static_cast<float>(clip->Samples()));
        return source.TimeSamples() > threshold;
    };

    if (queuedSoundtrack.size() >= 2 && queuedSoundtrack[1].fadeTime > 0)
    {
        // Copied, not referenced, because erasing the head below moves the entries of the vector.
        const QueuedSoundtrack next = queuedSoundtrack[1];
        if (!passed(next.fadeTime))
            return;
        // Read before the head's resume point is cleared: when the same track is queued twice in a
        // row, the point would already be gone.
        const int start = next.doResume ? GetResumePoint(next.trackID) : next.newTimeSamples;
        ClearResumePoint(queuedSoundtrack.front().trackID);
        queuedSoundtrack.erase(queuedSoundtrack.begin());
        const MusicStorage* track = GetMusicStorage(next.trackID);
        if (!track || !track->audioClip)
            return;
        if (next.isCrossfade)
            CrossfadeInto(*track, next.fadeTime, next.trackLoop, start);
        else
            FadeOutThenIn(*track, next.fadeTime, next.trackLoop, next.doResume, next.newTimeSamples);
        return;
    }

    const QueuedSoundtrack& head = queuedSoundtrack.front();
    if (queuedSoundtrack.size() == 1 && head.trackLoop && head.loopingOverlapTime > 0 &&
        passed(head.loopingOverlapTime))
    {
        // The source's own looping would jump back without an overlap. Here the end goes on in a
        // crossfade while the source fades in again from sample 0, which also puts the position
        // back before the threshold.
        MusicCrossfade::Create(Ref<Soundtrack>(this), &source, head.loopingOverlapTime);
        FadeIn(head.loopingOverlapTime, true, 0);
    }
}

// Playing

float Soundtrack::Play(int trackID, bool loop, bool isQueued, float fadeTime, bool resumeIfPlayedBefore,
                       int newTrackTimeSamples, float loopingOverlapTime)
{
    return HandlePlay(trackID, loop, isQueued, fadeTime, false, resumeIfPlayedBefore, newTrackTimeSamples,
                      loopingOverlapTime);
}

float Soundtrack::Crossfade(int trackID, bool loop, bool isQueued, float fadeTime, bool resumeIfPlayedBefore,
                            int newTrackTimeSamples, float loopingOverlapTime)
{
    return HandlePlay(trackID, loop, isQueued, fadeTime, true, resumeIfPlayedBefore, newTrackTimeSamples,
                      loopingOverlapTime);
}

float Soundtrack::HandlePlay(int trackID, bool loop, bool isQueued, float fadeTime, bool isCrossfade,
                             bool resumeIfPlayedBefore, int newTrackTimeSamples, float loopingOverlapTime)
{
    // The table is checked before anything is touched, so a request for a missing track leaves the
    // present music playing. The result is the number of seconds the change takes, and 0 when
    // nothing is faded.
    const MusicStorage* track = GetMusicStorage(trackID);
    if (!track || !track->audioClip)
    {
        OvixDebug::LogWarning(
            fmt::format("Cannot play {} - no AudioClip assigned to track {}!", GetGameObject()->Name(), trackID));
        return 0;
    }

    // Behind other tracks the request only waits, and UpdateQueue starts it later. On an empty
    // queue a queued request goes on below and starts at once.
    if (isQueued && !queuedSoundtrack.empty())
    {
        queuedSoundtrack.emplace_back(trackID, loop, fadeTime, isCrossfade, resumeIfPlayedBefore, newTrackTimeSamples,
                                      loopingOverlapTime);
        return 0;
    }
    // Asking again for the track at the head changes nothing, even with another loop flag or fade
    // time.
    if (!queuedSoundtrack.empty() && queuedSoundtrack.front().trackID == trackID)
        return 0;

    EndOthers();
    const bool hadHead = !queuedSoundtrack.empty();
    // The position has to be taken before the queue is cleared and the source gets a new clip,
    // since HeadTimeSamples compares the two.
    if (hadHead)
        StoreResumePointOfHead();
    const int start = resumeIfPlayedBefore ? GetResumePoint(trackID) : newTrackTimeSamples;

    queuedSoundtrack.clear();
    // The new head stores no resume wish and no start sample, as this start uses them up. An
    // overlap time is kept only for a looping track.
    if (loopingOverlapTime > 0 && loop)
        queuedSoundtrack.emplace_back(trackID, true, fadeTime, false, false, 0, loopingOverlapTime);
    else
        queuedSoundtrack.emplace_back(trackID, loop, 0, false, false, 0, 0);
    // A track still waiting for an earlier fade-out would otherwise replace the one asked for now.
    delayAudioID = -1;

    if (const Ref<EventManager> events = VaraZirizev::GetEventManager())
        events->Call_OnPlaySoundtrack(trackID, IsMusic(), loop, fadeTime, start);

    const Ref<Engine::AudioSource> source = GetAudioSource();
    if (!source)
        return 0;
    if (hadHead)
    {
        if (fadeTime > 0 && isCrossfade)
        {
            CrossfadeInto(*track, fadeTime, loop, start);
            return fadeTime;
        }
        if (fadeTime > 0)
        {
            FadeOutThenIn(*track, fadeTime, loop, resumeIfPlayedBefore, newTrackTimeSamples);
            // Fading out and fading in take fadeTime each, so 2 seconds make a change of 4.
            return fadeTime * 2;
        }
        // Stopping first sends the stop event for the old clip before the play event of the new
        // one.
        Stop();
        SetRelativeVolume(track->relativeVolume);
        Sound::Play(track->audioClip, loop, start);
        return 0;
    }

    SetRelativeVolume(track->relativeVolume);
    // A fade begins at volume 0 and needs _Update to raise it, which a channel held by the pause
    // does not get. A start without a fade time therefore plays directly during a pause.
    if (fadeTime <= 0 && GameIsPaused())
    {
        Sound::Play(track->audioClip, loop, start);
        return 0;
    }
    const float fade = fadeTime > 0 ? fadeTime : minimalFadeTime;
    source->SetClip(track->audioClip);
    FadeIn(fade, loop, start);
    return fade;
}

void Soundtrack::CrossfadeInto(const MusicStorage& track, float fadeTime, bool loop, int startSample)
{
    const Ref<Engine::AudioSource> source = GetAudioSource();
    if (!source)
        return;
    // Has to come before SetClip, because it copies the clip, position and volume of the old track
    // from this source. If the source has no clip no crossfade is made, and the new track simply
    // fades in.
    MusicCrossfade::Create(Ref<Soundtrack>(this), source, fadeTime);
    source->SetClip(track.audioClip);
    SetRelativeVolume(track.relativeVolume);
    FadeIn(fadeTime, loop, startSample);
}

void Soundtrack::FadeOutThenIn(const MusicStorage& track, float fadeTime, bool loop, bool resumeIfPlayedBefore,
                               int newTrackTimeSamples)
{
    FadeOut(fadeTime);
    // The wait is as long as the fade-out. The remaining fields keep the request until
    // StartWaitingTrack, which fades the track in over the same time again.
    delayTime = delayFadeTime = fadeTime;
    delayLoop = loop;
    delayResumeIfPlayedBefore = resumeIfPlayedBefore;
    delayAudioID = track.ID;
    delayNewTrackTimeSamples = newTrackTimeSamples;
}

void Soundtrack::StartWaitingTrack()
{
    delayTime = 0;
    const MusicStorage* track = GetMusicStorage(delayAudioID);
    const Ref<Engine::AudioSource> source = GetAudioSource();
    if (track && track->audioClip && source)
    {
        // The resume point is looked up only now, not when the change was asked for.
        const int start = delayResumeIfPlayedBefore ? GetResumePoint(delayAudioID) : delayNewTrackTimeSamples;
        source->SetClip(track->audioClip);
        SetRelativeVolume(track->relativeVolume);
        FadeIn(delayFadeTime, delayLoop, start);
    }
    // Cleared even if the track could not be started; a value left here would keep _Update from
    // ever moving the queue on.
    delayAudioID = -1;
}

void Soundtrack::ResumeHead(int startSample, float fadeTime)
{
    // The queue must not be empty here; both callers check or fill it first.
    const QueuedSoundtrack& head = queuedSoundtrack.front();
    const MusicStorage* track = GetMusicStorage(head.trackID);
    const Ref<Engine::AudioSource> source = GetAudioSource();
    if (!track || !track->audioClip || !source)
        return;
    source->SetClip(track->audioClip);
    SetRelativeVolume(track->relativeVolume);
    Sound::Play(track->audioClip, head.trackLoop, startSample);
    // Comes after Play, which sets fadeTime to 0 and would cancel the fade. FadeIn then starts
    // again at the same sample, from volume 0.
    if (fadeTime > 0)
        FadeIn(fadeTime, head.trackLoop, startSample);
}

float Soundtrack::ResumeLastQueue(float fadeTime, bool playFromStart)
{
    if (lastQueuedSoundtrack.empty())
    {
        OvixDebug::LogWarning("Can't resume track - nothing in the queue!", GetGameObject());
        return 0;
    }
    if (!queuedSoundtrack.empty())
    {
        OvixDebug::LogWarning("Can't resume last stopped track, as a track is already playing.", GetGameObject());
        return 0;
    }
    // A copy, so the stored queue stays available until the next halt replaces it.
    queuedSoundtrack = lastQueuedSoundtrack;
    delayAudioID = -1;
    ResumeHead(playFromStart ? 0 : lastTimeSamples, fadeTime);
    return fadeTime;
}

// Stopping

float Soundtrack::StopAll(float fadeTime, bool storeCurrentIndex)
{
    const Ref<Engine::AudioSource> source = GetAudioSource();
    // An idle channel is left alone: Halt would replace the last queue with the empty one, and
    // ResumeLastQueue would have nothing to go back to.
    if (queuedSoundtrack.empty() && source && !IsPlaying() && !IsCrossfading())
        return 0;
    return Halt(fadeTime, storeCurrentIndex);
}

// Ends playback and keeps the queue and head position for ResumeLastQueue. With a fade time,
// running crossfades are left to fade out by themselves; without one they go at once, so that the
// channel is silent immediately.
float Soundtrack::Halt(float fadeTime, bool storeCurrentIndex)
{
    if (fadeTime <= 0)
        DestroyCrossfades();
    if (storeCurrentIndex)
        StoreResumePointOfHead();
    delayAudioID = -1;
    // Read while the queue still has its head and the source still plays; after either is gone it
    // would be 0.
    lastTimeSamples = HeadTimeSamples();
    lastQueuedSoundtrack.clear();
    for (const QueuedSoundtrack& entry : queuedSoundtrack)
        lastQueuedSoundtrack.push_back(entry.ForLastQueue());
    queuedSoundtrack.clear();

    // Keeps the next _Update from reporting an immediate stop a second time.
    wasPlayingLastFrame = false;
    if (const Ref<EventManager> events = VaraZirizev::GetEventManager())
        events->Call_OnStopSoundtrack(IsMusic(), fadeTime);
    if (fadeTime > 0 && IsPlaying())
    {
        FadeOut(fadeTime);
        return fadeTime;
    }
    Stop();
    return 0;
}

void Soundtrack::DestroyCrossfades()
{
    for (const Ref<MusicCrossfade>& crossfade : crossfades)
        if (crossfade)
            Engine::DestroyImmediate(crossfade->GetGameObject());
    crossfades.clear();
}

bool Soundtrack::IsCrossfading()
{
    std::erase_if(crossfades, [](const Ref<MusicCrossfade>& crossfade) { return !crossfade; });
    return !crossfades.empty();
}

void Soundtrack::EndOthers()
{
    if (!EndsOthers())
        return;
    // The search also finds this channel itself, which EndOld skips through its second argument.
    for (const Ref<Sound>& sound : Engine::FindObjectsOfType<Sound>())
        sound->EndOld(soundType, Ref<Sound>(this));
}

// Queries and resume points

int Soundtrack::GetCurrentTrackID() const
{
    return queuedSoundtrack.empty() ? -1 : queuedSoundtrack.front().trackID;
}

void Soundtrack::SetRelativeVolume(float value)
{
    relativeVolume = value;
    SetMaxVolume();
}

// The result points into the settings' table, so it must not be kept across a change of that
// table. Should an ID occur twice, the first entry counts.
const MusicStorage* Soundtrack::GetMusicStorage(int trackID) const
{
    const std::vector<MusicStorage>* storages = Storages();
    if (!storages)
        return nullptr;
    const auto found = std::find_if(storages->begin(), storages->end(),
                                    [&](const MusicStorage& storage) { return storage.ID == trackID; });
    return found != storages->end() ? &*found : nullptr;
}

// Gives the position only if the source really holds the head's clip. While the head waits for an
// older track to fade out the clip is another one, and the result is 0 rather than the old track's
// position.
int Soundtrack::HeadTimeSamples()
{
    if (queuedSoundtrack.empty())
        return 0;
    const MusicStorage* track = GetMusicStorage(queuedSoundtrack.front().trackID);
    const Ref<Engine::AudioSource> source = GetAudioSource();
    // A save made from the pause menu keeps the position: a track held by the pause counts as playing.
    if (!track || !source || !track->audioClip || source->Clip() != track->audioClip || !IsPlaying())
        return 0;
    return source->TimeSamples();
}

void Soundtrack::StoreResumePointOfHead()
{
    if (queuedSoundtrack.empty())
        return;
    SetResumePoint(queuedSoundtrack.front().trackID, HeadTimeSamples());
}

// Lets a track start in step with the present one when it is later played with resuming. At sample
// 96000 an offset of -100000 would fall before the start, so 0 is stored.
void Soundtrack::SyncTrackWithCurrent(int trackID, int sampleOffset)
{
    const Ref<Engine::AudioSource> source = GetAudioSource();
    const int current = source ? source->TimeSamples() : 0;
    SetResumePoint(trackID, std::max(0, current + sampleOffset));
}

void Soundtrack::SetResumePoint(int trackID, int timeSample)
{
    // The old entry goes first, because GetResumePoint takes the first match and would keep
    // finding the outdated one.
    ClearResumePoint(trackID);
    oldSoundtrackSamples.push_back({trackID, timeSample});
}

int Soundtrack::GetResumePoint(int trackID) const
{
    for (const SoundtrackSample& sample : oldSoundtrackSamples)
        if (sample.trackID == trackID)
            return sample.timeSample;
    // Also the answer for a track with no stored point, which thus starts from the beginning.
    return 0;
}

void Soundtrack::ClearResumePoint(int trackID)
{
    const auto found = std::find_if(oldSoundtrackSamples.begin(), oldSoundtrackSamples.end(),
                                    [&](const SoundtrackSample& sample) { return sample.trackID == trackID; });
    if (found != oldSoundtrackSamples.end())
        oldSoundtrackSamples.erase(found);
}

// Saving

MainData Soundtrack::SaveMainData(MainData mainData)
{
    return mainData;
}

void Soundtrack::LoadMainData(const MainData&) {}

// The members of SavedFields refer to the caller's data, which is why they can be written through
// a const reference.
void Soundtrack::SaveFields(const SavedFields& fields)
{
    fields.lastQueueData = QueueText(lastQueuedSoundtrack);
    fields.queueData = QueueText(queuedSoundtrack);
    fields.timeSamples = HeadTimeSamples();
    fields.lastTimeSamples = lastTimeSamples;
    fields.oldTimeSamples = SamplesText(oldSoundtrackSamples);
}

void Soundtrack::LoadFields(const std::string& queueData, const std::string& lastQueueData, int timeSamples,
                            int savedLastTimeSamples, const std::string& oldTimeSamples)
{
    // A crossfade needs a track to fade into. If the loaded queue is empty, the channel is halted
    // instead, so that the old music does not play on.
    const bool crossfadeIn = CrossfadeWhenLoading() && LoadFadeTime() > 0 && !queueData.empty();
    if (crossfadeIn)
    {
        // What plays goes on for now, to be crossfaded into the loaded track.
        queuedSoundtrack.clear();
        lastQueuedSoundtrack.clear();
    }
    else
        Halt(0, false);

    // Empty texts clear their lists too, so that nothing of the abandoned game reaches the loaded one.
    oldSoundtrackSamples = ReadSamples(oldTimeSamples);
    // Set after Halt, which writes lastTimeSamples and the last queue from the abandoned game.
    lastTimeSamples = savedLastTimeSamples;
    lastQueuedSoundtrack = ReadQueue(lastQueueData);
    queuedSoundtrack = ReadQueue(queueData);
    delayAudioID = -1;

    if (queuedSoundtrack.empty())
        return;
    const int start = RestartTrackWhenLoading() ? 0 : timeSamples;
    if (!crossfadeIn)
    {
        // Without a crossfade the load fade time still applies, as a plain fade-in from silence.
        ResumeHead(start, LoadFadeTime());
        return;
    }
    const QueuedSoundtrack& head = queuedSoundtrack.front();
    if (const MusicStorage* track = GetMusicStorage(head.trackID); track && track->audioClip)
        CrossfadeInto(*track, LoadFadeTime(), head.trackLoop, start);
}

// Writes an entry as track, loop, fade time, crossfade and overlap with colons between them. The
// resume wish and start sample are not saved, and ReadQueue sets them to false and 0.
std::string Soundtrack::QueueText(const std::vector<QueuedSoundtrack>& queue)
{
    std::string text;
    for (const QueuedSoundtrack& entry : queue)
        Engine::Text::AppendPart(text, "|",
                                 fmt::format("{}:{}:{}:{}:{}", entry.trackID, entry.trackLoop ? 1 : 0,
                                             Engine::Text::FromFloat(entry.fadeTime), entry.isCrossfade ? 1 : 0,
                                             Engine::Text::FromFloat(entry.loopingOverlapTime)));
    return text;
}

std::vector<QueuedSoundtrack> Soundtrack::ReadQueue(const std::string& text)
{
    std::vector<QueuedSoundtrack> queue;
    if (text.empty())
        return queue;
    for (const std::string_view piece : Engine::Text::Split(text, '|'))
    {
        const std::vector<std::string_view> fields = Engine::Text::Split(piece, ':');
        // An entry needs its first four fields, and a shorter piece is skipped. The overlap may be
        // missing: 3:1:0:0 reads as track 3, looping, without fade or overlap.
        if (fields.size() < 4)
            continue;
        queue.emplace_back(IntOrZero(fields[0]), fields[1] == "1", FloatOrZero(fields[2]), IntOrZero(fields[3]) == 1,
                           false, 0, fields.size() > 4 ? FloatOrZero(fields[4]) : 0.f);
    }
    return queue;
}

// Track 2 at sample 48000 and track 5 at 0 become 2:48000|5:0.
std::string Soundtrack::SamplesText(const std::vector<SoundtrackSample>& samples)
{
    std::string text;
    for (const SoundtrackSample& sample : samples)
        Engine::Text::AppendPart(text, "|", fmt::format("{}:{}", sample.trackID, sample.timeSample));
    return text;
}

std::vector<SoundtrackSample> Soundtrack::ReadSamples(const std::string& text)
{
    std::vector<SoundtrackSample> samples;
    if (text.empty())
        return samples;
    for (const std::string_view piece : Engine::Text::Split(text, '|'))
    {
        const std::vector<std::string_view> fields = Engine::Text::Split(piece, ':');
        // A piece without a colon has just one field and is skipped, while an unreadable number is
        // taken as 0.
        if (fields.size() >= 2)
            samples.push_back({IntOrZero(fields[0]), IntOrZero(fields[1])});
    }
    return samples;
}

} // namespace Ovix
