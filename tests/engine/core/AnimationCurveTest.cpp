#include "engine/core/AnimationCurve.h"

#include "engine/core/Math.h"

#include <gtest/gtest.h>

using Engine::AnimationCurve;
using Engine::Keyframe;

TEST(AnimationCurve, IsLevelOutsideItsKeysAndZeroWithout)
{
    const AnimationCurve curve{{{1, 10}, {2, 20}}};
    EXPECT_EQ(AnimationCurve{}.Evaluate(5), 0);
    EXPECT_EQ((AnimationCurve{{{3, 7}}}).Evaluate(-100), 7);
    EXPECT_EQ(curve.Evaluate(0), 10);
    EXPECT_EQ(curve.Evaluate(1), 10);
    EXPECT_EQ(curve.Evaluate(2), 20);
    EXPECT_EQ(curve.Evaluate(99), 20);
}

TEST(AnimationCurve, FollowsItsKeysAndTangents)
{
    struct Case
    {
        AnimationCurve curve;
        float time;
        float expected;
    };
    const float step = Engine::Math::infinity;
    const Case cases[] = {
        {AnimationCurve::Linear(0, 0, 2, 10), 0.5f, 2.5f},
        {AnimationCurve::Linear(1, 5, 3, 1), 2, 3},
        {AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
        {AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f}, // slow at the start
        {AnimationCurve::EaseInOut(0, 0, 1, 1), 0.75f, 0.84375f},
        // Flat tangents through three keys: each segment eases on its own.
        {{{{0, 0}, {1, 1}, {2, 0}}}, 1.5f, 0.5f},
        // Tangents are slopes per unit of time, so a longer segment bends further.
        {{{{0, 0, 0, 1}, {4, 0, 1, 0}}}, 2, 0},
        {{{{0, 0, 0, 1}, {4, 0, -1, 0}}}, 2, 1},
        // An infinite tangent on either side holds the value until the next key.
        {{{{0, 1, 0, step}, {1, 5}}}, 0.99f, 1},
        {{{{0, 1}, {1, 5, step, 0}}}, 0.5f, 1},
        {{{{0, 1}, {1, 5, step, 0}}}, 1, 5},
        // Two keys at one time: the later wins after it.
        {{{{0, 1}, {1, 2}, {1, 8}, {2, 8}}}, 1.5f, 8},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_NEAR(cases[i].curve.Evaluate(cases[i].time), cases[i].expected, 1e-5f);
    }
}

TEST(AnimationCurve, LinearAndEaseInOutSpanTheirTimes)
{
    const AnimationCurve linear = AnimationCurve::Linear(2, 0, 6, 1);
    EXPECT_EQ(linear.StartTime(), 2);
    EXPECT_EQ(linear.EndTime(), 6);
    EXPECT_EQ(AnimationCurve::Linear(3, 1, 3, 9).Evaluate(3), 1); // no duration: no slope
}
