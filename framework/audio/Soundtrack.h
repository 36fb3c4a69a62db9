#pragma once

#include "framework/audio/Sound.h"

#include <string>
#include <vector>

namespace Ovix
{

class MusicCrossfade;
struct MainData;
struct MusicStorage;

/// One track waiting in a channel's queue, or playing at its head.
struct QueuedSoundtrack
{
    int trackID = 0;
    bool trackLoop = false;
    /// Seconds of the transition into this track.
    float fadeTime = 0;
    /// Kept only with a fade time above 0.
    bool isCrossfade = false;
    /// Starts from the track's stored resume point, else from newTimeSamples.
    bool doResume = false;
    int newTimeSamples = 0;
    /// Seconds by which a looping track overlaps itself when it starts again; 0 for none.
    float loopingOverlapTime = 0;

    QueuedSoundtrack() = default;
    QueuedSoundtrack(int trackID, bool trackLoop, float fadeTime, bool isCrossfade, bool doResume, int newTimeSamples,
                     float loopingOverlapTime);

    /// The entry as the last-stopped queue keeps it: from the start, not resuming.
    QueuedSoundtrack ForLastQueue() const;

    static void Describe(TypeBuilder<QueuedSoundtrack>& type);
};

/// Where a track was left, to resume it there.
struct SoundtrackSample
{
    int trackID = 0;
    int timeSample = 0;

    static void Describe(TypeBuilder<SoundtrackSample>& type);
};

/// A sound that plays numbered tracks from a table of the settings, one after another, with fades or crossfades between
/// them, a resume point for each track and a last-stopped queue that can be resumed: the base of the music and
/// ambience channels.
class Soundtrack : public Sound
{
public:
    /// Entry 0 plays now.
    std::vector<QueuedSoundtrack> queuedSoundtrack;
    /// Made by this channel; destroyed ones are skipped.
    std::vector<Ref<MusicCrossfade>> crossfades;
    /// The queue as it was when the channel was last stopped.
    std::vector<QueuedSoundtrack> lastQueuedSoundtrack;
    /// At most one for each track.
    std::vector<SoundtrackSample> oldSoundtrackSamples;
    /// The head's position when the channel was last stopped.
    int lastTimeSamples = 0;
    // A track that fades in once the current one has faded out; delayAudioID -1 for none.
    float delayTime = 0;
    int delayAudioID = -1;
    float delayFadeTime = 0;
    bool delayLoop = false;
    bool delayResumeIfPlayedBefore = false;
    int delayNewTrackTimeSamples = 0;
    bool wasPlayingLastFrame = false;

    using Sound::Play;
    /// Each answers the seconds that a caller waiting for the change should wait.
    float Play(int trackID, bool loop, bool isQueued = false, float fadeTime = 0, bool resumeIfPlayedBefore = false,
               int newTrackTimeSamples = 0, float loopingOverlapTime = 0);
    float Crossfade(int trackID, bool loop, bool isQueued = false, float fadeTime = 0,
                    bool resumeIfPlayedBefore = false, int newTrackTimeSamples = 0, float loopingOverlapTime = 0);
    float StopAll(float fadeTime, bool storeCurrentIndex = true);
    float ResumeLastQueue(float fadeTime, bool playFromStart);

    /// -1 when the queue is empty.
    int GetCurrentTrackID() const;
    void SetRelativeVolume(float value);
    /// Stores for the track the resume point max(0, current position + sampleOffset).
    void SyncTrackWithCurrent(int trackID, int sampleOffset);
    bool IsCrossfading();
    int LastTimeSamples() const { return lastTimeSamples; }
    /// The stored resume point of a track, 0 without one.
    int GetResumePoint(int trackID) const;

    virtual MainData SaveMainData(MainData mainData);
    virtual void LoadMainData(const MainData& mainData);
    virtual bool EndsOthers() const { return false; }
    /// Null for none.
    virtual const std::vector<MusicStorage>* Storages() const { return nullptr; }
    virtual bool IsMusic() const { return false; }
    virtual float LoadFadeTime() const { return 0; }
    virtual bool CrossfadeWhenLoading() const { return false; }
    virtual bool RestartTrackWhenLoading() const { return false; }

    void OnEnable() override;
    void OnDisable() override;
    void _Update() override;

    static void Describe(TypeBuilder<Soundtrack>& type);

protected:
    /// When a channel wakes: its type and pause flag, kept across scenes, with empty queues.
    void WakeChannel(SoundType type, bool whilePaused);

    /// The five save texts and numbers of a channel: written by SaveFields, read by LoadFields.
    struct SavedFields
    {
        std::string& queueData;
        std::string& lastQueueData;
        int& timeSamples;
        int& lastTimeSamples;
        std::string& oldTimeSamples;
    };
    void SaveFields(const SavedFields& fields);
    void LoadFields(const std::string& queueData, const std::string& lastQueueData, int timeSamples,
                    int savedLastTimeSamples, const std::string& oldTimeSamples);

private:
    float HandlePlay(int trackID, bool loop, bool isQueued, float fadeTime, bool isCrossfade, bool resumeIfPlayedBefore,
                     int newTrackTimeSamples, float loopingOverlapTime);
    const MusicStorage* GetMusicStorage(int trackID) const;
    /// The head's position, when the source holds the head track's clip and plays; else 0.
    int HeadTimeSamples();
    void StoreResumePointOfHead();
    void SetResumePoint(int trackID, int timeSample);
    void ClearResumePoint(int trackID);

    void UpdateQueue(Engine::AudioSource& source);
    /// A crossfade takes the old playback and the track fades in from `startSample`.
    void CrossfadeInto(const MusicStorage& track, float fadeTime, bool loop, int startSample);
    /// Fades out what plays, and leaves the track waiting to fade in after it.
    void FadeOutThenIn(const MusicStorage& track, float fadeTime, bool loop, bool resumeIfPlayedBefore,
                       int newTrackTimeSamples);
    void StartWaitingTrack();
    /// The head track plays from `startSample`, and fades in when `fadeTime` is above 0.
    void ResumeHead(int startSample, float fadeTime);
    /// The queue moves to the last-stopped queue and the channel stops, after a fade when `fadeTime` is above 0.
    float Halt(float fadeTime, bool storeCurrentIndex);
    void DestroyCrossfades();
    void EndOthers();
    void OnRestartGame();

    static std::string QueueText(const std::vector<QueuedSoundtrack>& queue);
    static std::vector<QueuedSoundtrack> ReadQueue(const std::string& text);
    static std::string SamplesText(const std::vector<SoundtrackSample>& samples);
    static std::vector<SoundtrackSample> ReadSamples(const std::string& text);
};

} // namespace Ovix
