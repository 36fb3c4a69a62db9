/*
 * Runs the animation action through its different engines on one chest and checks the animator,
 * clip and blend shape state that results, along with the time the action takes. SetUp writes the
 * controller, the clip and the scene before starting the game. RunToEnd plays the part of an
 * action list, calling Run again after each wait until the action reports that it has ended. Tests
 * that look at a moment halfway, or at a skip, step the frames themselves.
 */
#include "framework/actions/object/ActionAnim.h"
#include "framework/characters/Shapeable.h"
#include "tests/framework/actions/ActionCalls.h"
#include "tests/support/GameTest.h"

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/BlendShapes.h"
#include "engine/assets/Assets.h"

#include <gmock/gmock.h>

using namespace Ovix;
using Engine::Ref;
using testing::ElementsAre;
using testing::HasSubstr;

namespace
{

/// A chest with an animator of an "idle" state and a one-second "open", a legacy clip player, and a shape group of
/// two keys; none of it a character's.
class AnimAction : public GameTest
{
public:
    void SetUp() override
    {
        GameTest::SetUp();
        // Speed states no type and is used as a float. The layer declares no transitions, so the
        // state changes only when something plays one.
        WriteContent("animators/Chest.json", R"({"type": "AnimatorController",
            "parameters": [{"name": "Open", "type": "Bool"}, {"name": "Speed"}, {"name": "Knock", "type": "Trigger"}],
            "layers": [{"name": "Base", "defaultState": "idle", "states": [{"name": "idle"}, {"name": "open"}]}]})");
        // The curve lifts the object from 0 to 2 within the clip's one second, so its height shows
        // that the clip ran to the end.
        WriteContent("animations/Lid.json", R"({"type": "AnimationClip", "length": 1,
            "curves": [{"field": "position.y", "keys": [[0, 0], [1, 2]]}]})");
        // The legacy player does not start by itself, so movement comes only from the action under
        // test.
        WriteGameScene("Main", R"({"name": "Chest", "components": [
            {"type": "Animator", "controller": "animators/Chest.json"},
            {"type": "Animation", "playAutomatically": false},
            {"type": "BlendShapes", "shapeNames": ["shut", "wide"]},
            {"type": "Shapeable", "shapeGroups": [{"label": "Lid", "ID": 0, "shapeKeys": [
                {"index": 0, "ID": 0}, {"index": 1, "ID": 1}]}]}]})");
        Start();
        Warnings();
        animator = Find<Engine::Animator>("Chest");
    }

    /// Runs the action as a list would until it ends; the seconds it took.
    template <class A>
    float RunToEnd(const std::shared_ptr<A>& action)
    {
        // Run returns the seconds to wait before it is called again. The limit of 5 keeps an
        // action that never ends from hanging the test: the time returned is then far off and the
        // caller's comparison fails.
        float waited = 0;
        float wait = ActionCalls::Run(action);
        while (action->isRunning && waited < 5)
        {
            // A list waits at least a frame.
            const float step = std::max(wait, frameTime);
            RunFor(step);
            waited += step;
            wait = action->Run();
        }
        return waited;
    }

    Ref<Engine::Animator> animator;
};

} // namespace

TEST_F(AnimAction, EachAnimatorEnginePlaysAStateOnTheObjectAndWaitsForItsEnd)
{
    // The three factories share one signature, which lets their addresses stand in one braced list
    // and be called alike.
    for (const auto& make :
         {&ActionAnim::CreateNew_SpritesStandard_PlayCustom, &ActionAnim::CreateNew_SpritesComplex_PlayCustom,
          &ActionAnim::CreateNew_Animator_PlayCustom})
    {
        // Back to idle for each engine, or the "open" left by the previous pass would satisfy the
        // check.
        animator->Play("idle", 0, 0);
        RunFrame();
        const auto action = make(animator, "open", 0, 0, true);
        const float waited = RunToEnd(action);
        EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).shortNameHash,
                  Engine::AnimatorStateInfo::StringToHash("open"))
            << Engine::EnumName(action->animationEngine);
        EXPECT_NEAR(waited, 1, 0.15f) << Engine::EnumName(action->animationEngine);
        EXPECT_EQ(action->Label(), "open");
    }
}

