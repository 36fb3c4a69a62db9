#include "engine/audio/AudioDevice.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioVoice.h"
#include "tests/engine/audio/ToneFile.h"
#include "tests/support/EngineTest.h"

#include <filesystem>

using namespace Engine;

/// Voices on a loopback device, which mixes only when asked, at the clips' own rate: positions are exact to the sample.
class AudioDeviceVoices : public EngineTest
{
protected:
    static constexpr int frequency = 8000;

    void SetUp() override
    {
        std::filesystem::create_directories(ContentFolder() + "/sound");
        ASSERT_TRUE(WriteToneFile(ContentFolder() + "/sound/short.wav", wavFormat, frequency, 1, frequency));
        ASSERT_TRUE(WriteToneFile(ContentFolder() + "/sound/long.ogg", oggFormat, frequency, 2, 12 * frequency));
        Start();
        device = AudioDevice::OpenLoopback(frequency);
        ASSERT_TRUE(device);
    }

    void TearDown() override { device.reset(); }

    /// The device fades a voice that stops, pauses or changes its gain over the first mix that follows: this many
    /// frames here.
    static constexpr int fade = 64;

    /// Mixes in steps of a frame of the game, updating the voice between them as the frame loop does; answers the
    /// loudest sample that was heard after the fade, at full scale 1.
    float Render(AudioVoice& voice, int frames, int step = 500)
    {
        std::vector<float> mixed;
        device->Render(fade, mixed);
        for (int done = fade; done < frames; done += step)
        {
            device->Render(std::min(step, frames - done), mixed);
            voice.Update(0);
        }
        float loudest = 0;
        for (std::size_t sample = 2 * fade; sample < mixed.size(); ++sample)
            loudest = std::max(loudest, std::abs(mixed[sample]));
        return loudest;
    }

    std::unique_ptr<AudioDevice> device;
};

TEST_F(AudioDeviceVoices, WholeClipsReportTheSampleTheyReached)
{
    const Ref<AudioClip> clip = Assets::Load<AudioClip>("sound/short.wav");
    ASSERT_FALSE(clip->IsStreamed());
    AudioVoice voice(device.get(), *clip, 1000, {});
    EXPECT_GT(Render(voice, 800), 0.2f);
    EXPECT_EQ(voice.Position(), 1800);

    voice.Seek(100);
    EXPECT_EQ(voice.Position(), 100);
    voice.Apply({.held = true});
    EXPECT_EQ(Render(voice, 400), 0);
    EXPECT_EQ(voice.Position(), 100);

    voice.Apply({.pitch = 2});
    Render(voice, 400);
    EXPECT_EQ(voice.Position(), 900);

    voice.Apply({.gain = 0});
    EXPECT_EQ(Render(voice, 400), 0);

    // A pause and its end between the clip's end and the next frame do not start it over.
    voice.Seek(7900);
    std::vector<float> mixed;
    device->Render(200, mixed);
    voice.Apply({.held = true});
    voice.Apply({});
    EXPECT_FALSE(voice.Update(0));

    // A voice that starts held, as during the listener's pause, keeps its place until it is let go.
    AudioVoice held(device.get(), *clip, 1234, {.held = true});
    EXPECT_EQ(Render(held, 300), 0);
    EXPECT_EQ(held.Position(), 1234);
    held.Apply({});
    EXPECT_GT(Render(held, 300), 0.2f);
    EXPECT_EQ(held.Position(), 1534);
}

TEST_F(AudioDeviceVoices, LongClipsStreamAndLoopWithoutLosingTheirPlace)
{
    const Ref<AudioClip> clip = Assets::Load<AudioClip>("sound/long.ogg");
    ASSERT_TRUE(clip->IsStreamed());
    const std::int64_t samples = clip->Samples();

    AudioVoice voice(device.get(), *clip, samples - 6000, {.loop = true});
    EXPECT_GT(Render(voice, 10000), 0.2f);
    EXPECT_EQ(voice.Position(), 4000);

    voice.Seek(50000);
    EXPECT_EQ(voice.Position(), 50000);
    Render(voice, 1000);
    EXPECT_EQ(voice.Position(), 51000);

    voice.Apply({});
    voice.Seek(samples - 1000);
    Render(voice, 2000);
    EXPECT_FALSE(voice.Update(0));
}

TEST_F(AudioDeviceVoices, VoicesOfOneStreamedClipKeepCursorsOfTheirOwn)
{
    const Ref<AudioClip> clip = Assets::Load<AudioClip>("sound/long.ogg");
    ASSERT_TRUE(clip->IsStreamed());
    AudioVoice early(device.get(), *clip, 0, {});
    AudioVoice late(device.get(), *clip, 70001, {});
    std::vector<float> mixed;
    for (int step = 0; step < 8; ++step)
    {
        device->Render(500, mixed);
        early.Update(0);
        late.Update(0);
    }
    EXPECT_EQ(early.Position(), 4000);
    EXPECT_EQ(late.Position(), 74001);

    late.Seek(12345);
    device->Render(500, mixed);
    early.Update(0);
    late.Update(0);
    EXPECT_EQ(early.Position(), 4500);
    EXPECT_EQ(late.Position(), 12845);
}
