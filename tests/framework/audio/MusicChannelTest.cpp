/*
 * Checks how the music and ambience channels play, fade, queue, stop, resume and save their
 * tracks. Some tests listen to the result: StartHearing swaps in a loopback device, and Step runs
 * one frame of the game and then renders the same span of sound to be measured. The others call
 * Start alone and read the channel's own state, its source and its warnings after a stretch of
 * game time. A test may patch managers further, but has to do so before either kind of start.
 */
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "framework/audio/Ambience.h"
#include "framework/audio/Music.h"
#include "framework/audio/MusicCrossfade.h"
#include "framework/core/EventManager.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/Dialog.h"
#include "framework/save/LoadingGame.h"
#include "framework/save/MainData.h"
#include "framework/save/SaveSystem.h"
#include "framework/save/SceneChanger.h"
#include "tests/framework/audio/WavFile.h"
#include "tests/support/GameTest.h"

#include <cmath>
#include <cstdint>

using namespace Ovix;

namespace
{

constexpr int rate = 8000;
constexpr float step = 0.1f;
// Must stay rate * step, 8000 * 0.1 = 800, so that game time and rendered sound advance together.
// With it, ten seconds of play are exactly 80,000 samples.
constexpr int stepFrames = 800;

/// A mono 16-bit WAV: a steady level (heard as a mean) or a square wave of period 40 frames (heard as a swing about
/// the mean), so that a mix tells how much of each sounds.
std::string TrackFile(float seconds, bool square)
{
    return WavFileOf(seconds, rate, [square](std::uint32_t frame) {
        // The condition reads as (!square || odd half): the steady track is always 8000, while the
        // square one holds -8000 for 20 frames and then 8000 for 20. A step of 800 frames covers
        // 20 whole periods, so the square wave's mean is 0 wherever the step begins. This 8000 is
        // an amplitude and has nothing to do with the sample rate.
        return static_cast<std::int16_t>(!square || (frame / 20) % 2 ? 8000 : -8000);
    });
}

// The two measures do not disturb each other: the steady track has no deviation and the square
// wave no mean, so both can be read from one mix.
struct Heard
{
    /// The steady track's share.
    float level = 0;
    /// The square track's share.
    float swing = 0;
};

// SetUp prepares content and scenes but does not start the game. That leaves a test free to patch
// managers first, and to stop and start again on the same content.
class MusicChannelTest : public GameTest
{
protected:
    void SetUp() override
    {
        WriteContent("sound/steady.wav", TrackFile(20, false));
        WriteContent("sound/square.wav", TrackFile(20, true));
        // Short enough to be played to its end: the queue test relies on its 6 seconds.
        WriteContent("sound/short.wav", TrackFile(6, true));
        PatchManager("SettingsManager", R"({"movementMethod": "None", "musicStorages": [
            {"ID": 1, "audioClip": "sound/steady.wav"}, {"ID": 2, "audioClip": "sound/square.wav"},
            {"ID": 3, "audioClip": "sound/short.wav", "relativeVolume": 0.5}]})");
        WriteGameScene("Main");
        WriteGameScene("Harbour");
    }

    void StartHearing()
    {
        Start();
        // The device is replaced after Start, so this has to be repeated after each Stop.
        Engine::AudioSystem::Get().UseDevice(Engine::AudioDevice::OpenLoopback(rate));
        device = Engine::AudioSystem::Get().Device();
        ASSERT_TRUE(device && device->IsLoopback());
    }

    static Ref<Music> Channel() { return VaraZirizev::GetMusic(); }
    static Ref<Engine::AudioSource> Source() { return Channel()->GetAudioSource(); }

    /// One frame of play, and the sound that it made.
    Heard Step()
    {
        // The frame comes first, so the sound rendered next already reflects the volumes and clips
        // that the frame has set.
        RunFrame(step);
        std::vector<float> mixed;
        device->Render(stepFrames, mixed);
        Heard heard;
        double sum = 0;
        for (const float sample : mixed)
            sum += sample;
        const double mean = sum / static_cast<double>(mixed.size());
        double deviation = 0;
        // The mean distance from the mean: for a square wave this is its amplitude, while a
        // constant gives 0.
        for (const float sample : mixed)
            deviation += std::abs(sample - mean);
        heard.level = static_cast<float>(mean);
        heard.swing = static_cast<float>(deviation / static_cast<double>(mixed.size()));
        return heard;
    }

    Heard Play(float seconds)
    {
        Heard last;
        // Rounds because the quotient of two floats may land just below a whole number, and
        // truncation would then lose a step. The result is the last step alone, not an average
        // over the time.
        for (int i = 0; i < static_cast<int>(std::lround(seconds / step)); ++i)
            last = Step();
        return last;
    }

    bool ChangeScene(int index)
    {
        VaraZirizev::GetSceneChanger()->ChangeScene(index, true);
        // The new index by itself is not enough: the changer and any load must also have finished,
        // or the test would go on in the middle of a change.
        return RunUntil([&] {
            return SceneChanger::CurrentSceneIndex() == index && !VaraZirizev::GetSceneChanger()->isLoading &&
                   VaraZirizev::GetSaveSystem()->loadingGame() == LoadingGame::No;
        });
    }

    bool Save()
    {
        bool saved = false;
        // Subscribed before the save begins, so that its end cannot be missed. The subscription
        // stays in scope while the lambda's reference to saved is in use.
        const Engine::Subscription saving = EventManager::OnFinishSaving.Subscribe([&](auto) { saved = true; });
        SaveSystem::SaveGame(1);
        return RunUntil([&] { return saved; }, 2);
    }

    bool Load()
    {
        bool loaded = false;
        // The event also carries LoadingGame::No, which does not count as a loaded game here.
        const Engine::Subscription loading =
            EventManager::OnAfterChangeScene.Subscribe([&](LoadingGame kind) { loaded = kind != LoadingGame::No; });
        SaveSystem::LoadGame(1);
        return RunUntil([&] { return loaded; }, 5);
    }

    // Null until StartHearing sets it, so Step and Play cannot be used in tests that call just
    // Start.
    Engine::AudioDevice* device = nullptr;
};

} // namespace

