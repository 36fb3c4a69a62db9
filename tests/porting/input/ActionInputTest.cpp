/*
 * Drives KSInput through scripted modules and checks how raw button and axis values become down,
 * held, up, repeat and trigger readings. A test starts the game, registers a module, sets values
 * on it and runs a frame, in which the porting layer polls the modules and merges them. Values set
 * on a module show only after that merge, so readings are taken after RunFrame. The fixture's
 * settings must be patched before Start().
 */
#include "tests/support/PortingTest.h"

#include "engine/core/Time.h"
#include "porting/core/input/InputEvents.h"
#include "porting/core/input/InputStateEx.h"
#include "porting/core/input/KSInput.h"
#include "tests/porting/input/ScriptedModule.h"

#include <vector>

namespace
{

using namespace Kestrum::InputSystem;

/// The porting layer on settings where UISubmit and UIHorizontal repeat (0.67 s, then 6 a second), SkipSpeech repeats
/// every frame after half a second, and NextHotspot and CursorVertical are switched off.
class ActionInput : public PortingTest
{
protected:
    // "Enabled" takes the general delay and rate, while "Override" brings its own: 0.5 s, then a
    // rate of 0. Actions left out of the list, such as InteractionB and UIVertical, do not repeat.
    ActionInput()
    {
        PatchSettings(R"({"_input": {"_inputActionsUI": [
            {"ActionId": "UISubmit", "Autorepeat": "Enabled"},
            {"ActionId": "UIHorizontal", "Autorepeat": "Enabled"},
            {"ActionId": "SkipSpeech", "Autorepeat": "Override", "AutorepeatDelay": 0.5, "AutorepeatRate": 0},
            {"ActionId": "NextHotspot", "Enabled": false},
            {"ActionId": "CursorVertical", "Enabled": false}]}})");
    }

    // The test keeps a share of the module, so it can go on changing the values that KSInput
    // polls.
    std::shared_ptr<ScriptedModule> Register()
    {
        auto module = std::make_shared<ScriptedModule>();
        KSInput::RegisterInputModule(module);
        return module;
    }

    /// The unscaled times of the frames in which the button reads down, over `seconds` of holding it.
    std::vector<float> DownsWhileHeld(ScriptedModule& module, ButtonAction button, float seconds)
    {
        std::vector<float> downs;
        module.Hold(button, true);
        // The hold is first merged in the next frame, so the clock starts one frame ahead and the
        // first press reads as time 0.
        const float start = Engine::Time::UnscaledTime() + frameTime;
        while (Engine::Time::UnscaledTime() < start + seconds)
        {
            RunFrame();
            EXPECT_TRUE(KSInput::GetButton(button));
            if (KSInput::GetButtonDown(button))
                downs.push_back(Engine::Time::UnscaledTime() - start);
        }
        // No frame runs after this, so the release is merged only in the next frame that the
        // caller runs.
        module.Hold(button, false);
        return downs;
    }
};

TEST_F(ActionInput, AFreshPressReadsDownForEveryReaderOfItsFrame_AndUpOnlyWhenLetGo)
{
    Start();
    const auto module = Register();
    EXPECT_TRUE(module->active);
    module->Hold(ButtonAction::InteractionA, true);
    RunFrame();
    EXPECT_TRUE(KSInput::GetButtonDown(ButtonAction::InteractionA));
    // A second update within the same frame must not merge again. If it did, the button would
    // already count as held from before, and later readers would miss the press.
    KSInput::Update();
    EXPECT_TRUE(KSInput::GetButtonDown("InteractionA")) << "a reader after the porting layer's update";
    EXPECT_EQ(module->polls, 1) << "one merge a frame";
    RunFrame();
    EXPECT_TRUE(KSInput::GetButton(ButtonAction::InteractionA));
    EXPECT_FALSE(KSInput::GetButtonDown(ButtonAction::InteractionA));
    EXPECT_FALSE(KSInput::GetButtonUp(ButtonAction::InteractionA));
    module->Hold(ButtonAction::InteractionA, false);
    RunFrame();
    EXPECT_TRUE(KSInput::GetButtonUp(ButtonAction::InteractionA));
    EXPECT_FALSE(KSInput::GetButton("interactionA")) << "names match by exact case";
    EXPECT_FALSE(KSInput::GetButtonDown("NoSuchAction"));
    EXPECT_EQ(KSInput::GetAxis("NoSuchAxis"), 0);
}

