/*
 * Checks the playback of audio sources while no device is open, so that positions follow the
 * frames alone and can be compared as exact sample counts. The fixture writes two mono tones,
 * starts the engine and gives one source the longer clip. The tests then alternate calls on a
 * source with frames of a fixed length and read its position and state. A small component calls
 * Play from inside an update, to show how a start in the middle of a frame counts.
 */
#include "engine/audio/AudioSource.h"
#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"
#include "tests/engine/audio/ToneFile.h"
#include "tests/support/EngineTest.h"

#include <filesystem>

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

/// Plays the source on its object in its first update.
class PlaysInUpdate : public Component
{
public:
    void Update() override
    {
        // Play is called once only, so that later frames measure the clip's progress and not
        // another start.
        if (!played)
            GetComponent<AudioSource>()->Play();
        played = true;
    }

    static void Describe(TypeBuilder<PlaysInUpdate>&) {}

private:
    bool played = false;
};
ENGINE_REGISTER(PlaysInUpdate);

/// Without a device sources keep time by the frame clock. Frames of a quarter second at 8000 Hz move a clip on by
/// exactly 2000 samples.
class AudioSources : public EngineTest
{
protected:
    static constexpr float frame = 0.25f;
    static constexpr int perFrame = 2000;

    void SetUp() override
    {
        std::filesystem::create_directories(ContentFolder() + "/sound");
        // The tone lasts 8000 samples, which is four test frames, and the blip 2000, which is one.
        ASSERT_TRUE(WriteToneFile(ContentFolder() + "/sound/tone.wav", wavFormat, 8000, 1, 8000));
        ASSERT_TRUE(WriteToneFile(ContentFolder() + "/sound/blip.wav", wavFormat, 8000, 1, 2000));
        Start();
        tone = Assets::Load<AudioClip>("sound/tone.wav");
        blip = Assets::Load<AudioClip>("sound/blip.wav");
        source = Add<AudioSource>("Speaker");
        source->SetClip(tone);
    }

    // Adds a source that loops the tone, so it cannot run out however many frames a test lets
    // pass.
    Ref<AudioSource> AddPlaying(std::string name)
    {
        const Ref<AudioSource> added = Add<AudioSource>(std::move(name));
        added->SetClip(tone);
        added->loop = true;
        added->Play();
        return added;
    }

    Ref<AudioClip> tone;
    Ref<AudioClip> blip;
    Ref<AudioSource> source;
};

TEST_F(AudioSources, KeepTimeByTheFrameClockWithoutADevice)
{
    EXPECT_FALSE(Audio::HasDevice());
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->TimeSamples(), 0);

    RunFrame(frame);
    EXPECT_EQ(source->TimeSamples(), perFrame);
    RunFrame(frame);
    EXPECT_EQ(source->TimeSamples(), 2 * perFrame);
    EXPECT_FLOAT_EQ(source->Time(), 0.5f);
}

TEST_F(AudioSources, AClipStartedDuringAFrameMovesOnFromTheNext)
{
    // Play comes from within the first frame here, so that frame's quarter second does not count:
    // the position is 0 after it and 2000 after the next.
    source->GetGameObject()->AddComponent<PlaysInUpdate>();
    RunFrame(frame);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->TimeSamples(), 0);
    RunFrame(frame);
    EXPECT_EQ(source->TimeSamples(), perFrame);
}

TEST_F(AudioSources, StopAtTheirEndOrWrapWhenLooping)
{
    struct Case
    {
        bool loop;
        int frames;
        bool playing;
        int samples;
    };
    // The tone is four frames long. Three frames bring it to 6000 and it still plays; the fourth
    // reaches 8000, which stops it and rewinds it to 0. When looping, five frames give 10000 -
    // 8000 = 2000.
    for (const Case& each :
         {Case{false, 3, true, 3 * perFrame}, Case{false, 4, false, 0}, Case{true, 5, true, perFrame}})
    {
        SCOPED_TRACE(testing::Message() << "loop " << each.loop << ", frames " << each.frames);
        source->loop = each.loop;
        // Stop rewinds the source, so that no case starts from the position the one before it
        // left.
        source->Stop();
        source->Play();
        for (int count = 0; count < each.frames; ++count)
            RunFrame(frame);
        EXPECT_EQ(source->IsPlaying(), each.playing);
        EXPECT_EQ(source->TimeSamples(), each.samples);
    }
}

TEST_F(AudioSources, FollowPitchAndUnscaledTime)
{
    source->loop = true;
    source->pitch = 2;
    // With a scale of 0 game time stands still, yet the source moves on, as it goes by unscaled
    // time. Pitch multiplies the step: 2 * 2000 = 4000 in the first frame, then 0.5 * 2000 = 1000
    // more.
    Time::SetScale(0);
    source->Play();
    RunFrame(frame);
    EXPECT_EQ(source->TimeSamples(), 2 * perFrame);

    source->pitch = 0.5f;
    RunFrame(frame);
    EXPECT_EQ(source->TimeSamples(), 2 * perFrame + perFrame / 2);
}

TEST_F(AudioSources, PauseHoldsThePositionAndStopRewinds)
{
    source->Play();
    RunFrame(frame);
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    // The time of these two frames is lost to the clip and not made up later: it holds 2000 now
    // and stands at 4000 one frame after UnPause.
    RunFrame(frame);
    RunFrame(frame);
    EXPECT_EQ(source->TimeSamples(), perFrame);

    source->UnPause();
    EXPECT_TRUE(source->IsPlaying());
    RunFrame(frame);
    EXPECT_EQ(source->TimeSamples(), 2 * perFrame);

    // Play goes on from a pause too.
    source->Pause();
    source->Play();
    RunFrame(frame);
    EXPECT_EQ(source->TimeSamples(), 3 * perFrame);

    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->TimeSamples(), 0);
}