TEST_F(MusicChannelTest, ACrossfadeSoundsBothTracksThenTheNew_AndALoadResumesEachWhereItWasLeft)
{
    StartHearing();
    Channel()->Play(1, true);
    const Heard alone = Play(10);
    EXPECT_GT(alone.level, 0.05f);
    EXPECT_LT(alone.swing, 0.005f);
    EXPECT_EQ(Source()->TimeSamples(), 10 * rate);

    EXPECT_FLOAT_EQ(Channel()->Crossfade(2, true, false, 2), 2);
    // One second into a fade of two, both tracks must be audible. The next 1.5 seconds pass its
    // end and leave the square wave alone.
    const Heard both = Play(1);
    EXPECT_GT(both.level, 0.01f);
    EXPECT_GT(both.swing, 0.01f);
    const Heard after = Play(1.5f);
    EXPECT_NEAR(after.level, 0, 0.002f);
    EXPECT_GT(after.swing, 0.05f);
    EXPECT_FALSE(Channel()->IsCrossfading());
    // The point to resume from is where track 1 stood when the crossfade began. What it played
    // while fading out is not counted.
    EXPECT_EQ(Channel()->GetResumePoint(1), 10 * rate);

    ASSERT_TRUE(ChangeScene(1));
    EXPECT_TRUE(Channel()->IsPlaying());
    EXPECT_EQ(Channel()->GetCurrentTrackID(), 2);
    const int savedAt = Source()->TimeSamples();
    EXPECT_GT(savedAt, 0);
    ASSERT_TRUE(Save());
    // Save runs frames without rendering, and with the loopback device the position has not moved.
    EXPECT_EQ(Source()->TimeSamples(), savedAt);

    // Stops the game entirely, so that what follows can come just from the saved game.
    Stop();
    StartHearing();
    ASSERT_TRUE(Load());
    Warnings();
    EXPECT_EQ(Channel()->GetCurrentTrackID(), 2);
    EXPECT_EQ(Source()->Clip(), Engine::Assets::Load<Engine::AudioClip>("sound/square.wav"));
    EXPECT_EQ(Source()->TimeSamples(), savedAt);
    EXPECT_GT(Play(0.5f).swing, 0.05f);

    // The last argument asks to resume the track where it was left. The 80,000 samples were noted
    // before the restart, so the save has to carry the resume points of earlier tracks as well as
    // the current position.
    Channel()->Play(1, true, false, 0, true);
    EXPECT_EQ(Source()->TimeSamples(), 10 * rate);
    const Heard resumed = Play(0.5f);
    EXPECT_GT(resumed.level, 0.05f);
    EXPECT_LT(resumed.swing, 0.005f);
}

