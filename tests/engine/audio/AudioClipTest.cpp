/*
 * Checks that clips report the length, rate and channels of their files and deliver the samples,
 * and that a damaged file ends as a silent clip. Each test writes its files, calls Start and then
 * loads them through Assets. Loading does not decode, so a broken file loads without an error, and
 * the error comes only once its content is needed.
 */
#include "engine/audio/AudioClip.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "tests/engine/audio/ToneFile.h"
#include "tests/support/EngineTest.h"

#include <filesystem>

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

class AudioClips : public EngineTest
{
protected:
    // The folder is created first because writing the file does not get that far without it. A
    // failed ASSERT leaves only this method, not the test that called it.
    void WriteTone(const std::string& path, int format, int frequency, int channels, long frames)
    {
        std::filesystem::create_directories(std::filesystem::path(ContentFolder() + "/" + path).parent_path());
        ASSERT_TRUE(WriteToneFile(ContentFolder() + "/" + path, format, frequency, channels, frames)) << path;
    }
};

TEST_F(AudioClips, WavAndOggDecodeWithTheirLengthRateAndChannels)
{
    struct Case
    {
        const char* path;
        int format;
        int frequency;
        int channels;
        long frames;
    };
    // The lengths come out as 12000 / 8000 = 1.5 seconds and 44100 / 22050 = 2 seconds.
    const Case cases[] = {
        {"sound/mono.wav", wavFormat, 8000, 1, 12000},
        {"sound/stereo.ogg", oggFormat, 22050, 2, 44100},
    };
    for (const Case& each : cases)
        WriteTone(each.path, each.format, each.frequency, each.channels, each.frames);
    Start();

    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.path);
        const Ref<AudioClip> clip = Assets::Load<AudioClip>(each.path);
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->Frequency(), each.frequency);
        EXPECT_EQ(clip->Channels(), each.channels);
        EXPECT_EQ(clip->Samples(), each.frames);
        EXPECT_FLOAT_EQ(clip->Length(), static_cast<float>(each.frames) / each.frequency);

        const std::vector<std::int16_t>& pcm = clip->Pcm();
        // Samples counts frames, while the PCM data has an entry for each channel: 44100 stereo
        // frames give 88200 entries.
        ASSERT_EQ(pcm.size(), static_cast<std::size_t>(each.frames * each.channels));
        // The tone peaks at half of full scale; a lossy codec comes near it.
        const auto loudest = *std::max_element(pcm.begin(), pcm.end());
        // Half of full scale is about 16384 in 16 bits, which lies between the two bounds.
        EXPECT_GT(loudest, 14000);
        EXPECT_LT(loudest, 18000);
    }
}

TEST_F(AudioClips, ListingAndLoadingReadNothingOfTheFile)
{
    WriteTone("sound/tone.wav", wavFormat, 8000, 1, 800);
    WriteContent("sound/broken.wav", "RIFF....WAVEjunk");
    Start();

    EXPECT_THAT(Assets::List<AudioClip>("sound"), ElementsAre("sound/broken.wav", "sound/tone.wav"));
    EXPECT_TRUE(Assets::Load<AudioClip>("sound/broken.wav"));
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(AudioClips, ADamagedFileGivesOneErrorNamingItAndASilentClip)
{
    WriteContent("sound/broken.ogg", "OggS but nothing that follows makes sense");
    Start();
    const Ref<AudioClip> clip = Assets::Load<AudioClip>("sound/broken.ogg");
    ASSERT_TRUE(clip);

    EXPECT_EQ(clip->Length(), 0);
    EXPECT_EQ(clip->Samples(), 0);
    EXPECT_TRUE(clip->Pcm().empty());
    const Ref<AudioSource> source = Add<AudioSource>("Speaker");
    source->SetClip(clip);
    source->Play();
    source->PlayOneShot(clip);
    RunFrame();

    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->TimeSamples(), 0);
    // The clip was measured, read and played twice, yet exactly one error is accepted, so the
    // failure must not be reported again at each use.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("sound/broken.ogg")));
}
