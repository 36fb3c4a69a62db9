/*
 * Builds sound actions through their factories and drives them by hand with Run and Skip, with no
 * action list in between. Run answers with the seconds to wait, and 0 means that the action has
 * finished, so the tests alternate Run with stretches of game time and watch the answer change.
 * The effects are then read from the music channel, the Radio and Echo sounds, the one-shot
 * sources, a mixer group and the logged warnings.
 */
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioMixerSnapshot.h"
#include "engine/audio/AudioSource.h"
#include "framework/actions/sound/ActionFootstepSounds.h"
#include "framework/actions/sound/ActionMixerSnapshot.h"
#include "framework/actions/sound/ActionMusic.h"
#include "framework/actions/sound/ActionSound.h"
#include "framework/actions/sound/ActionSoundShot.h"
#include "framework/actions/sound/ActionVolume.h"
#include "framework/audio/Music.h"
#include "framework/audio/Sound.h"
#include "framework/core/VaraZirizev.h"
#include "tests/framework/audio/WavFile.h"
#include "tests/support/GameTest.h"

using namespace Ovix;

namespace
{

class SoundActions : public GameTest
{
protected:
    void SetUp() override
    {
        // The tests count on these lengths in seconds: a four-second track is still playing after
        // 3 seconds and over after 4.5, and the blip is over after 1.2.
        WriteContent("sound/long.wav", WavFile(4));
        WriteContent("sound/other.wav", WavFile(4));
        WriteContent("sound/blip.wav", WavFile(1));
        PatchManager("SettingsManager", R"({"movementMethod": "None", "musicStorages": [
            {"ID": 0, "audioClip": "sound/long.wav"}, {"ID": 1, "audioClip": "sound/other.wav"}]})");
        Start();
        // Reads out what starting the game logged, so that the last test can compare its warnings
        // as an exact list.
        Warnings();
    }

    static Ref<Engine::AudioClip> Clip(const char* path) { return Engine::Assets::Load<Engine::AudioClip>(path); }

    Ref<Sound> AddSound()
    {
        // Neither source plays on awake, so a test hears nothing that it did not start. Echo hangs
        // below Radio to give a stop that affects children something to reach.
        AddJson(R"({"name": "Radio", "components": [{"type": "AudioSource", "clip": "sound/long.wav",
                  "playOnAwake": false}, {"type": "Sound"}],
                  "children": [{"name": "Echo", "components": [{"type": "AudioSource", "clip": "sound/blip.wav",
                  "playOnAwake": false}, {"type": "Sound"}]}]})");
        RunFrame();
        return Find<Sound>("Radio");
    }

    template <class A>
    static std::shared_ptr<A> Ready(std::shared_ptr<A> action)
    {
        // The tests call Run directly, so AssignValues has to be called here beforehand.
        action->AssignValues(nullptr);
        return action;
    }
};

} // namespace

TEST_F(SoundActions, PlayMusicWaitsForATrackThatEnds_NotForOneThatLoops)
{
    auto looping = Ready(ActionMusic::CreateNew_Play(0, true));
    // A looping track has no end to wait for, so Run gives 0 even when asked to wait for
    // completion.
    looping->willWaitComplete = true;
    EXPECT_EQ(looping->Run(), 0);
    EXPECT_EQ(VaraZirizev::GetMusic()->GetCurrentTrackID(), 0);

    auto once = Ready(ActionMusic::CreateNew_Play(1, false, false, 0, true));
    once->willWaitComplete = true;
    // The length is not returned up front: Run keeps asking for another pause until the track has
    // ended, somewhere between 3 and 4.5 seconds in.
    EXPECT_EQ(once->Run(), Action::defaultPauseTime);
    RunFor(3);
    EXPECT_EQ(once->Run(), Action::defaultPauseTime);
    RunFor(1.5f);
    EXPECT_EQ(once->Run(), 0);
    EXPECT_FALSE(once->isRunning);
}