TEST_F(MusicChannelTest, PlayingTheHeadAgainChangesNothing_AndTheTrackAskedForLastWinsOverAWaitingOne)
{
    Start();
    // Even without a fade, starting from silence reports a tiny wait of 0.001 and not 0.
    EXPECT_NEAR(Channel()->Play(1, true), 0.001f, 1e-6f);
    RunFor(1);
    const int position = Source()->TimeSamples();
    // Track 1 already heads the queue, so the request is ignored along with its fade of two
    // seconds.
    EXPECT_FLOAT_EQ(Channel()->Play(1, true, false, 2), 0);
    EXPECT_EQ(Source()->TimeSamples(), position);
    EXPECT_FALSE(Channel()->IsFading());

    // Two seconds out and two in make 4. Until the first half is over, track 2 waits in
    // delayAudioID.
    EXPECT_FLOAT_EQ(Channel()->Play(2, true, false, 2), 4);
    EXPECT_EQ(Channel()->delayAudioID, 2);
    EXPECT_FLOAT_EQ(Channel()->Crossfade(3, false, false, 1), 1);
    EXPECT_EQ(Channel()->delayAudioID, -1);
    // Longer than the two seconds after which track 2 would have started, had it still been
    // waiting.
    RunFor(3);
    EXPECT_EQ(Channel()->GetCurrentTrackID(), 3);
    EXPECT_EQ(Source()->Clip(), Engine::Assets::Load<Engine::AudioClip>("sound/short.wav"));
    EXPECT_FLOAT_EQ(Channel()->relativeVolume, 0.5f);
    EXPECT_TRUE(Channel()->IsPlaying());
}

TEST_F(MusicChannelTest, AQueuedTrackTakesOverItsFadeTimeBeforeTheEnd_OrAfterTheEndWithoutOne)
{
    Start();
    Channel()->Play(3, false);
    EXPECT_FLOAT_EQ(Channel()->Play(2, true, true, 2), 0);
    // Track 3 lasts 6 seconds and the queued one fades over 2, so the change is due at 4: not yet
    // at 3.8, but done by 4.2.
    RunFor(3.8f);
    EXPECT_EQ(Channel()->GetCurrentTrackID(), 3);
    RunFor(0.4f);
    EXPECT_EQ(Channel()->GetCurrentTrackID(), 2);

    Channel()->StopAll(0);
    Channel()->Play(3, false);
    Channel()->Play(1, false, true);
    // Without a fade the queued track waits for the real end: at 5.8 seconds track 3 is still the
    // current one.
    RunFor(5.8f);
    EXPECT_EQ(Channel()->GetCurrentTrackID(), 3);
    RunUntil([] { return Channel()->GetCurrentTrackID() == 1; }, 1);
    EXPECT_EQ(Source()->Clip(), Engine::Assets::Load<Engine::AudioClip>("sound/steady.wav"));
    EXPECT_TRUE(Source()->IsPlaying());
}

