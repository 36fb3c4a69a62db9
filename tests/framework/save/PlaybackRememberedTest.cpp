/*
 * Saves and reloads the playback state of an animator and the clip lists of footstep sounds. The
 * fixture writes clips, a controller and a scene to content, starts the game and keeps references
 * to the two components on the door. The tests compare the delimited strings inside the records as
 * well as the restored state, so a change to the separators or the order of values shows up here.
 * Damaged values and keys that find nothing are loaded too.
 */
#include "framework/characters/FootstepSounds.h"
#include "framework/save/Serializer.h"
#include "framework/save/remember/AnimatorData.h"
#include "framework/save/remember/FootstepSoundData.h"
#include "framework/save/remember/RememberAnimator.h"
#include "framework/save/remember/RememberFootstepSounds.h"
#include "tests/support/GameTest.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"

#include <gmock/gmock.h>

using namespace Ovix;
using Engine::Ref;

namespace
{

class PlaybackRemembered : public GameTest
{
public:
    // Both references are empty until StartWithAnimator has run, so a test using them has to call
    // it first. The footstep test builds its own scene and leaves them alone.
    Ref<Engine::Animator> animator;
    Ref<RememberAnimator> remember;

    // Writes the content before Start, which loads the scene that refers to it. The layers are
    // named L0, L1 and so on and have the same three states: idle without a clip, walk with a
    // looping clip and open with one that plays once. Both clips last 1 second, so a normalised
    // time equals seconds played.
    void StartWithAnimator(int layers)
    {
        WriteContent("animations/Walk.json", R"({"type": "AnimationClip", "wrapMode": "Loop", "length": 1,
            "curves": [{"field": "position.y", "keys": [[0, 0], [1, 0]]}]})");
        WriteContent("animations/Open.json", R"({"type": "AnimationClip", "length": 1,
            "curves": [{"field": "position.y", "keys": [[0, 0], [1, 0]]}]})");
        std::string layerList;
        for (int i = 0; i < layers; ++i)
            layerList += std::string(i ? ", " : "") + R"({"name": "L)" + std::to_string(i) +
                         R"(", "states": [{"name": "idle"}, {"name": "walk", "clip": "animations/Walk.json"},
                                          {"name": "open", "clip": "animations/Open.json"}]})";
        WriteContent("animators/Door.json", R"({"type": "AnimatorController",
            "parameters": [{"name": "Open", "type": "Bool"}, {"name": "Count", "type": "Int"}, {"name": "Speed"},
                           {"name": "Knock", "type": "Trigger"}], "layers": [)" +
                                                layerList + "]}");
        WriteGameScene("Main", R"({"name": "Door", "components": [
            {"type": "Animator", "controller": "animators/Door.json"},
            {"type": "RememberAnimator", "constantID": 40}]})");
        Start();
        Warnings();
        animator = Find<Engine::Animator>("Door");
        remember = Find<RememberAnimator>("Door");
    }

    static AnimatorData Read(const std::string& text) { return *Serializer::LoadScriptData<AnimatorData>(text); }
};