TEST_F(AnimAction, AnAnimatorEngineChangesAParameterOrPullsATrigger)
{
    ActionCalls::Run(ActionAnim::CreateNew_Animator_ChangeParameterValue(animator, "Speed", 2.5f));
    EXPECT_EQ(animator->GetFloat("Speed"), 2.5f);
    // A Bool parameter is given as a number, with 1 for true, and needs its type set by hand on
    // the action.
    const auto open = ActionAnim::CreateNew_SpritesComplex_ChangeParameterValue(animator, "Open", 1);
    open->animatorParameterType = AnimatorParameterType::Bool;
    ActionCalls::Run(open);
    EXPECT_TRUE(animator->GetBool("Open"));
    // No value is passed for a trigger. It can be read back like a Bool because no transition has
    // used it up.
    ActionCalls::Run(ActionAnim::CreateNew_Animator_ChangeParameterValue(animator, "Knock"));
    EXPECT_TRUE(animator->GetBool("Knock")) << "a trigger stands until it is used";
}

TEST_F(AnimAction, TheLegacyEnginePlaysAClipAndWaitsForItOrStopsIt)
{
    const Ref<Engine::Animation> animation = Find<Engine::Animation>("Chest");
    auto play = std::make_shared<ActionAnim>();
    play->animationEngine = AnimationEngine::Legacy;
    play->_anim = animation;
    play->clip = Engine::Assets::Load<Engine::AnimationClip>("animations/Lid.json");
    play->willWait = true;
    EXPECT_NEAR(RunToEnd(play), 1, 0.05f);
    EXPECT_NEAR(animation->GetTransform()->Position().y, 2, 0.05f);
    EXPECT_EQ(play->Label(), "Lid");

    // The same action is reused, now looping and without waiting, so the clip would play on until
    // it is stopped.
    play->willWait = false;
    play->playMode = AnimPlayMode::Loop;
    ActionCalls::Run(play);
    RunFor(0.5f);
    auto stop = std::make_shared<ActionAnim>();
    stop->animationEngine = AnimationEngine::Legacy;
    stop->_anim = animation;
    // The stop action must name the same clip. After only half a second of a loop, the clip cannot
    // have ended by itself.
    stop->clip = play->clip;
    stop->method = AnimMethod::StopCustom;
    ActionCalls::Run(stop);
    EXPECT_FALSE(animation->IsPlaying("Lid"));
}

TEST_F(AnimAction, ABlendShapeGlidesOverItsTimeAndASkipSetsItAtOnce)
{
    const Ref<Shapeable> lid = Find<Shapeable>("Chest");
    const Ref<Engine::BlendShapes> weights = Find<Engine::BlendShapes>("Chest");
    // Shape key 1 goes to weight 100 in one second, and the first Run returns that second as its
    // wait. After half of it the weight is near 50.
    const auto glide = ActionAnim::CreateNew_BlendShape(lid, 1, 100, 1, true);
    EXPECT_FLOAT_EQ(ActionCalls::Run(glide), 1);
    RunFor(0.5f);
    EXPECT_NEAR(weights->GetBlendShapeWeight(1), 50, 5);
    EXPECT_EQ(glide->Run(), 0) << "the second call ends the wait";

    // Starts while the weight is well above 0 and would take two seconds. Skip brings it to 0, and
    // one frame passes before the weight is read.
    const auto back = ActionAnim::CreateNew_BlendShape(lid, 1, 0, 2, true);
    ActionCalls::Run(back);
    back->Skip();
    RunFrame();
    EXPECT_NEAR(weights->GetBlendShapeWeight(1), 0, 0.01f);
    EXPECT_FALSE(back->isRunning);
}

TEST_F(AnimAction, AMissingEngineOrPlayerShapeableIsReported)
{
    // An unknown engine class ends the action with a wait of 0, so a list would carry on at once.
    auto custom = std::make_shared<ActionAnim>();
    custom->animationEngine = AnimationEngine::Custom;
    custom->customClassName = "NoSuchEngine";
    EXPECT_EQ(ActionCalls::Run(custom), 0);
    // No Shapeable is passed, and isPlayer tells the action to look on the player, where none can
    // be found. The two warnings are expected in the order of the two runs.
    auto player = ActionAnim::CreateNew_BlendShape({}, 0, 100);
    player->isPlayer = true;
    EXPECT_EQ(ActionCalls::Run(player), 0);
    EXPECT_THAT(Warnings(), ElementsAre(HasSubstr("Could not create animation engine!"),
                                        HasSubstr("Cannot BlendShape Player since cannot find Shapeable script on "
                                                  "Player.")));
}
