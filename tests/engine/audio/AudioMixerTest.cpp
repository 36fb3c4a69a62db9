/*
 * Checks how mixer groups scale what a source plays, how groups and parameters are looked up, and
 * how snapshots blend group volumes. One fixture renders a looping tone through a loopback device
 * and compares peaks, so its results are ratios to a first measurement at full volume. The other
 * needs no sound and reads the volumes of the groups as frames pass. Both write the mixer into the
 * content folder before Start and then load it by path, where a part of it is named after a #.
 */
#include "engine/audio/AudioMixer.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixerSnapshot.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "tests/engine/audio/ToneFile.h"
#include "tests/support/EngineTest.h"

#include <cmath>
#include <filesystem>

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

/// A looping tone through the group "Music" under "Master", heard on a loopback device.
class MixerGroups : public EngineTest
{
protected:
    static constexpr int frequency = 8000;
    /// The device fades a change of gain over this many frames.
    static constexpr int fade = 64;

    void SetUp() override
    {
        std::filesystem::create_directories(ContentFolder() + "/sound");
        // 8000 frames at 8000 Hz make one second, which holds 440 whole periods of the 440 Hz
        // tone, so the loop joins without a jump that could disturb the peak.
        ASSERT_TRUE(WriteToneFile(ContentFolder() + "/sound/tone.wav", wavFormat, frequency, 1, frequency));
        WriteContent("audio/Main.json", R"({"type": "AudioMixer",
            "groups": [{"name": "Master", "volumeParameter": "MasterVolume", "children": [
                {"name": "Music", "volumeParameter": "MusicVolume"}, {"name": "SFX", "volume": -10}]}]})");
        Start();
        AudioSystem::Get().UseDevice(AudioDevice::OpenLoopback(frequency));
        device = AudioSystem::Get().Device();
        ASSERT_TRUE(device);
        mixer = Assets::Load<AudioMixer>("audio/Main.json");
        source = AddJson(R"({"name": "Radio", "components": [{"type": "AudioSource", "clip": "sound/tone.wav",
                             "loop": true, "outputAudioMixerGroup": "audio/Main.json#Music"}]})")
                     ->GetComponent<AudioSource>();
    }

    /// Lets the frame loop apply the settings, then answers the loudest sample of some 800 frames after the fade.
    float Loudness()
    {
        RunFrame();
        std::vector<float> mixed;
        // The frames of the fade are rendered apart and dropped, or a peak from the old gain could
        // be taken for the new one. The 800 frames after it are a tenth of a second, 44 periods of
        // the tone, so a peak is met wherever the clip stands.
        device->Render(fade, mixed);
        mixed.clear();
        device->Render(800, mixed);
        float loudest = 0;
        for (const float sample : mixed)
            loudest = std::max(loudest, std::abs(sample));
        return loudest;
    }

    AudioDevice* device = nullptr;
    Ref<AudioMixer> mixer;
    Ref<AudioSource> source;
};

TEST_F(MixerGroups, AGroupsVolumeAndThoseAboveItScaleTheSound)
{
    ASSERT_TRUE(source->outputAudioMixerGroup);
    EXPECT_EQ(source->outputAudioMixerGroup->Name(), "Music");
    EXPECT_EQ(source->outputAudioMixerGroup->Parent(), mixer->FindGroup("Master"));
    EXPECT_EQ(source->outputAudioMixerGroup->Mixer(), mixer);
    const float full = Loudness();
    // The ratios below divide by this value, so a silent first measurement has to end the test
    // here.
    ASSERT_GT(full, 0.1f);

    // Half the volume, as the framework asks for it.
    ASSERT_TRUE(mixer->SetFloat("MusicVolume", 20 * std::log10(0.5f)));
    // 20 * log10(0.5) is about -6.02 dB, and 10^(-6.02 / 20) gives the factor 0.5 back.
    EXPECT_NEAR(*mixer->GetFloat("MusicVolume"), -6.02f, 0.01f);
    EXPECT_NEAR(Loudness() / full, 0.5f, 0.01f);

    ASSERT_TRUE(mixer->SetFloat("MasterVolume", 20 * std::log10(0.5f)));
    // Gains multiply up the tree: 0.5 for Music times 0.5 for Master leaves 0.25 of the first
    // measurement.
    EXPECT_NEAR(Loudness() / full, 0.25f, 0.01f);

    // Decibels keep within their range; at the bottom of it the group is silent.
    // The group's own call reaches every parameter of its mixer.
    source->outputAudioMixerGroup->SetFloat("MusicVolume", -200);
    EXPECT_FLOAT_EQ(*mixer->GetFloat("MusicVolume"), AudioMixerGroup::silentDecibels);
    // The comparison with 0 is exact: at the lowest volume the samples are zero, not just very
    // quiet.
    EXPECT_EQ(Loudness(), 0);
    EXPECT_TRUE(source->outputAudioMixerGroup->SetFloat("MasterVolume", 0));
    EXPECT_FLOAT_EQ(*mixer->GetFloat("MasterVolume"), 0);

    // Each call with the unknown name fails, yet the three of them leave a single warning.
    EXPECT_FALSE(mixer->SetFloat("Loudness", 0));
    EXPECT_FALSE(mixer->SetFloat("Loudness", 0));
    EXPECT_FALSE(mixer->GetFloat("Loudness"));
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("Main: AudioMixer: no group has the parameter \"Loudness\"")));
}