TEST_F(PlaybackRemembered, AnAnimatorKeepsItsParametersLayerWeightsAndStates)
{
    StartWithAnimator(3);
    animator->SetBool("Open", true);
    animator->SetInteger("Count", 7);
    animator->SetFloat("Speed", 0.5f);
    animator->SetLayerWeight(2, 0.25f);
    // Both states start at 2.25 lengths. The looping walk is saved as the fraction within its
    // loop, about 0.25, while open, which does not loop, is saved as finished, 1. The frame that
    // follows moves walk on a little, so just the prefix 0.2 is compared.
    animator->Play("walk", 0, 2.25f);
    animator->Play("open", 1, 2.25f);
    RunFrame();

    const std::string saved = remember->SaveData();
    const AnimatorData data = Read(saved);
    // The values follow the order of the controller's parameters, Open, Count, Speed, Knock, and
    // each ends with a bar. A Bool is written as 1 or 0, and the trigger that was not set as 0.
    EXPECT_EQ(data.parameterData, "1|7|0.5|0|");
    // Weights begin at layer 1: the first value is layer 1, left at its weight of 1, and the
    // second is layer 2. Layer 0 is not written.
    EXPECT_EQ(data.layerWeightData, "1|0.25|");
    const std::vector<std::string_view> states = Engine::Text::Split(data.stateData, '|');
    // Three states give four pieces, because the bar after the last one leaves an empty piece at
    // the end.
    ASSERT_EQ(states.size(), 4u);
    EXPECT_THAT(std::string(states[0]),
                testing::StartsWith(std::to_string(Engine::AnimatorStateInfo::StringToHash("walk")) + ",0.2"));
    EXPECT_EQ(std::string(states[1]), std::to_string(Engine::AnimatorStateInfo::StringToHash("open")) + ",1");

    animator->SetBool("Open", false);
    animator->SetInteger("Count", 0);
    animator->SetLayerWeight(2, 1);
    animator->Play("idle", 0, 0);
    remember->LoadData(saved);
    // A frame of zero length lets the animator take up the loaded state without moving its time
    // on, so walk is still close to 0.25.
    RunFrame(0);
    EXPECT_TRUE(animator->GetBool("Open"));
    EXPECT_EQ(animator->GetInteger("Count"), 7);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(2), 0.25f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("walk"));
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f, 0.05f);
}

TEST_F(PlaybackRemembered, AOneLayerAnimatorWritesNoWeightsAndSkipsWhatDoesNotParse)
{
    StartWithAnimator(1);
    animator->SetInteger("Count", 3);
    const AnimatorData data = Read(remember->SaveData());
    EXPECT_EQ(data.layerWeightData, "");

    AnimatorData damaged = data;
    // The first value is good and turns Open on. The x in Count's place is no number, so Count
    // stays 3, and the empty third value must not shift the ones after it or stop the load.
    damaged.parameterData = "1|x||0|";
    // A one-layer animator has no layer that a weight could belong to, so 0.5 must not end up on
    // layer 0, whose weight is still 1 below.
    damaged.layerWeightData = "0.5|";
    damaged.stateData = "nonsense|";
    remember->LoadData(Serializer::SaveScriptData(damaged));
    EXPECT_TRUE(animator->GetBool("Open"));
    EXPECT_EQ(animator->GetInteger("Count"), 3);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(0), 1);
}

TEST_F(PlaybackRemembered, FootstepsKeepTheirClipsByKeyAndDropKeysThatFindNothing)
{
    WriteGameScene("Main", R"({"name": "Hero", "components": [{"type": "FootstepSounds"},
        {"type": "RememberFootstepSounds", "constantID": 41}]})");
    Start();
    Warnings();
    const Ref<FootstepSounds> sounds = Find<FootstepSounds>("Hero");
    const Ref<RememberFootstepSounds> remember = Find<RememberFootstepSounds>("Hero");
    // Two empty clips are saved as two empty keys with one bar between them, while an empty list
    // gives an empty text. Here the bar separates entries and does not end them, unlike in the
    // animator's record.
    sounds->footstepSounds = {Ref<Engine::AudioClip>(), Ref<Engine::AudioClip>()};
    FootstepSoundData data = *Serializer::LoadScriptData<FootstepSoundData>(remember->SaveData());
    EXPECT_EQ(data.walkSounds, "|");
    EXPECT_EQ(data.runSounds, "");

    data.walkSounds = "AudioClipMissing|AudioClipGone";
    remember->LoadData(Serializer::SaveScriptData(data));
    // Keys that find no clip are dropped and leave no empty entries behind, so the two clips set
    // above are replaced by an empty list.
    EXPECT_TRUE(sounds->footstepSounds.empty());
    EXPECT_TRUE(sounds->runSounds.empty());
}

} // namespace
