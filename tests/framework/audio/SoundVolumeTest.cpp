/*
 * Drives sounds through frames of a running game and compares their levels, fades, saved state and
 * survival with worked values. Two levels matter throughout: maxVolume, the target that is
 * recomputed at once, and the source's volume, which follows it through smoothing and fades. SetUp
 * only prepares managers and clips, so each test starts the game itself, directly or through
 * StartWithSound. Tests that loop over cases stop the game at the end of each round and start
 * afresh.
 */
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "framework/audio/Music.h"
#include "framework/audio/Sound.h"
#include "framework/core/EventManager.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/Dialog.h"
#include "framework/save/Options.h"
#include "framework/save/OptionsData.h"
#include "framework/save/remember/SoundData.h"
#include "tests/framework/audio/WavFile.h"
#include "tests/support/GameTest.h"

#include <fmt/format.h>

using namespace Ovix;
using testing::ElementsAre;
using testing::FloatNear;

namespace
{

constexpr float tolerance = 1e-4f;

class SoundTest : public GameTest
{
protected:
    void SetUp() override
    {
        PatchManager("SettingsManager", R"({"movementMethod": "None"})");
        PatchManager("SpeechManager", R"({"sfxDucking": 0.5, "musicDucking": 0.25})");
        WriteContent("sound/loop.wav", WavFile(4));
        WriteContent("sound/voice.wav", WavFile(1));
    }

    /// Starts the game with options of the given volumes, and one sound "Effect" on its clip.
    Ref<Sound> StartWithSound(std::string_view soundFields = {}, float sfx = 0.9f, float music = 0.6f, float speech = 1)
    {
        Start();
        // The options are replaced before the sound is added, so the first level the sound works
        // out already rests on the volumes given.
        auto options = std::make_shared<OptionsData>();
        options->sfxVolume = sfx;
        options->musicVolume = music;
        options->speechVolume = speech;
        VaraZirizev::GetOptions()->optionsData = options;
        std::string sound = R"({"type": "Sound")";
        // The separator is added only when there are fields, so an empty argument still gives
        // valid JSON. Callers pass the fields without a leading comma.
        if (!soundFields.empty())
            sound += ", " + std::string(soundFields);
        sound += "}";
        AddJson(R"({"name": "Effect", "components": [{"type": "AudioSource", "clip": "sound/loop.wav",
                  "playOnAwake": false, "loop": true}, )" +
                sound + "]}");
        RunFrame();
        return Find<Sound>("Effect");
    }

    // Hands the voice clip over with the line, so that the line has audio; the volume test asserts
    // this before it reads any level under speech.
    std::shared_ptr<Speech> Narrate()
    {
        return VaraZirizev::GetDialog()->StartDialog({}, "Listen.", false, -1, false, false,
                                                     Engine::Assets::Load<Engine::AudioClip>("sound/voice.wav"));
    }
};

} // namespace