TEST_F(ActionInput, AQueryFromInsideTheMergeReadsTheLastMergeAndLosesNoPress)
{
    Start();
    const auto module = Register();
    // Starts as true, so that finding false below proves that the callback ran and that its query
    // read false.
    bool seenInside = true;
    module->duringPoll = [&] { seenInside = KSInput::GetButtonDown(ButtonAction::MenuBack); };
    module->Hold(ButtonAction::MenuBack, true);
    RunFrame();
    EXPECT_FALSE(seenInside) << "the merge of this frame is not done yet";
    EXPECT_TRUE(KSInput::GetButtonDown(ButtonAction::MenuBack));
    EXPECT_EQ(module->polls, 1);
}

TEST_F(ActionInput, AutorepeatPulsesAfterItsDelayAndThenAtItsRate)
{
    Start();
    const auto module = Register();
    const std::vector<float> downs = DownsWhileHeld(*module, ButtonAction::UISubmit, 1.2f);
    // Held for 1.2 s, the button should pulse near 0, 0.67, 0.84, 1.0 and 1.17 s. Pulses fall on
    // frames and may come late, so four are enough. The check has to stop the test on failure, as
    // the lines below index into the list.
    ASSERT_GE(downs.size(), 4u);
    EXPECT_NEAR(downs[0], 0, 1e-4);
    EXPECT_GE(downs[1], 0.67f - 1e-4);
    // The pulse comes in the first frame at or after the delay, hence less than one frame late.
    EXPECT_LT(downs[1], 0.67f + frameTime);
    for (std::size_t i = 2; i < downs.size(); ++i)
    {
        EXPECT_GE(downs[i] - downs[i - 1], 1.f / 6 - 1e-4);
        EXPECT_LT(downs[i] - downs[i - 1], 1.f / 6 + frameTime + 1e-4);
    }

    // A rate of 0 pulses in every frame once the delay is over.
    const std::vector<float> every = DownsWhileHeld(*module, ButtonAction::SkipSpeech, 0.8f);
    const auto afterDelay = std::count_if(every.begin(), every.end(), [](float t) { return t >= 0.5f; });
    // Of the 0.8 s held, 0.3 s lie past the delay, and each frame in them pulses. The margin of 2
    // covers rounding at both ends.
    EXPECT_NEAR(static_cast<float>(afterDelay), 0.3f / frameTime, 2);

    const std::vector<float> once = DownsWhileHeld(*module, ButtonAction::InteractionB, 1.2f);
    EXPECT_EQ(once.size(), 1u) << "no autorepeat";
}

TEST_F(ActionInput, DisabledActionsNeverRead)
{
    Start();
    const auto module = Register();
    module->Hold(ButtonAction::NextHotspot, true);
    module->Set(AxisAction::CursorVertical, 1);
    RunFrame();
    EXPECT_FALSE(KSInput::IsActionEnabled(ButtonAction::NextHotspot));
    EXPECT_FALSE(KSInput::GetButton(ButtonAction::NextHotspot));
    EXPECT_FALSE(KSInput::GetButtonDown(ButtonAction::NextHotspot));
    EXPECT_EQ(KSInput::GetAxis(AxisAction::CursorVertical), 0);
    EXPECT_EQ(KSInput::GetAxisTrigger(AxisAction::CursorVertical), 0);
    // Letting go of a disabled button must be as silent as pressing it, so no up is read either.
    module->Hold(ButtonAction::NextHotspot, false);
    RunFrame();
    EXPECT_FALSE(KSInput::GetButtonUp(ButtonAction::NextHotspot));
    EXPECT_FALSE(KSInput::IsActionEnabled(32));
}

