/*
 * Checks the facing of a marker in a 2D game, and when, with which clip and how loudly a walking
 * character's footsteps sound. SetUp writes the settings and three silent clips, which
 * StartWalker's scene then loads. StartWalker also subscribes to the footstep event, whose handler
 * adds the clip's name to a list. The footstep tests change the hero's state, run time forward,
 * and compare that list with the steps expected so far.
 */
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/audio/Sound.h"
#include "framework/characters/Char.h"
#include "framework/characters/FootstepSounds.h"
#include "framework/characters/Marker.h"
#include "framework/core/EventManager.h"
#include "tests/support/GameTest.h"

#include <fmt/format.h>

using namespace Ovix;
using Engine::Ref;
using Engine::Vector3;

namespace
{

/// A tenth of a second of silence, 16-bit mono at 8 kHz.
std::string SilentWave()
{
    // 800 samples at 8000 a second last 0.1 seconds, and take 1600 bytes at two bytes each.
    constexpr std::uint32_t samples = 800;
    std::string bytes;
    // WAV numbers are stored with the lowest byte first, whatever the machine's own order: 8000,
    // which is 0x1F40, goes out as 40 1F.
    const auto put = [&](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i)
            bytes += static_cast<char>((value >> (8 * i)) & 0xff);
    };
    bytes += "RIFF";
    // The RIFF size leaves out its own first 8 bytes. The rest of the header is 4 + 24 + 8 = 36
    // bytes, and with 1600 of samples the size is 1636.
    put(36 + samples * 2, 4);
    bytes += "WAVEfmt ";
    // The format block is 16 bytes long: PCM, one channel, 8000 samples a second, 8000 * 2 = 16000
    // bytes a second, 2 bytes for a sample, 16 bits. A change of rate or sample width has to be
    // carried through to the derived numbers.
    put(16, 4);
    put(1, 2);
    put(1, 2);
    put(8000, 4);
    put(16000, 4);
    put(2, 2);
    put(16, 2);
    bytes += "data";
    put(samples * 2, 4);
    bytes.append(samples * 2, '\0');
    return bytes;
}

class MarkersAndFootsteps : public GameTest
{
public:
    void SetUp() override
    {
        PatchManager("SettingsManager", R"({"cameraPerspective": "TwoD", "movingTurning": "Engine2D"})");
        for (const char* name : {"sound/step1.wav", "sound/step2.wav", "sound/run.wav"})
            WriteContent(name, SilentWave());
    }

    /// A walker whose footsteps come by themselves, telling which clips play.
    void StartWalker(std::string_view footstepFields)
    {
        // The extra fields go inside the FootstepSounds object after its last field, so they must
        // begin with a comma. They may repeat a field, as one test does with footstepPlayMethod,
        // and the later value counts. They may also close the object and open another, which the
        // closing brace here then ends.
        WriteGameScene("Main", fmt::format(R"({{"name": "Hero", "components": [{{"type": "Char"}},)"
                                           R"({{"type": "AudioSource", "playOnAwake": false}},)"
                                           R"({{"type": "FootstepSounds", "footstepPlayMethod": "Automatically",)"
                                           R"( "footstepSounds": ["sound/step1.wav", "sound/step2.wav"]{}}}]}})",
                                           footstepFields));
        Start();
        hero = Find<Char>("Hero");
        // The handler compares with the hero, so the hero is looked up first. The event comes once
        // the sound has started, which is why the source is already playing.
        stepping = EventManager::OnPlayFootstepSound.Subscribe([this](Ref<Char> character, Ref<FootstepSounds>,
                                                                      bool walking, Ref<Engine::AudioSource> source,
                                                                      Ref<Engine::AudioClip> clip) {
            EXPECT_EQ(character, hero);
            EXPECT_TRUE(source->IsPlaying());
            steps.push_back(fmt::format("{}{}", clip->Name(), walking ? "" : " (run)"));
        });
    }

    Ref<Char> hero;
    std::vector<std::string> steps;
    // Declared last and so destroyed first, before the hero and the list that the handler uses.
    Engine::Subscription stepping;
};

} // namespace

TEST_F(MarkersAndFootsteps, AMarkerInTwoDFacesByItsZRotationAndIsNotDrawn)
{
    WriteGameScene("Main", R"({"name": "Spot", "position": [3, 1], "rotation": [0, 0, -90],
                               "components": [{"type": "SpriteRenderer"}, {"type": "Marker"}]})");
    Start();
    const Ref<Marker> spot = Find<Marker>("Spot");
    EXPECT_FALSE(Find<Engine::SpriteRenderer>("Spot")->Enabled());
    EXPECT_THAT(spot->Position(), IsNear(Vector3(3, 1, 0)));
    // The z angle of -90 is read back as 270, and its negative is -270. That is the same heading
    // as 90 degrees clockwise from up, which points along +x.
    EXPECT_NEAR(spot->ForwardAngle(), -270, 1e-3f) << "minus the z angle, 270";
    EXPECT_THAT(spot->ForwardDirection(), IsNear(Vector3(1, 0, 0)));
}