TEST_F(SoundActions, MusicActionsWaitTheirTransition_AndASkipMakesItAtOnce)
{
    Ready(ActionMusic::CreateNew_Play(0, true))->Run();
    auto fade = Ready(ActionMusic::CreateNew_Play(1, true, false, 1.5f, false, true));
    // Without a crossfade the old track fades out before the new one fades in, so a transition of
    // 1.5 seconds takes 1.5 + 1.5 = 3.
    EXPECT_FLOAT_EQ(fade->Run(), 3);
    // No time has passed, yet the second Run ends the action: it relies on its caller to have
    // waited.
    EXPECT_FLOAT_EQ(fade->Run(), 0);

    auto crossfade = Ready(ActionMusic::CreateNew_Play(0, true, false, 2, true, true));
    // Skip comes with no Run before it, so it has to make the whole change itself and leave no
    // crossfade behind.
    crossfade->Skip();
    EXPECT_FALSE(VaraZirizev::GetMusic()->IsCrossfading());
    EXPECT_EQ(VaraZirizev::GetMusic()->GetAudioSource()->Clip(), Clip("sound/long.wav"));

    auto stop = Ready(ActionMusic::CreateNew_Stop(1, true));
    EXPECT_FLOAT_EQ(stop->Run(), 1);
    stop->Run();
    RunFor(1.2f);
    EXPECT_FALSE(VaraZirizev::GetMusic()->IsPlaying());
    auto resume = Ready(ActionMusic::CreateNew_ResumeLastTrack(0, true));
    EXPECT_EQ(resume->Run(), 0);
    EXPECT_EQ(VaraZirizev::GetMusic()->GetCurrentTrackID(), 0);
}

TEST_F(SoundActions, PlayingWithIgnoreIfPlayingReplacesOnlyAnotherClip)
{
    const Ref<Sound> radio = AddSound();
    radio->Play(Clip("sound/long.wav"), true);
    RunFor(1);
    const int position = radio->GetAudioSource()->TimeSamples();

    auto same = Ready(ActionSound::CreateNew_Play(radio, Clip("sound/long.wav"), 0, true, true));
    same->Run();
    // No frame runs between the two readings, so an untouched clip stands at exactly the same
    // sample, while a restart would put it back to 0.
    EXPECT_EQ(radio->GetAudioSource()->TimeSamples(), position);

    auto other = Ready(ActionSound::CreateNew_Play(radio, Clip("sound/other.wav"), 0, true, true));
    other->Run();
    EXPECT_TRUE(radio->IsPlaying(Clip("sound/other.wav")));
}

TEST_F(SoundActions, AFadeOutOfNoTimeStopsAtOnce_AndAStopReachesTheChildren)
{
    const Ref<Sound> radio = AddSound();
    const Ref<Sound> echo = Find<Sound>("Echo");
    radio->Play(true);
    echo->Play(true);
    RunFrame();

    auto fadeOut = Ready(ActionSound::CreateNew_Stop(radio, 0, true));
    // Turns the stop into a fade-out of 0 seconds, which must silence the sound within Run, since
    // no frame follows before the check.
    fadeOut->soundAction = SoundAction::FadeOut;
    EXPECT_EQ(fadeOut->Run(), 0);
    EXPECT_FALSE(radio->IsPlaying());

    radio->Play(true);
    auto stop = Ready(ActionSound::CreateNew_Stop(radio));
    // Echo was started as a loop and cannot run out by itself.
    stop->affectChildren = true;
    EXPECT_EQ(stop->Run(), 0);
    EXPECT_FALSE(radio->IsPlaying());
    EXPECT_FALSE(echo->IsPlaying());
}

TEST_F(SoundActions, APlayedSoundIsWaitedForUntilItEnds)
{
    const Ref<Sound> radio = AddSound();
    auto play = Ready(ActionSound::CreateNew_Play(radio, Clip("sound/blip.wav"), 0, false, false, true));
    EXPECT_EQ(play->Run(), Action::defaultPauseTime);
    RunFor(0.5f);
    EXPECT_EQ(play->Run(), Action::defaultPauseTime);
    RunFor(0.7f);
    EXPECT_EQ(play->Run(), 0);
}