TEST_F(MixerGroups, GroupsAreFoundByNameOrPathAndAMissingOneIsReported)
{
    EXPECT_EQ(mixer->FindGroup("Master/SFX"), mixer->FindGroup("SFX"));
    // SFX stands at -10 dB and Master at 0, so the gain is 10^(-10 / 20) = 10^-0.5, about 0.316.
    EXPECT_NEAR(mixer->FindGroup("SFX")->Gain(), std::pow(10.f, -0.5f), 1e-5f);

    AddJson(
        R"({"name": "Lost", "components": [{"type": "AudioSource", "outputAudioMixerGroup": "audio/Main.json#Musik"}]})");
    // A group that the file lacks is reported as an error, while an unknown parameter gives only a
    // warning.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("audio/Main.json has no part named \"Musik\"")));
}

/// A mixer with two snapshots, "Quiet" naming only the music and "Loud" both groups.
class MixerSnapshots : public EngineTest
{
protected:
    void SetUp() override
    {
        WriteContent("audio/Main.json", R"({"type": "AudioMixer",
            "groups": [{"name": "Master", "children": [{"name": "Music"}, {"name": "SFX", "volume": -10}]}],
            "snapshots": [{"name": "Quiet", "volumes": [{"group": "Master/Music", "volume": -20}]},
                          {"name": "Loud", "volumes": [{"group": "Music", "volume": 0}, {"group": "SFX", "volume": 0}]}]})");
        Start();
        mixer = Assets::Load<AudioMixer>("audio/Main.json");
        quiet = Assets::Load<AudioMixerSnapshot>("audio/Main.json#Quiet");
        // One snapshot is loaded by path and the other found through the mixer. The blend takes
        // both, so the two ways have to lead to parts of the same mixer.
        loud = mixer->FindSnapshot("Loud");
        ASSERT_TRUE(quiet && loud);
    }

    // The group's volume in decibels as it stands now; the name must be that of a group in the
    // mixer.
    float Volume(std::string_view group) { return mixer->FindGroup(group)->volume; }

    Ref<AudioMixer> mixer;
    Ref<AudioMixerSnapshot> quiet;
    Ref<AudioMixerSnapshot> loud;
};

TEST_F(MixerSnapshots, ABlendGlidesEachGroupToTheWeightedMeanOverItsTime)
{
    const Ref<AudioMixerSnapshot> both[] = {quiet, loud};
    // Weights count by their share of the sum, so 3 and 1 become 3/4 and 1/4. Music ends at -20 *
    // 3/4 + 0 * 1/4 = -15, and SFX at -10 * 3/4 + 0 * 1/4 = -7.5.
    const float weights[] = {3, 1};
    mixer->TransitionToSnapshots(both, weights, 2);
    RunFor(1);
    EXPECT_NEAR(Volume("Music"), -7.5f, 0.2f) << "half way to 3/4 of -20";
    // This runs to 2.5 seconds, past the end of the 2 second blend, so the volumes must rest on
    // their targets and not glide beyond them.
    RunFor(1.5f);
    EXPECT_FLOAT_EQ(Volume("Music"), -15);
    EXPECT_FLOAT_EQ(Volume("SFX"), -7.5f) << "Quiet counts the present -10 for the group it does not name";
    EXPECT_FLOAT_EQ(Volume("Master"), 0);
    EXPECT_FALSE(mixer->IsInTransition());

    loud->TransitionTo(0);
    EXPECT_FLOAT_EQ(Volume("Music"), 0) << "at once";
    EXPECT_FLOAT_EQ(Volume("SFX"), 0);
}

TEST_F(MixerSnapshots, WithoutAWeightAboveZeroNothingChanges)
{
    const Ref<AudioMixerSnapshot> both[] = {quiet, loud};
    // With no weight above zero there are no shares to form, so the call leaves a warning and the
    // volumes as they were, even though a time of 0 would act at once.
    const float weights[] = {0, -1};
    mixer->TransitionToSnapshots(both, weights, 0);
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("no snapshot of this mixer with a weight above 0")));
    EXPECT_FLOAT_EQ(Volume("Music"), 0);
}