TEST_F(SoundTest, TheVolumeIsRelativeTimesOptionTimesDucking_ReachedThroughTheSmoothing)
{
    struct Case
    {
        const char* fields;
        Ovix::VolumeControl control;
        float alone;
        float underSpeech;
    };
    // Worked levels: SFX alone is 0.5 * 0.9 = 0.45, and ducked by 0.5 it is 0.225. Speech is 0.5 *
    // 0.8 = 0.4 and is not ducked. Other takes its own otherVolume instead of an option, 0.5 * 0.2
    // = 0.1, and is not ducked either. With mixer groups the option is left out of the product, so
    // SFX stays at 0.5 and ducks to 0.25.
    const Case cases[] = {
        {R"("soundType": "SFX", "relativeVolume": 0.5)", VolumeControl::AudioSources, 0.45f, 0.225f},
        {R"("soundType": "Music", "relativeVolume": 0.5)", VolumeControl::AudioSources, 0.3f, 0.225f},
        {R"("soundType": "Speech", "relativeVolume": 0.5)", VolumeControl::AudioSources, 0.4f, 0.4f},
        {R"("soundType": "Other", "relativeVolume": 0.5, "otherVolume": 0.2)", VolumeControl::AudioSources, 0.1f, 0.1f},
        {R"("soundType": "SFX", "relativeVolume": 0.5)", VolumeControl::AudioMixerGroups, 0.5f, 0.25f},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.fields);
        const Ref<Sound> sound = StartWithSound(each.fields, 0.9f, 0.6f, 0.8f);
        // This must come before Play, because maxVolume is checked right after it with no frame in
        // between.
        GetSettings()->volumeControl = each.control;
        sound->Play(true);
        EXPECT_THAT(sound->maxVolume, FloatNear(each.alone, tolerance));
        // Enough frames for the smoothing to close in on the target to within the tolerance.
        RunFrames(120);
        EXPECT_THAT(sound->GetAudioSource()->volume, FloatNear(each.alone, tolerance));

        const std::shared_ptr<Speech> line = Narrate();
        ASSERT_TRUE(line && line->hasAudio);
        EXPECT_THAT(sound->maxVolume, FloatNear(each.underSpeech, tolerance)) << "speech recomputes every volume";
        // Rows whose two levels are equal have no glide to observe. For the first SFX row the
        // volume after one frame must lie between 0.235 and 0.44: it has left 0.45 but not yet
        // reached 0.225.
        if (each.underSpeech != each.alone)
        {
            RunFrame();
            const float afterOneFrame = sound->GetAudioSource()->volume;
            EXPECT_LT(std::min(each.alone, each.underSpeech) + 0.01f, afterOneFrame) << "the volume glides";
            EXPECT_LT(afterOneFrame, std::max(each.alone, each.underSpeech) - 0.01f);
        }
        RunFrames(30);
        EXPECT_THAT(sound->GetAudioSource()->volume, FloatNear(each.underSpeech, tolerance));

        // No second Play is needed: once the line has left the list, maxVolume is back at its
        // value from before the speech.
        RunUntil([&] { return VaraZirizev::GetDialog()->speechList.empty(); });
        EXPECT_THAT(sound->maxVolume, FloatNear(each.alone, tolerance)) << "the line's end lifts the ducking";
        Stop();
    }
}

TEST_F(SoundTest, ASoundStartsAtItsOwnLevel_NotAtFullVolume)
{
    // The second argument is the SFX option, so the level is 0.5 * 0 = 0. The smoothed value and
    // the source have to begin there too; a start at full volume would be heard while it glided
    // down.
    const Ref<Sound> sound = StartWithSound(R"("relativeVolume": 0.5)", 0);
    EXPECT_EQ(sound->maxVolume, 0);
    EXPECT_EQ(sound->smoothVolume, 0);
    EXPECT_EQ(sound->GetAudioSource()->volume, 0);
}

TEST_F(SoundTest, FadesAndGlidesFollowTheSteppedClock)
{
    struct Case
    {
        const char* name;
        std::function<void(Sound&)> begin;
        /// The source's volume halfway through, and after the end (where it still plays), as a share of the sound's
        /// level.
        float halfway;
        float atEnd;
        bool playsAtEnd;
    };
    const Case cases[] = {
        {"fade in", [](Sound& s) { s.FadeIn(1, true); }, 0.5f, 1, true},
        {"fade out", [](Sound& s) { s.FadeOut(1); }, 0.5f, 0, false},
        {"relative glide to 0", [](Sound& s) { s.ChangeRelativeVolume(0, 1); }, 0.5f, 0, true},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        // A smoothing speed of 0 lets the source's volume show the fade itself, and an SFX option
        // of 1 makes the sound's level 1, so the shares in the table can be compared with the
        // volume directly.
        const Ref<Sound> sound = StartWithSound(R"("smoothUpdateSpeed": 0)", 1);
        sound->Play(true);
        RunFrame();
        each.begin(*sound);
        RunFor(0.5f);
        const Ref<Engine::AudioSource> source = sound->GetAudioSource();
        EXPECT_NEAR(source->volume, each.halfway, 0.05f);
        // Together with the first half second this makes 1.1 seconds, safely past the end of each
        // one-second change.
        RunFor(0.6f);
        EXPECT_EQ(source->IsPlaying(), each.playsAtEnd);
        if (each.playsAtEnd)
        {
            EXPECT_NEAR(source->volume, each.atEnd, tolerance);
        }
        EXPECT_FALSE(sound->IsFading());
        Stop();
    }
}

