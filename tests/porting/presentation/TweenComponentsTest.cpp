/*
 * Tests flexible values, which are fixed, random or taken from a sequence, and the tween component
 * that uses them for its speed. The tests of values call the draw methods directly, without
 * starting the engine. The others add a "Glow" object with one or more value tweens built from
 * JSON, step the time, and read the value, the events and the play state. Several components on
 * one object act as siblings, which some of the control methods reach together.
 */
#include "engine/core/Random.h"
#include "tests/porting/presentation/ValueTweenAnimation.h"
#include "tests/support/EngineTest.h"

#include <fmt/format.h>

using namespace Kestrum;
using Engine::Ref;
using testing::ElementsAre;
using testing::HasSubstr;

namespace
{

// The start index is stored as given, even when out of range, because clamping it is part of what
// the tests check.
FlexibleFloat Sequence(std::vector<float> values, int startIndex = 0)
{
    FlexibleFloat value;
    value._valueKind = FlexibleValue::ValueKind::Sequence;
    value._sequence = std::move(values);
    value._startIndex = startIndex;
    return value;
}

// Taking a member pointer lets one helper serve Next, NextOnStep and NextOnComplete. The value is
// passed by reference because each draw can move its position or countdown.
std::vector<float> Draw(FlexibleFloat& value, float (FlexibleFloat::*next)(), int count)
{
    std::vector<float> drawn;
    drawn.reserve(static_cast<std::size_t>(count));
    for (int index = 0; index < count; ++index)
        drawn.push_back((value.*next)());
    return drawn;
}

TEST(FlexibleValues, ASequenceStartsAtItsClampedIndexAndWraps)
{
    // Index 5 is clamped to the last one, 2, so the first draw gives 3 and the next wraps round to
    // 1.
    FlexibleFloat value = Sequence({1, 2, 3}, 5);
    EXPECT_THAT(Draw(value, &FlexibleFloat::Next, 5), ElementsAre(3, 1, 2, 3, 1));
}

TEST(FlexibleValues, AnEmptySetOrSequenceGivesTheLowerValue)
{
    for (const auto kind : {FlexibleValue::ValueKind::RandomFromSet, FlexibleValue::ValueKind::Sequence})
    {
        FlexibleFloat value;
        value._valueKind = kind;
        value._valueMin = 4;
        EXPECT_EQ(value.Next(), 4);
    }
}

TEST(FlexibleValues, ARangeAndASetDrawOnlyWhatTheyHold)
{
    // A fixed seed makes the draws repeatable, so the check that both members of the set turn up
    // cannot fail now and then.
    Engine::Random::Seed(7);
    FlexibleFloat range;
    range._valueKind = FlexibleValue::ValueKind::RandomInRange;
    range._valueMin = 0.5f;
    range._valueMax = 1.5f;
    FlexibleFloat set;
    set._valueKind = FlexibleValue::ValueKind::RandomFromSet;
    set._sequence = {2, 5};
    bool sawEach[2] = {};
    for (int draw = 0; draw < 200; ++draw)
    {
        const float inRange = range.Next();
        EXPECT_GE(inRange, 0.5f);
        EXPECT_LE(inRange, 1.5f);
        const float fromSet = set.Next();
        // Has to stop the test, because the next line would count anything other than 5 as the 2.
        ASSERT_TRUE(fromSet == 2 || fromSet == 5) << fromSet;
        sawEach[fromSet == 5] = true;
    }
    EXPECT_TRUE(sawEach[0] && sawEach[1]);
}

TEST(FlexibleValues, CountdownsDrawAgainOnEveryNthEventOnly)
{
    struct Case
    {
        int every;
        std::vector<float> expected;
    };
    // Traced for every = 2: the value starts at 1, the first event keeps it, the second draws 2,
    // the third keeps it, the fourth draws 3, the fifth keeps it and the sixth wraps to 1. With 1
    // each event draws, and with 0 none does.
    for (const Case& test : {Case{2, {1, 2, 2, 3, 3, 1}}, Case{1, {2, 3, 1, 2, 3, 1}}, Case{0, {1, 1, 1, 1, 1, 1}}})
    {
        FlexibleFloat steps = Sequence({1, 2, 3});
        steps._rerollEveryNStep = test.every;
        // Draws the starting value, 1, which the events then keep or replace.
        steps.Next();
        EXPECT_EQ(Draw(steps, &FlexibleFloat::NextOnStep, 6), test.expected) << "every " << test.every;

        // Completions have a countdown setting of their own, so the same cases run again on a
        // fresh sequence.
        FlexibleFloat completions = Sequence({1, 2, 3});
        completions._rerollEveryNComplete = test.every;
        completions.Next();
        EXPECT_EQ(Draw(completions, &FlexibleFloat::NextOnComplete, 6), test.expected) << "every " << test.every;
    }
}

TEST(FlexibleValues, TheSpeedDefaultsToAFixedOneAndNamesItself)
{
    TweenAnimationComponentBase::TimeScaleValue speed;
    EXPECT_EQ(speed.Next(), 1);
    // The maximum has no effect while the kind is fixed, as the draws of 1 around it show.
    EXPECT_EQ(speed._valueMax, 2);
    EXPECT_EQ(speed.NextOnStep(), 1);
    EXPECT_EQ(speed.NextOnStep(), 1);
    EXPECT_EQ(speed.NextOnComplete(), 1);
    EXPECT_EQ(speed.ValueName(), "Speed");
    EXPECT_EQ(FlexibleFloat().ValueName(), "Value Kind");
    EXPECT_THAT(speed.AllowedKinds(), ElementsAre("Fixed Value", "Random In Range", "Random From Set", "Sequence"));
}

TEST(FlexibleValues, TheEaseListLeavesOutTheUnsetEaseAndLabelsTheCurve)
{
    const auto eases = EaseList();
    // Stops the test on an empty list, since front and back may not be called on one.
    ASSERT_FALSE(eases.empty());
    EXPECT_EQ(eases.front().first, Engine::Ease::Linear);
    EXPECT_EQ(eases.back(), std::make_pair(Engine::Ease::CustomCurve, std::string("Custom Curve")));
    for (const auto& [ease, label] : eases)
        EXPECT_NE(ease, Engine::Ease::Unset);
}

class TweenComponents : public EngineTest
{
protected:
    TweenComponents() { Start(); }

