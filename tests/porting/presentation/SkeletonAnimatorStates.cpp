/*
 * Tests an animator state behaviour that plays skeletal animations on track 0 as the animator
 * changes state. Two figures use the same controller file, so whatever one of them plays must show
 * on its own skeleton and leave the other's alone. The test checks the default state on both, then
 * sends one figure to a state with its own speed and mix, and on to a state without a matching
 * animation, running frames before it reads the track again.
 */
#include "tests/support/EngineTest.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/skeleton/SkeletonAnimation.h"

#include <gmock/gmock.h>

namespace Kestrum
{
namespace
{

/// Two figures that share one controller: "walk" names a skeletal animation by its state, "lost" one that the
/// skeleton lacks, and "run" plays the walk by name at twice the speed with a set transition.
class SkeletonAnimatorStates : public EngineTest
{
protected:
    // The files are written before the figures are added, because the figures' JSON refers to the
    // skeleton and the controller by path.
    void SetUp() override
    {
        WriteContent("characters/Figure.json", R"({"type": "SkeletonData", "bones": [{"name": "root"}],
            "animations": [{"name": "walk", "duration": 1}, {"name": "idle", "duration": 1}]})");
        WriteContent("animations/walk.json", R"({"type": "AnimationClip", "length": 1, "wrapMode": "Loop"})");
        WriteContent("animators/Figure.json", R"({"type": "AnimatorController",
            "parameters": [{"name": "state", "type": "Int"}],
            "layers": [{"name": "Base", "states": [
              {"name": "walk", "clip": "animations/walk.json",
               "behaviours": [{"type": "SkeletonAnimatorStateBehavior", "Loop": true}]},
              {"name": "lost", "behaviours": [{"type": "SkeletonAnimatorStateBehavior"}]},
              {"name": "run", "behaviours": [{"type": "SkeletonAnimatorStateBehavior", "AnimationName": "walk",
                                              "Speed": 2, "TransitionTime": 0.5}]}]}]})");
        Start();
        for (const char* name : {"One", "Two"})
            AddJson(std::string(R"({"name": ")") + name + R"(", "components": [
                {"type": "SkeletonAnimation", "skeletonData": "characters/Figure.json"},
                {"type": "Animator", "controller": "animators/Figure.json"}]})");
    }

    // Gives null when nothing is on the track, which the last check of the test relies on.
    static std::shared_ptr<Engine::TrackEntry> Track0(const Engine::Ref<Engine::GameObject>& figure)
    {
        return figure->GetComponent<Engine::SkeletonAnimation>()->GetAnimationState().GetCurrent(0);
    }
};

TEST_F(SkeletonAnimatorStates, EachAnimatorDrivesItsOwnSkeletonFromTheDefaultState)
{
    RunFrame();
    EXPECT_THAT(TakeInfos(),
                testing::Contains(testing::HasSubstr("SkeletonAnimatorStateBehavior[] OnStateMachineEnter")));
    RunFrame();
    for (const char* name : {"One", "Two"})
    {
        const std::shared_ptr<Engine::TrackEntry> entry = Track0(Find(name));
        ASSERT_TRUE(entry) << name;
        EXPECT_EQ(entry->AnimationName(), "walk");
        EXPECT_TRUE(entry->loop);
    }

    const Engine::Ref<Engine::Animator> one = Find<Engine::Animator>("One");
    one->Play("run");
    RunFrame();
    // The states "walk" and "run" play the same animation, so the entry's speed and mix duration,
    // 2 and 0.5 from the controller, are what tell them apart.
    const std::shared_ptr<Engine::TrackEntry> run = Track0(Find("One"));
    EXPECT_FLOAT_EQ(run->timeScale, 2);
    EXPECT_FLOAT_EQ(run->mixDuration, 0.5f);
    EXPECT_FLOAT_EQ(Track0(Find("Two"))->timeScale, 1) << "the other figure's skeleton is its own";

    one->Play("lost");
    RunFrame();
    // After one frame the track may be clear already or still hold the empty animation that
    // replaces the walk, so both are accepted. A frame later it has to be clear.
    EXPECT_TRUE(!Track0(Find("One")) || Track0(Find("One"))->IsEmptyAnimation());
    RunFrame();
    EXPECT_FALSE(Track0(Find("One")));
}

} // namespace
} // namespace Kestrum