TEST_F(MusicChannelTest, StoppingKeepsTheQueueToResume_AndResumingWhatCannotBeSaysWhy)
{
    Start();
    EXPECT_FLOAT_EQ(Channel()->StopAll(0), 0);
    // Nothing has been stopped yet, which gives the first of the two warnings expected at the end.
    Channel()->ResumeLastQueue(0, false);
    Channel()->Crossfade(1, true);
    RunFor(1);
    Channel()->Crossfade(2, true, false, 1);
    RunFor(0.5f);
    const int stoppedAt = Source()->TimeSamples();
    // Stopped halfway through a crossfade: both the old and the new track must end, and the new
    // one's position is kept for resuming.
    EXPECT_FLOAT_EQ(Channel()->StopAll(0, true), 0);
    EXPECT_FALSE(Channel()->IsCrossfading());
    EXPECT_FALSE(Source()->IsPlaying());
    EXPECT_EQ(Channel()->GetCurrentTrackID(), -1);
    EXPECT_EQ(Channel()->LastTimeSamples(), stoppedAt);
    EXPECT_EQ(Channel()->GetResumePoint(2), stoppedAt);
    ASSERT_EQ(Channel()->lastQueuedSoundtrack.size(), 1u);

    // A second stop finds nothing playing and must not overwrite the remembered queue with an
    // empty one.
    EXPECT_FLOAT_EQ(Channel()->StopAll(0), 0);
    EXPECT_EQ(Channel()->lastQueuedSoundtrack.size(), 1u);
    EXPECT_FLOAT_EQ(Channel()->ResumeLastQueue(0.5f, false), 0.5f);
    EXPECT_EQ(Channel()->GetCurrentTrackID(), 2);
    EXPECT_EQ(Source()->TimeSamples(), stoppedAt);
    Channel()->ResumeLastQueue(0, true);
    EXPECT_THAT(Warnings(), testing::ElementsAre("Can't resume track - nothing in the queue!",
                                                 "Can't resume last stopped track, as a track is already playing."));
}

TEST_F(MusicChannelTest, SavedQueuesReadBackAsWritten_AndEmptyTextsClearWhatTheAbandonedGameLeft)
{
    Start();
    // The abandoned game leaves a resume point and a stopped queue, so that the load below has
    // something to clear.
    Channel()->Play(1, true);
    RunFor(0.5f);
    Channel()->StopAll(0, true);
    ASSERT_EQ(Channel()->oldSoundtrackSamples.size(), 1u);

    MainData data;
    // Tracks are separated by bars and their fields by colons, beginning with ID, loop, fade time
    // and crossfade: "5:0:2.5:1:0" is track 5, not looping, crossfading over 2.5 seconds.
    data.musicQueueData = "3:1:0:0:0|5:0:2.5:1:0";
    data.oldMusicTimeSamples = "";
    Channel()->LoadMainData(data);
    ASSERT_EQ(Channel()->queuedSoundtrack.size(), 2u);
    const QueuedSoundtrack& second = Channel()->queuedSoundtrack[1];
    EXPECT_EQ(Channel()->queuedSoundtrack[0].trackID, 3);
    EXPECT_TRUE(Channel()->queuedSoundtrack[0].trackLoop);
    EXPECT_EQ(second.trackID, 5);
    EXPECT_FALSE(second.trackLoop);
    EXPECT_FLOAT_EQ(second.fadeTime, 2.5f);
    EXPECT_TRUE(second.isCrossfade);
    EXPECT_TRUE(Channel()->oldSoundtrackSamples.empty());
    EXPECT_TRUE(Channel()->lastQueuedSoundtrack.empty());

    // Damaged entries do not spoil their neighbours: "bad" has no colon and is dropped, "2:x"
    // keeps its ID with position 0, and "7:1" lacks fields and is dropped.
    data.oldMusicTimeSamples = "1:400|bad|2:x";
    data.lastMusicQueueData = "1:1:0.25:1:1.5|7:1";
    Channel()->LoadMainData(data);
    const MainData saved = Channel()->SaveMainData({});
    EXPECT_EQ(saved.musicQueueData, "3:1:0:0:0|5:0:2.5:1:0");
    EXPECT_EQ(saved.lastMusicQueueData, "1:1:0.25:1:1.5");
    EXPECT_EQ(saved.oldMusicTimeSamples, "1:400|2:0");
}

