/*
 * Drives tweens from cutscene lists through OvixTweenAnimation and checks the tweened values, the
 * length of the waits and the warnings. RunBeside builds a stage with a tween component and a list
 * side by side, looks both up and starts the list; Act writes the JSON of one action for it. The
 * tests then step time, mostly with FramesToEnd, and read the value or the tween. The last two
 * tests build their own stages for other tween components and use only the list and the frame
 * count.
 */
#include "engine/render/Light2D.h"
#include "engine/tween/TweenPlayer.h"
#include "framework/actionlists/Cutscene.h"
#include "porting/actions/OvixTweenAnimation.h"
#include "tests/porting/presentation/ValueTweenAnimation.h"
#include "tests/support/GameTest.h"

#include <fmt/format.h>

using namespace Kestrum;
using Engine::Ref;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace
{

class TweenAction : public GameTest
{
protected:
    // The game runs before any test body, so each stage is added to a live scene.
    TweenAction() { Start(); }

    /// "Glow", with a tween component of `fields`, beside a list of the given actions, which it starts.
    void RunBeside(std::string_view fields, std::string_view actions, std::string_view stage = "Stage")
    {
        // `fields` gets its leading comma here and must not bring one. A test that builds several
        // stages gives each its own name, because the lookups below go by path.
        AddJson(fmt::format(R"({{"name": "{}", "children": [
            {{"name": "Glow", "components": [{{"type": "ValueTweenAnimation", "_easeType": "Linear", "_id": "glow",
                                               "_duration": 1{}{}}}]}},
            {{"name": "List", "components": [{{"type": "Cutscene", "actions": {}}}]}}]}})",
                            stage, fields.empty() ? "" : ", ", fields, actions));
        // Both members are overwritten on each call; a test that still needs an earlier component
        // must copy it first.
        glow = Find<ValueTweenAnimation>(std::string(stage) + "/Glow");
        list = Find<Ovix::Cutscene>(std::string(stage) + "/List");
        list->Interact();
    }

    /// The action on the component of "Glow" by the porting layer's kind.
    static std::string Act(std::string_view action, bool wait, std::string_view id = "glow")
    {
        // The default ID is the one RunBeside gives the component; another ID makes the action
        // miss it.
        return fmt::format(R"({{"type": "OvixTweenAnimation", "_animationType": "KestrumTweenAnimation",
                                "_action": "{}", "_ksAnimation": "Glow", "_animationID": "{}", "willWait": {}}})",
                           action, id, wait);
    }

    /// Frames until the list ends.
    int FramesToEnd(int limit = 600)
    {
        // A result equal to `limit` means that the list was still running when the count gave up.
        int frames = 0;
        while (list->AreActionsRunning() && frames < limit)
        {
            RunFrame();
            ++frames;
        }
        return frames;
    }

    Ref<ValueTweenAnimation> glow;
    Ref<Ovix::Cutscene> list;
};

TEST_F(TweenAction, ARestartAndABackwardsPlayThatWaitEndAfterTwoSecondsAtTheFirstValue)
{
    // Without auto-kill the tween outlives its first run, so the second action still has something
    // to play backwards.
    RunBeside(R"("_autoKill": false, "_autoPlay": false)",
              "[" + Act("Restart", true) + "," + Act("PlayBackward", true) + "]");
    RunFor(1.05f);
    // The way up takes one second, so at most 0.05 seconds of the way back have passed: a value of
    // about 9.5 or more.
    EXPECT_NEAR(glow->value, 10, 0.5f);
    EXPECT_TRUE(list->AreActionsRunning());
    const int rest = FramesToEnd();
    EXPECT_NEAR(1.05f + rest * frameTime, 2, 0.1f);
    EXPECT_FALSE(list->AreActionsRunning());
    EXPECT_EQ(glow->value, 0);
}

TEST_F(TweenAction, PlayingForwardAfterABackwardsPlayRunsToTheEnd)
{
    RunBeside(R"("_autoKill": false)", "[" + Act("PlayBackward", true) + "," + Act("PlayForward", true) + "]");
    RunFor(0.5f);
    const int rest = FramesToEnd();
    // Staying below the limit shows that the list really ended, and did not just exhaust the
    // count.
    EXPECT_LT(rest, 600);
    EXPECT_EQ(glow->value, 10);
}

TEST_F(TweenAction, AWaitEndsWhenTheTweenIsGone_AndNeverForAnEndlessOne)
{
    RunBeside("", "[" + Act("Restart", true) + "]");
    EXPECT_LT(FramesToEnd(), 90) << "an auto-killed tween ends the wait once it is gone";
    EXPECT_FALSE(glow->GetTween());

    RunBeside(R"("_loops": -1)", "[" + Act("Restart", true) + "]", "Endless");
    // Five seconds are five rounds of the one-second tween, and the wait still holds; only Kill
    // releases it.
    RunFor(5);
    EXPECT_TRUE(list->AreActionsRunning());
    glow->Kill();
    EXPECT_LE(FramesToEnd(), 2);
}

TEST_F(TweenAction, AnIdWithNoTweenEndsTheWaitAtTheNextCheck)
{
    RunBeside("", "[" + Act("PlayForward", true, "other") + "]");
    EXPECT_LE(FramesToEnd(), 2);
    // An ID that matches nothing passes silently, whereas an empty one warns.
    EXPECT_THAT(Warnings(), IsEmpty());
}