TEST_F(SoundTest, AFadeWhoseTimeLandsOnZeroEnds)
{
    // The fade lasts exactly one frame's delta, so a single update brings its remaining time to
    // zero, neither above nor below. The update is called directly to keep other frame work out of
    // the first checks. Fading out comes first and leaves the source stopped for the fade in.
    const Ref<Sound> sound = StartWithSound({}, 1);
    for (const bool fadingOut : {true, false})
    {
        SCOPED_TRACE(fadingOut ? "out" : "in");
        if (fadingOut)
        {
            sound->Play(true);
            sound->FadeOut(Engine::Time::DeltaTime());
        }
        else
            sound->FadeIn(Engine::Time::DeltaTime(), true);
        sound->_Update();
        EXPECT_FALSE(sound->IsFading());
        EXPECT_EQ(sound->GetAudioSource()->IsPlaying(), !fadingOut);
        if (!fadingOut)
        {
            EXPECT_EQ(sound->GetAudioSource()->volume, 1);
        }
        RunFrame();
        EXPECT_EQ(sound->GetAudioSource()->IsPlaying(), !fadingOut) << "and stays so";
    }
}

TEST_F(SoundTest, AnInstantOrSilentFadeOutStopsAtOnceAndSaysSoWithNoFadeTime)
{
    const Ref<Sound> sound = StartWithSound();
    std::vector<float> stops;
    const Subscription subscription = EventManager::OnStopSound.Subscribe(
        [&](Ref<Sound>, Ref<Engine::AudioSource>, Ref<Engine::AudioClip>, float fade) { stops.push_back(fade); });

    // The reported times follow the calls: FadeOut(0) stops at once and reports 0, FadeOut(2) on
    // the now silent source has nothing to fade and reports 0 as well, and FadeOut(2) on a playing
    // source reports 2.
    sound->Play(true);
    sound->FadeOut(0);
    EXPECT_FALSE(sound->GetAudioSource()->IsPlaying());
    sound->FadeOut(2);
    EXPECT_FALSE(sound->IsFading()) << "a silent source does not fade";
    sound->Play(true);
    sound->FadeOut(2);
    EXPECT_THAT(stops, ElementsAre(0, 0, 2));

    // The two-second fade is still running here. Had EndOld begun a new one, originalFadeTime
    // would have been replaced.
    sound->EndOld(SoundType::SFX, {});
    EXPECT_EQ(sound->originalFadeTime, 2) << "a sound that fades out already is left alone";
}

TEST_F(SoundTest, APausedGameHoldsItsSoundsWhichStillCountAsPlaying)
{
    const Ref<Sound> sound = StartWithSound();
    sound->Play(true);
    RunFor(0.5f);
    GetStateHandler()->SetEnforcePauseMode(true);
    RunFor(0.5f);
    // The sound itself is asked, not its AudioSource, so a record taken during a pause still says
    // that the sound plays.
    EXPECT_TRUE(sound->IsPlaying());
    EXPECT_TRUE(sound->GetSaveData({}).isPlaying);
}