TEST_F(ActionInput, TheStrongestModuleSuppliesAnAxis_TheEarlierOnATie)
{
    Start();
    const auto first = Register();
    const auto second = Register();
    struct Case
    {
        float first, second, merged;
    };
    // The largest magnitude wins and keeps its sign: 0.5 against -0.8 gives -0.8. With 0.5 against
    // -0.5 the sizes are equal, and the module registered first supplies 0.5.
    for (const Case c : {Case{0.5f, -0.8f, -0.8f}, Case{0.5f, -0.5f, 0.5f}, Case{0, -0.3f, -0.3f}})
    {
        first->Set(AxisAction::UIVertical, c.first);
        second->Set(AxisAction::UIVertical, c.second);
        RunFrame();
        EXPECT_FLOAT_EQ(KSInput::GetAxis(AxisAction::UIVertical), c.merged) << c.first << " and " << c.second;
    }
}

TEST_F(ActionInput, AModuleThatCannotWorkIsNotRegistered_AndNoneTwice)
{
    Start();
    // Counted after Start() and compared as a difference, so the test does not depend on modules
    // that are registered already.
    const std::size_t before = KSInput::InputModules().size();
    auto refusing = std::make_shared<ScriptedModule>();
    refusing->accepts = false;
    KSInput::RegisterInputModule(refusing);
    KSInput::RegisterInputModule(nullptr);
    EXPECT_EQ(KSInput::InputModules().size(), before);
    const auto module = Register();
    // The same module again leaves the count at one more than before, so it is not polled twice a
    // frame.
    KSInput::RegisterInputModule(module);
    EXPECT_EQ(KSInput::InputModules().size(), before + 1);
}

/// Axis triggers of UIHorizontal, which repeats, and UIVertical, which does not.
TEST_F(ActionInput, AxisTriggersFirePushRepeatsAndRelease)
{
    Start();
    const auto module = Register();
    std::vector<std::array<int, 3>> triggers;
    // Each entry holds the axis number, the new trigger and the old one. The callback writes to
    // the list by reference, so the list is declared first and outlives the subscription.
    const auto subscription = InputEvents::OnAxisTrigger.Subscribe([&](AxisAction axis, int trigger, int old) {
        triggers.push_back({static_cast<int>(axis), trigger, old});
    });

    module->Set(AxisAction::UIVertical, 1);
    RunFor(1);
    module->Set(AxisAction::UIVertical, 0);
    RunFrame();
    using T = std::array<int, 3>;
    // 29 is UIVertical as a number. A full second of push gives one push and one release with
    // nothing between, since this axis does not repeat.
    EXPECT_THAT(triggers, testing::ElementsAre(T{29, 1, 0}, T{29, 0, 1}));

    triggers.clear();
    module->Set(AxisAction::UIHorizontal, 1);
    RunFor(1);
    module->Set(AxisAction::UIHorizontal, -1);
    RunFrame();
    ASSERT_GE(triggers.size(), 3u);
    // 28 is UIHorizontal. A push goes from 0 to 1, while a repeat reports 1 with an old value of
    // 1, which is how a listener can tell the two apart.
    EXPECT_EQ(triggers.front(), (T{28, 1, 0}));
    EXPECT_EQ(triggers[1], (T{28, 1, 1})) << "the repeat";
    EXPECT_EQ(triggers.back(), (T{28, 0, 1})) << "turned round within a frame: a release first";

    triggers.clear();
    // Let go slowly, by 0.05 a frame, and the push stays held; by 0.1 a frame and it counts as released.
    module->Set(AxisAction::UIHorizontal, 0);
    // Brings the axis back from -1 to rest, and the triggers of that are dropped, so the slow
    // release below begins with a fresh push.
    RunFrame();
    triggers.clear();
    module->Set(AxisAction::UIHorizontal, 1);
    RunFrame();
    for (float value = 0.95f; value > 0.5f; value -= 0.05f)
    {
        module->Set(AxisAction::UIHorizontal, value);
        RunFrame();
    }
    // The repeat state is indexed by axis number. Its count stays 0 until the first repeat, and a
    // startTime below 0 means that the axis is not held.
    EXPECT_EQ(KSInput::State().repeat[28].count, 0) << "still waiting for the first repeat";
    EXPECT_GE(KSInput::State().repeat[28].startTime, 0) << "held";
    // The axis still reads 0.4 and is far from centre. It is the size of the drop within one frame
    // that ends the hold, not the value reached.
    module->Set(AxisAction::UIHorizontal, 0.4f);
    RunFrame();
    EXPECT_LT(KSInput::State().repeat[28].startTime, 0) << "a fall of 0.1 counts as a release";
}

} // namespace