TEST_F(TweenAction, StopRewindsAnEndlessTweenAndCompletesAnother)
{
    struct Case
    {
        int loops;
        float value;
    };
    // An endless tween has no end to jump to, so Stop takes it back to 0; one with a single loop
    // goes to its end, 10.
    for (const Case& test : {Case{-1, 0}, Case{1, 10}})
    {
        // The pause lets the self-starting tween reach about 5, so that neither expected value is
        // there before Stop runs.
        RunBeside(fmt::format(R"("_loops": {}, "_autoKill": false)", test.loops),
                  R"([{"type": "ActionPause", "timeToPause": 0.5}, )" + Act("Stop", false) + "]",
                  fmt::format("Loops{}", test.loops));
        RunUntil([&] { return !list->AreActionsRunning(); });
        EXPECT_EQ(glow->value, test.value) << "loops " << test.loops;
    }
}

TEST_F(TweenAction, PauseActsOnTheObjectsTweensWhateverTheirIdAndGoesOnAtOnce)
{
    RunBeside("", "[]", "Other");
    // Kept here because the next RunBeside replaces `glow`.
    const Ref<ValueTweenAnimation> other = glow;
    RunBeside("", "[" + Act("Pause", true, "any") + "]");
    // The action is told to wait, yet the list is over before a single frame has run.
    EXPECT_FALSE(list->AreActionsRunning());
    EXPECT_FALSE(glow->GetTween()->IsPlaying());
    EXPECT_TRUE(other->GetTween()->IsPlaying()) << "another object's tween plays on";
}

TEST_F(TweenAction, WithoutAComponentOrAnIdItWarnsAndTheListGoesOn)
{
    struct Case
    {
        std::string_view component;
        std::string_view id;
        std::string_view warning;
        std::string_view stage;
    };
    for (const Case& test : {Case{"", "glow", "Set animation object for ", "NoComponent"},
                             Case{"Glow", "", "Set animation ID for ", "NoId"}})
    {
        // For the first case the key is left out altogether, not written as an empty name.
        const std::string component =
            test.component.empty() ? "" : fmt::format(R"(, "_ksAnimation": "{}")", test.component);
        // With auto-play off the tween could only be playing if the action had started it.
        RunBeside(R"("_autoPlay": false)",
                  fmt::format(R"([{{"type": "OvixTweenAnimation", "_animationType": "KestrumTweenAnimation",
                                    "_action": "Restart", "_animationID": "{}", "willWait": true{}}}])",
                              test.id, component),
                  test.stage);
        EXPECT_FALSE(list->AreActionsRunning());
        EXPECT_FALSE(glow->GetTween()->IsPlaying());
        // Reading the warnings also clears them, so each case sees exactly its own.
        EXPECT_THAT(Warnings(), ElementsAre(HasSubstr(test.warning)));
    }
}

TEST_F(TweenAction, AnEngineTweenPlayerIsDrivenTheSameWay)
{
    // The action names its target in `_animation` and gives no `_animationType`, whose default
    // selects the engine's player. The tween animates nothing, so only its time and completion can
    // be checked; its one second is the default duration.
    AddJson(R"({"name": "Stage", "children": [
        {"name": "Fader", "components": [{"type": "TweenPlayer", "animationType": "None", "id": "fade",
                                          "easeType": "Linear", "autoPlay": false, "autoKill": false}]},
        {"name": "List", "components": [{"type": "Cutscene", "actions": [
            {"type": "OvixTweenAnimation", "_action": "Restart", "_animation": "Fader", "_animationID": "fade",
             "willWait": true}]}]}]})");
    list = Find<Ovix::Cutscene>("Stage/List");
    list->Interact();
    const int frames = FramesToEnd();
    EXPECT_NEAR(frames * frameTime, 1, 0.1f);
    EXPECT_TRUE(Find<Engine::TweenPlayer>("Stage/Fader")->GetTween()->IsComplete());
}

} // namespace

TEST_F(TweenAction, ACutsceneRestartsALightGlowAndPlaysItBackToItsFirstIntensity)
{
    AddJson(R"({"name": "Stage", "children": [
        {"name": "Lamp", "components": [{"type": "Light2D", "intensity": 0.3},
            {"type": "Light2DTweener", "_id": "glow", "_autoKill": false, "_autoPlay": false}]},
        {"name": "List", "components": [{"type": "Cutscene", "actions": [
            {"type": "OvixTweenAnimation", "_animationType": "KestrumTweenAnimation", "_action": "Restart",
             "_ksAnimation": "Lamp", "_animationID": "glow", "willWait": true},
            {"type": "OvixTweenAnimation", "_animationType": "KestrumTweenAnimation", "_action": "PlayBackward",
             "_ksAnimation": "Lamp", "_animationID": "glow", "willWait": true}]}]}]})");
    // The tweener sits beside the light on "Lamp", so its effect is read from the light itself.
    const Ref<Engine::Light2D> light = Find<Engine::Light2D>("Stage/Lamp");
    list = Find<Ovix::Cutscene>("Stage/List");
    list->Interact();
    RunFor(1.05f);
    EXPECT_NEAR(light->intensity, 1, 0.01f);
    const int rest = FramesToEnd();
    EXPECT_NEAR(1.05f + rest * frameTime, 2, 0.1f);
    // Playing back ends at the 0.3 the light had in the scene, not at 0.
    EXPECT_FLOAT_EQ(light->intensity, 0.3f);
}