TEST_F(SoundTest, ASavedSoundComesBackAtItsPlaceWithItsFadeRunning)
{
    const Ref<Sound> sound = StartWithSound(R"("smoothUpdateSpeed": 0)", 1);
    sound->Play(true);
    RunFor(1);
    sound->FadeOut(2);
    RunFor(0.5f);
    // The sound has played for 1.5 seconds, which at 8000 frames a second is about sample 12000.
    // The bound of 11200 leaves a tenth of a second for frame steps, and the four-second clip has
    // not looped yet.
    const SoundData saved = sound->GetSaveData({});
    EXPECT_TRUE(saved.isPlaying);
    EXPECT_FALSE(saved.clipID.empty());
    EXPECT_GT(saved.samplePoint, 8000 * 1.4);

    // Stopping first makes sure that the play state and the position checked below come from the
    // record.
    sound->Stop();
    sound->LoadData(saved);
    EXPECT_TRUE(sound->GetAudioSource()->IsPlaying());
    EXPECT_EQ(sound->GetAudioSource()->TimeSamples(), saved.samplePoint);
    // Half a second of the two-second fade ran before saving and half a second runs here, so 1 of
    // 2 seconds is gone and the volume is 0.5. A fade begun anew would stand at 0.75.
    RunFor(0.5f);
    EXPECT_NEAR(sound->GetAudioSource()->volume, 0.5f, 0.05f) << "the fade went on from where it was saved";
}

TEST_F(SoundTest, AtSceneStartOneSoundOfAConstantIDIsKept_APlayingOneFirst)
{
    struct Case
    {
        const char* name;
        bool firstPlays;
        bool secondPlays;
        const char* kept;
    };
    const Case cases[] = {
        {"neither plays: the first registered, which came first", false, false, "First"},
        {"the second plays", false, true, "Second"},
        {"both play", true, true, "First"},
    };
    const auto sound = [](const char* name, bool plays) {
        return fmt::format(R"({{"name": "{}", "components": [{{"type": "ConstantID", "constantID": 7}},
            {{"type": "AudioSource", "clip": "sound/loop.wav", "playOnAwake": {}}}, {{"type": "Sound"}}]}})",
                           name, plays);
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        // Three sounds share constant ID 7. The two at the top level compete for it, while the one
        // below the Player must outlast every case.
        WriteGameScene("Main", sound("First", each.firstPlays) + ", " + sound("Second", each.secondPlays) +
                                   R"(, {"name": "Hero", "components": [{"type": "Player"}], "children": [
                {"name": "Steps", "components": [{"type": "ConstantID", "constantID": 7},
                 {"type": "AudioSource", "playOnAwake": false}, {"type": "Sound"}]}]})");
        Start();
        RunFrame();
        const std::string other = std::string(each.kept) == "First" ? "Second" : "First";
        EXPECT_TRUE(GameObject::Find(each.kept));
        EXPECT_FALSE(GameObject::Find(other));
        EXPECT_TRUE(Find("Hero/Steps")) << "a player's sounds take no part";
        Stop();
    }
}

TEST_F(SoundTest, BeforeASceneChangeOnlyASilentSurvivingSoundThatIsNoMusicGoes)
{
    Start();
    // Each object departs from the deletable case in one respect: Quiet is silent and survives
    // scene changes, Busy does so but plays, Local is silent but lacks the flag, and the music has
    // the flag but is a Music.
    AddJson(R"({"name": "Quiet", "components": [{"type": "AudioSource", "playOnAwake": false},
              {"type": "Sound", "surviveSceneChange": true}]})");
    AddJson(R"({"name": "Busy", "components": [{"type": "AudioSource", "clip": "sound/loop.wav"},
              {"type": "Sound", "surviveSceneChange": true}]})");
    AddJson(R"({"name": "Local", "components": [{"type": "AudioSource", "playOnAwake": false}, {"type": "Sound"}]})");
    const Ref<Music> music = GetStateHandler()->GetMusicEngine();
    music->surviveSceneChange = true;
    RunFrame();

    for (const char* name : {"Quiet", "Busy", "Local"})
        Find<Sound>(name)->TryDestroy();
    music->TryDestroy();
    // ElementsAre allows exactly one message, so it also shows that none of the other three
    // reported a deletion.
    EXPECT_THAT(TakeInfos(), ElementsAre(testing::StartsWith(
                                 "Deleting Sound object 'Quiet' as it is not currently playing any sound.")));
    EXPECT_FALSE(GameObject::Find("Quiet"));
    EXPECT_TRUE(Find("Busy"));
    EXPECT_TRUE(Find("Local"));
    EXPECT_TRUE(music);
}