TEST_F(MusicChannelTest, ARestartEndsTheCrossfadesAndTheWaitingTrack)
{
    Start();
    Channel()->Play(1, true);
    RunFor(0.5f);
    Channel()->Crossfade(2, true, false, 3);
    // Without a crossfade of its own, track 3 has to wait, so the restart meets both a running
    // crossfade and a waiting track.
    Channel()->Play(3, true, false, 1);
    ASSERT_TRUE(Channel()->IsCrossfading());
    ASSERT_EQ(Channel()->delayAudioID, 3);
    VaraZirizev::GetEventManager()->Call_OnRestartGame();
    EXPECT_FALSE(Channel()->IsCrossfading());
    EXPECT_EQ(Channel()->delayAudioID, -1);
    EXPECT_TRUE(Channel()->queuedSoundtrack.empty());
    // The channel forgets its crossfade at once, but the objects are looked for after a frame has
    // let them go.
    RunFrame();
    EXPECT_TRUE(Engine::FindObjectsOfType<MusicCrossfade>().empty());
}

TEST_F(MusicChannelTest, InAPauseTheOldTrackOfACrossfadeFadesAwayByTheChannelsStep)
{
    // Adds to the fixture's patch, whose music table is still needed for tracks 1 and 2.
    PatchManager("SettingsManager", R"({"playMusicWhilePaused": true})");
    Start();
    Channel()->Play(1, true);
    RunFor(0.5f);
    GetStateHandler()->SetEnforcePauseMode(true);
    RunFrame();
    ASSERT_TRUE(GetStateHandler()->IsPaused());
    Channel()->Crossfade(2, true, false, 0.5f);
    ASSERT_TRUE(Channel()->IsCrossfading());
    RunFrames(30);
    EXPECT_FALSE(Channel()->IsCrossfading());
    EXPECT_TRUE(Source()->IsPlaying());
}

TEST_F(MusicChannelTest, MusicDropsUnderSpeech)
{
    PatchManager("SpeechManager", R"({"musicDucking": 0.5})");
    WriteContent("sound/voice.wav", TrackFile(1, true));
    StartHearing();
    Channel()->Play(1, true);
    const Heard alone = Play(0.5f);
    const float aloneVolume = Channel()->maxVolume;
    ASSERT_GT(aloneVolume, 0);
    VaraZirizev::GetDialog()->StartDialog({}, "Listen.", false, -1, false, false,
                                          Engine::Assets::Load<Engine::AudioClip>("sound/voice.wav"));
    // Stays within the one-second voice clip, so the music is still held down when it is measured.
    const Heard underSpeech = Play(0.3f);
    EXPECT_FLOAT_EQ(Channel()->maxVolume, aloneVolume * 0.5f);
    EXPECT_NEAR(Source()->volume, aloneVolume * 0.5f, 0.01f);
    // The rendered samples: the steady music at half its level, the voice's square wave over it.
    EXPECT_NEAR(underSpeech.level, alone.level * 0.5f, alone.level * 0.05f);
    // The voice's square wave has a mean of 0, so it shows up here without shifting the level
    // compared above.
    EXPECT_GT(underSpeech.swing, 0.01f);
}

TEST_F(MusicChannelTest, TheAmbienceChannelPlaysItsOwnTableAndSavesIntoItsOwnFields)
{
    PatchManager("SettingsManager", R"({"ambienceStorages": [{"ID": 4, "audioClip": "sound/short.wav"}]})");
    Start();
    const Ref<Ambience> ambience = VaraZirizev::GetAmbience();
    ASSERT_TRUE(ambience);
    EXPECT_EQ(ambience->soundType, SoundType::SFX);
    // Track 1 exists in the music table but not in the ambience one, so the channel must not fall
    // back on the other's clips.
    EXPECT_FLOAT_EQ(ambience->Play(1, true), 0);
    EXPECT_THAT(Warnings(), testing::ElementsAre("Cannot play _Ambience - no AudioClip assigned to track 1!"));
    ambience->Play(4, true, false, 0.5f);
    RunFor(1);
    const MainData saved = GetStateHandler()->SaveMainData({});
    // The third field is 0 although the track was started with a fade of half a second: the fade
    // that began the current track is not written.
    EXPECT_EQ(saved.ambienceQueueData, "4:1:0:0:0");
    EXPECT_GT(saved.ambienceTimeSamples, 0);
    EXPECT_EQ(saved.musicQueueData, "");
}