TEST_F(AudioSources, TheListenersPauseHoldsAllButThoseThatIgnoreIt)
{
    const Ref<AudioSource> music = AddPlaying("Music");
    music->ignoreListenerPause = true;
    const Ref<AudioSource> effect = AddPlaying("Effect");
    RunFrame(frame);

    Audio::SetPause(true);
    EXPECT_TRUE(Audio::IsPaused());
    EXPECT_TRUE(music->IsPlaying());
    // IsPlaying answers false for a source that the listener's pause holds, though the source
    // itself was neither paused nor stopped. It turns true again as soon as the pause ends.
    EXPECT_FALSE(effect->IsPlaying());
    RunFrame(frame);
    EXPECT_EQ(music->TimeSamples(), 2 * perFrame);
    EXPECT_EQ(effect->TimeSamples(), perFrame);

    // A source started during the pause waits for its end.
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    RunFrame(frame);

    Audio::SetPause(false);
    EXPECT_TRUE(effect->IsPlaying());
    RunFrame(frame);
    // The effect goes on from the 2000 it held, while the source whose Play came during the pause
    // has only now had its first frame.
    EXPECT_EQ(effect->TimeSamples(), 2 * perFrame);
    EXPECT_EQ(source->TimeSamples(), perFrame);
}

TEST_F(AudioSources, PositionsAreExactToTheSample)
{
    // A position set before Play is where playback begins; Play does not rewind it.
    source->SetTimeSamples(1234);
    EXPECT_EQ(source->TimeSamples(), 1234);
    source->Play();
    EXPECT_EQ(source->TimeSamples(), 1234);
    RunFrame(frame);
    EXPECT_EQ(source->TimeSamples(), 1234 + perFrame);

    // Setting the position while playing acts at once, and the next frame counts from there: 7 +
    // 2000 = 2007.
    source->SetTimeSamples(7);
    EXPECT_EQ(source->TimeSamples(), 7);
    RunFrame(frame);
    EXPECT_EQ(source->TimeSamples(), 7 + perFrame);

    source->SetTime(0.5f);
    EXPECT_EQ(source->TimeSamples(), 4000);
    EXPECT_FLOAT_EQ(source->Time(), 0.5f);

    // The tone's samples run from 0 to 7999, so 9000 is held to the last of them, with a warning
    // that names the position asked for.
    source->SetTimeSamples(9000);
    EXPECT_EQ(source->TimeSamples(), 7999);
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("9000")));
}

TEST_F(AudioSources, OneShotsPlayOverTheClipWithoutReplacingOrStoppingIt)
{
    source->loop = true;
    source->Play();
    RunFrame(frame);

    source->PlayOneShot(blip, 0.5f);
    source->PlayOneShot(blip);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->Clip(), tone);
    EXPECT_EQ(source->TimeSamples(), perFrame);
    // The blips are one frame long, so both run out within these two frames. Their end must not
    // stop the looping tone, which goes on to 3 * 2000 = 6000.
    RunFrame(frame);
    RunFrame(frame);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->TimeSamples(), 3 * perFrame);

    // A source without a clip of its own plays one-shots too, and the clip it then gets starts at its beginning.
    const Ref<AudioSource> bare = Add<AudioSource>("Bare");
    bare->PlayOneShot(blip);
    RunFrame(frame);
    // The source has already spent a frame on the one-shot, and none of that time may show in the
    // position of the clip it gets now.
    bare->SetClip(tone);
    EXPECT_FALSE(bare->IsPlaying());
    EXPECT_EQ(bare->TimeSamples(), 0);
}

TEST_F(AudioSources, ChangingTheClipStopsTheOldOne)
{
    source->Play();
    RunFrame(frame);
    // The tone stands at 2000 here, which is the whole length of the blip, so the old position
    // would make no sense in the new clip and goes back to 0.
    source->SetClip(blip);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->TimeSamples(), 0);
}

TEST_F(AudioSources, SourcesFromContentPlayWhenEnabled)
{
    // The scene has to be in the content folder before the engine starts, so the run is ended and
    // begun again. The fixture's source and clips belong to the earlier run and are not used from
    // here on.
    Stop();
    WriteScene("Main", R"({"name": "Radio", "components": [
        {"type": "AudioSource", "clip": "sound/tone.wav", "loop": true, "pitch": 0.5}]})");
    Start();
    const Ref<AudioSource> playing = Find<AudioSource>("Radio");
    ASSERT_TRUE(playing);
    EXPECT_EQ(playing->Clip(), Assets::Load<AudioClip>("sound/tone.wav"));
    EXPECT_TRUE(playing->IsPlaying());
    RunFrame(frame);
    // No one called Play: being enabled started the source. At a pitch of 0.5 one frame is 1000
    // samples.
    EXPECT_EQ(playing->TimeSamples(), perFrame / 2);

    playing->SetEnabled(false);
    EXPECT_FALSE(playing->IsPlaying());
    // Disabling ends the playback rather than pausing it, so enabling starts the clip from 0 and
    // not from 1000.
    playing->SetEnabled(true);
    EXPECT_TRUE(playing->IsPlaying());
    EXPECT_EQ(playing->TimeSamples(), 0);
}