    /// An object "Glow" with a component for each JSON object of fields.
    Ref<Engine::GameObject> AddGlow(std::vector<std::string_view> components)
    {
        std::string list;
        // Each component gets linear easing, so the expected values below are plain proportions of
        // the time that has passed.
        for (const std::string_view fields : components)
            list += fmt::format(R"({}{{"type": "ValueTweenAnimation", "_easeType": "Linear"{}{}}})",
                                list.empty() ? "" : ",", fields.empty() ? "" : ", ", fields);
        return AddJson(fmt::format(R"({{"name": "Glow", "components": [{}]}})", list));
    }
    // Tests index the result and count on it following the order of the JSON list.
    static std::vector<Ref<ValueTweenAnimation>> Components(const Ref<Engine::GameObject>& object)
    {
        return object->GetComponents<ValueTweenAnimation>();
    }
};

TEST_F(TweenComponents, ATweenRunsOnceAfterItsDelayAndRaisesItsEvents)
{
    const auto glow =
        AddGlow({R"("_delay": 0.5, "_duration": 1, "_loops": 2, "_id": "glow")"})->GetComponent<ValueTweenAnimation>();
    std::vector<std::string> heard;
    glow->_onStepComplete.AddListener([&] { heard.push_back("step"); });
    glow->_onComplete.AddListener([&] { heard.push_back("complete"); });
    ASSERT_TRUE(glow->GetTween());
    EXPECT_EQ(glow->GetTween()->Id(), "glow");
    EXPECT_EQ(glow->GetTween()->Target(), Ref<Engine::Object>(glow->GetGameObject()));

    // The delay ends at 0.5 s, the first loop at 1.5 s and the second at 2.5 s. The value runs
    // from 0 to 10, so it is near 0 at 0.5 s, near 5 at 1 s and near 1 at 1.6 s; at 2.6 s the
    // tween is done.
    RunFor(0.5f);
    EXPECT_NEAR(glow->value, 0, 0.2f);
    RunFor(0.5f);
    EXPECT_NEAR(glow->value, 5, 0.2f);
    // The second loop starts at once, from the start again, with no second delay.
    RunFor(0.6f);
    EXPECT_NEAR(glow->value, 1, 0.3f);
    RunFor(1);
    // The last loop raises its step event first and the completion after it.
    EXPECT_THAT(heard, ElementsAre("step", "step", "complete"));
    EXPECT_FALSE(glow->GetTween()) << "an auto-killed tween leaves the component";
}

TEST_F(TweenComponents, AFromTweenShowsItsFirstValueAtOnce)
{
    const auto glow = AddGlow({R"("value": 2, "endValue": 8, "_isFrom": true)"})->GetComponent<ValueTweenAnimation>();
    // Read before any time has run: a "from" tween starts at the end value, 8, and travels back to
    // the value the component had, 2.
    EXPECT_EQ(glow->value, 8);
    RunFor(1.1f);
    EXPECT_NEAR(glow->value, 2, 1e-4f);
}

TEST_F(TweenComponents, TheSpeedIsDrawnAgainAsTheLoopsGoRound)
{
    // A sequence instead of a random kind makes the speed after each loop predictable: 1 at the
    // start, then 2, then 4.
    const auto glow = AddGlow({R"("_loops": -1, "_timeScale": {"_valueKind": "Sequence", "_sequence": [1, 2, 4],
                                   "_rerollEveryNStep": 1})"})
                          ->GetComponent<ValueTweenAnimation>();
    const Ref<Engine::Tween> tween = glow->GetTween();
    EXPECT_EQ(tween->TimeScale(), 1);
    // Waits for the loop count and not for a fixed time, because each new speed changes how long
    // the next loop takes.
    RunUntil([&] { return tween->CompletedLoops() >= 1; });
    EXPECT_EQ(tween->TimeScale(), 2);
    RunUntil([&] { return tween->CompletedLoops() >= 2; });
    EXPECT_EQ(tween->TimeScale(), 4);
}

TEST_F(TweenComponents, PlayNextStartsTheObjectsTweensOneAfterAnother)
{
    const auto glow = AddGlow({R"("_autoPlay": false)", R"("_autoPlay": false)", R"("_autoPlay": false)"});
    const auto parts = Components(glow);
    ASSERT_EQ(parts.size(), 3u);
    // Checks that the tween exists before asking whether it plays, since a component can lose its
    // tween.
    auto playing = [&] {
        std::vector<bool> states;
        states.reserve(parts.size());
        for (const auto& part : parts)
            states.push_back(part->GetTween() && part->GetTween()->IsPlaying());
        return states;
    };
    // One already playing is passed over.
    parts[1]->GetTween()->Play();
    parts[0]->PlayNext();
    EXPECT_THAT(playing(), ElementsAre(true, true, false));
    // PlayCount is the index of the component started last, not a number of plays. The second call
    // steps over index 1, which is already playing, and so gives 2.
    EXPECT_EQ(parts[0]->PlayCount(), 0);
    parts[0]->PlayNext();
    EXPECT_THAT(playing(), ElementsAre(true, true, true));
    EXPECT_EQ(parts[0]->PlayCount(), 2);
    // Nothing is left after the last component, so the call changes nothing and does not wrap
    // round to the first.
    parts[0]->PlayNext();
    EXPECT_EQ(parts[0]->PlayCount(), 2);
    // Rewinding also resets the position to -1, which is before the first component.
    parts[0]->Rewind();
    EXPECT_EQ(parts[0]->PlayCount(), -1);
}

TEST_F(TweenComponents, RewindReachesTheSiblingsLastFirst)
{
    const auto parts = Components(AddGlow({"", "", ""}));
    std::vector<int> rewound;
    // The index is captured by value, because the loop variable is gone by the time the listeners
    // run.
    for (int index = 0; index < 3; ++index)
        parts[static_cast<std::size_t>(index)]->_onRewind.AddListener([&rewound, index] { rewound.push_back(index); });
    // Lets the values move away from 0 first, so that finding 0 afterwards proves the rewind.
    RunFor(0.5f);
    parts[1]->Rewind();
    EXPECT_THAT(rewound, ElementsAre(2, 1, 0));
    for (const auto& part : parts)
        EXPECT_EQ(part->value, 0);
}

TEST_F(TweenComponents, AKilledTweenNeverCompletesAndCannotBeRestarted)
{
    const auto glow = AddGlow({R"("_id": "glow")"})->GetComponent<ValueTweenAnimation>();
    int completed = 0;
    glow->_onComplete.AddListener([&] { ++completed; });
    RunFor(0.5f);
    glow->Kill();
    EXPECT_FALSE(glow->GetTween());
    // A killed tween is not built anew: the call only logs a warning that names the object and the
    // ID, and the value stays where it stopped.
    glow->Restart();
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("null tween: \"Glow/glow\"")));
    const float stopped = glow->value;
    // The tween had about half a second left, so it would have completed in this time had it lived
    // on.
    RunFor(1);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(glow->value, stopped);
}

TEST_F(TweenComponents, ControlByIdReachesOnlyTheTweensWithThatId)
{
    const auto glow = Components(AddGlow({R"("_id": "a", "_autoPlay": false)", R"("_id": "b", "_autoPlay": false)"}));
    // The ID decides what is reached, not the component called: the call on the first component
    // starts the second one and leaves its own tween paused.
    glow[0]->PlayById("b");
    EXPECT_FALSE(glow[0]->GetTween()->IsPlaying());
    EXPECT_TRUE(glow[1]->GetTween()->IsPlaying());
    glow[1]->PauseAllById("b");
    glow[1]->PlayAllById("a");
    EXPECT_TRUE(glow[0]->GetTween()->IsPlaying());
    EXPECT_FALSE(glow[1]->GetTween()->IsPlaying());
}

TEST_F(TweenComponents, TheTweenDiesWithItsComponent)
{
    // Auto-kill is off, so the tween's end can be put down to the destroyed component.
    const auto glow = AddGlow({R"("_autoKill": false)"})->GetComponent<ValueTweenAnimation>();
    const Ref<Engine::Tween> tween = glow->GetTween();
    Engine::DestroyImmediate(glow);
    EXPECT_FALSE(tween);
}

} // namespace