TEST_F(MarkersAndFootsteps, WalkingStepsAlternateAtTheWalkRateAfterHalfAStride)
{
    StartWalker({});
    hero->charState = CharState::Move;
    RunFor(0.2f);
    // The half stride ends between 0.2 and 0.3 seconds, so the two checks close in on the first
    // step from both sides.
    EXPECT_TRUE(steps.empty());
    RunFor(0.1f);
    ASSERT_EQ(steps.size(), 1u) << "the first after half the walk separation";
    RunFor(1.0f);
    // With the first step near 0.25 seconds and a full stride near 0.5, the others come near 0.75
    // and 1.25, within the 1.3 run so far. The start is step2, as if step1 had just been played.
    EXPECT_THAT(steps, testing::ElementsAre("step2", "step1", "step2")) << "two clips take turns";

    hero->charState = CharState::Idle;
    RunFor(1);
    EXPECT_EQ(steps.size(), 3u);
    steps.clear();
    hero->charState = CharState::Move;
    RunFor(0.2f);
    // Had the timer kept its progress from before the stop, a step could have come within these
    // 0.2 seconds.
    EXPECT_TRUE(steps.empty()) << "a walker that stopped starts again with half a stride";
    RunFor(0.1f);
    EXPECT_EQ(steps.size(), 1u);
}

TEST_F(MarkersAndFootsteps, ARunnerStepsAtTheRunRate_WithItsRunClipsWhenItHasThem)
{
    StartWalker({});
    hero->charState = CharState::Move;
    hero->isRunning = true;
    RunFor(1.35f);
    // Five steps a quarter second apart need at most 1.25 seconds, which leaves 0.1 for the
    // rounding.
    EXPECT_EQ(steps.size(), 5u) << "every quarter second, rounded up to whole frames";
    EXPECT_EQ(steps.front(), "step2 (run)");

    Find<FootstepSounds>("Hero")->runSounds = {Engine::Assets::Load<Engine::AudioClip>("sound/run.wav")};
    steps.clear();
    RunFor(0.25f);
    EXPECT_THAT(steps, testing::ElementsAre("run (run)"));
}

TEST_F(MarkersAndFootsteps, AnAnimationStepNeedsAMovingCharacterUnlessTheCheckIsOff)
{
    StartWalker(R"(, "footstepPlayMethod": "ViaAnimationEvents")");
    const Ref<FootstepSounds> footsteps = Find<FootstepSounds>("Hero");
    footsteps->PlayFootstep();
    EXPECT_TRUE(steps.empty()) << "standing still";
    RunFor(1);
    hero->charState = CharState::Move;
    // A second of walking would bring two steps if the timer ran, near 0.25 and 0.75.
    RunFor(1);
    EXPECT_TRUE(steps.empty()) << "no timer when animations call the steps";

    footsteps->PlayFootstep();
    // The count is read without running a frame, so the event is raised inside PlayFootstep.
    EXPECT_EQ(steps.size(), 1u);
    hero->charState = CharState::Idle;
    footsteps->doMovementCheck = false;
    footsteps->PlayFootstep();
    EXPECT_EQ(steps.size(), 2u);
}

TEST_F(MarkersAndFootsteps, ThroughASoundTheVarianceScalesItsRelativeVolume)
{
    // The text closes the FootstepSounds object and opens a Sound on the same hero, the one that
    // soundToPlayFrom names.
    StartWalker(R"(, "soundToPlayFrom": "Hero", "volumeVariance": 0.5, "pitchVariance": 0.1}, {"type": "Sound",
                    "relativeVolume": 0.8)");
    const Ref<Sound> sound = Find<Sound>("Hero");
    hero->charState = CharState::Move;
    // The variance changes from step to step, so the checks are ranges: 0.8 * 0.5 = 0.4 up to 0.8
    // for the volume. Four steps also show that the scaling starts from the waking volume each
    // time; if it built up, the volume could sink to 0.8 * 0.5^4 = 0.05.
    for (int step = 1; step <= 4; ++step)
    {
        RunUntil([&] { return static_cast<int>(steps.size()) == step; });
        EXPECT_TRUE(sound->IsPlaying());
        EXPECT_GE(sound->relativeVolume, 0.8f * 0.5f);
        EXPECT_LE(sound->relativeVolume, 0.8f) << "never above the volume it woke with";
        const float pitch = sound->GetAudioSource()->pitch;
        EXPECT_TRUE(pitch >= 0.9f && pitch <= 1.1f) << pitch;
    }
}