TEST_F(SoundActions, AOneShotWaitsItsLength_AndASkipStopsItAndItsObjectGoes)
{
    auto shot = Ready(ActionSoundShot::CreateNew(Clip("sound/blip.wav"), {}, true));
    // A one-shot gives its clip's length as the wait, whereas a played Sound answers with the
    // default pause and is polled.
    EXPECT_FLOAT_EQ(shot->Run(), 1);
    // Counts just the sources flagged as one-shots, leaving out those of the music channel and of
    // scene objects.
    const auto playing = [] {
        int count = 0;
        for (const Ref<Engine::AudioSource>& source : Engine::FindObjectsOfType<Engine::AudioSource>())
            count += source->IsClipAtPoint() ? 1 : 0;
        return count;
    };
    RunFrame();
    EXPECT_EQ(playing(), 1);
    shot->Skip();
    // The source's object need not vanish within Skip itself, so frames run before the count.
    RunFrames(2);
    EXPECT_EQ(playing(), 0);

    Ready(ActionSoundShot::CreateNew(Clip("sound/blip.wav")))->Run();
    RunFor(1.2f);
    EXPECT_EQ(playing(), 0) << "a one-shot that has ended goes by itself";
}

TEST_F(SoundActions, AVolumeChangeWaitsItsTime_AndASkipAppliesItAtOnce)
{
    const Ref<Sound> radio = AddSound();
    auto glide = Ready(ActionVolume::CreateNew(radio, 0.25f, 2, true));
    EXPECT_FLOAT_EQ(glide->Run(), 2);
    RunFor(1);
    // The volume moves linearly from 1: after one of two seconds it is 1 - 0.75 / 2 = 0.625. The
    // tolerance allows for whole frames.
    EXPECT_NEAR(radio->relativeVolume, 0.625f, 0.02f);
    glide->Skip();
    EXPECT_FLOAT_EQ(radio->relativeVolume, 0.25f);
}

TEST_F(SoundActions, AMixOfThreeSnapshotsMovesThemAllAtOnce_AndAMissingOneIsNamed)
{
    WriteContent("audio/Main.json", R"({"type": "AudioMixer",
        "groups": [{"name": "Master", "children": [{"name": "Music"}]}],
        "snapshots": [{"name": "A", "volumes": [{"group": "Music", "volume": -30}]},
                      {"name": "B", "volumes": [{"group": "Music", "volume": -10}]},
                      {"name": "C", "volumes": [{"group": "Music", "volume": 0}]}]})");
    const Ref<Engine::AudioMixer> mixer = Engine::Assets::Load<Engine::AudioMixer>("audio/Main.json");
    ASSERT_TRUE(mixer);
    // Equal weights must blend to the mean, (-30 - 10 + 0) / 3, about -13.33. Applying the
    // snapshots one after another would leave the last one's 0 instead.
    auto mix = ActionMixerSnapshot::CreateNew_Mix(
        {{mixer->FindSnapshot("A"), 1}, {mixer->FindSnapshot("B"), 1}, {mixer->FindSnapshot("C"), 1}}, mixer, 1, true);
    EXPECT_FLOAT_EQ(mix->Run(), 1);
    RunFor(1.2f);
    EXPECT_NEAR(mixer->FindGroup("Music")->volume, -40.f / 3, 0.01f);

    auto none = ActionMixerSnapshot::CreateNew_Single({});
    EXPECT_EQ(none->Run(), 0);
    auto footsteps = Ready(ActionFootstepSounds::CreateNew({}, FootstepSoundType::Run, {}));
    footsteps->Run();
    // ElementsAre fixes both the order and the number: one warning from each of the two actions
    // above and none from the mix.
    EXPECT_THAT(Warnings(), testing::ElementsAre(testing::HasSubstr("No Audio Mixer Snapshot assigned."),
                                                 testing::HasSubstr("No FootstepSounds component set.")));
}
