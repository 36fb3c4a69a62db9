/*
 * Checks the easing functions against known values and against the rule that they run from 0 to 1.
 * A table of points feeds one parameterised test, a loop checks both ends of each named ease, and
 * a last test covers the optional settings and a curve supplied by the caller.
 */
#include "engine/core/AnimationCurve.h"
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Engine;

namespace
{

struct EasePoint
{
    Ease ease;
    float t;
    float expected;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of EasePoint. A
// failure then names the ease instead of printing bytes.
void PrintTo(const EasePoint& point, std::ostream* out)
{
    *out << EnumName(point.ease) << " at " << point.t;
}

class EaseAtKnownPoints : public testing::TestWithParam<EasePoint>
{
};

} // namespace

TEST_P(EaseAtKnownPoints, GivesTheCurvesValue)
{
    const EasePoint point = GetParam();
    EXPECT_NEAR(Easing::Evaluate(point.ease, point.t), point.expected, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Eases, EaseAtKnownPoints,
    testing::Values(EasePoint{Ease::Linear, 0.3f, 0.3f}, EasePoint{Ease::InSine, 0.5f, 1 - std::sqrt(0.5f)},
                    EasePoint{Ease::OutSine, 0.5f, std::sqrt(0.5f)}, EasePoint{Ease::InOutSine, 0.25f, 0.146447f},
                    EasePoint{Ease::InQuad, 0.5f, 0.25f}, EasePoint{Ease::OutQuad, 0.5f, 0.75f},
                    EasePoint{Ease::InOutQuad, 0.25f, 0.125f}, EasePoint{Ease::InOutQuad, 0.75f, 0.875f},
                    EasePoint{Ease::InCubic, 0.5f, 0.125f}, EasePoint{Ease::OutCubic, 0.5f, 0.875f},
                    EasePoint{Ease::InOutCubic, 0.25f, 0.0625f}, EasePoint{Ease::InQuart, 0.5f, 0.0625f},
                    EasePoint{Ease::OutQuart, 0.5f, 0.9375f}, EasePoint{Ease::InOutQuart, 0.75f, 0.96875f},
                    EasePoint{Ease::InQuint, 0.5f, 0.03125f}, EasePoint{Ease::OutQuint, 0.5f, 0.96875f},
                    EasePoint{Ease::InOutQuint, 0.25f, 0.015625f}, EasePoint{Ease::InExpo, 0.5f, 0.03125f},
                    EasePoint{Ease::OutExpo, 0.5f, 0.96875f}, EasePoint{Ease::InOutExpo, 0.25f, 0.015625f},
                    EasePoint{Ease::InCirc, 0.5f, 1 - std::sqrt(0.75f)},
                    EasePoint{Ease::OutCirc, 0.5f, std::sqrt(0.75f)}, EasePoint{Ease::InOutCirc, 0.75f, 0.933013f},
                    EasePoint{Ease::InBack, 0.5f, -0.0876975f}, EasePoint{Ease::OutBack, 0.5f, 1.0876975f},
                    EasePoint{Ease::InOutBack, 0.25f, -0.0996818f}, EasePoint{Ease::InElastic, 0.5f, -0.015625f},
                    EasePoint{Ease::OutElastic, 0.5f, 1.015625f}, EasePoint{Ease::OutBounce, 0.5f, 0.765625f},
                    EasePoint{Ease::InBounce, 0.5f, 0.234375f}, EasePoint{Ease::InOutBounce, 0.25f, 0.1171875f},
                    EasePoint{Ease::Unset, 0.4f, 0.4f}));

TEST(Eases, EveryEaseStartsAtNoneAndEndsAtAll)
{
    // Relies on the order of the enum: an ease is covered here only if it is declared from Linear
    // up to, but not including, CustomCurve.
    for (int value = int(Ease::Linear); value < int(Ease::CustomCurve); ++value)
    {
        const auto ease = static_cast<Ease>(value);
        EXPECT_NEAR(Easing::Evaluate(ease, 0), 0, 1e-5f) << EnumName(ease);
        EXPECT_NEAR(Easing::Evaluate(ease, 1), 1, 1e-5f) << EnumName(ease);
    }
}

TEST(Eases, ABackEaseOvershootsByItsSettingAndACustomCurveIsReadOverTheLoop)
{
    // An overshoot of 3 dips further below zero than the default: about -0.162 against -0.080 at
    // 0.3.
    EXPECT_LT(Easing::Evaluate(Ease::InBack, 0.3f, 3), Easing::Evaluate(Ease::InBack, 0.3f));

    // Two keys with slope 2 make a straight line from 0 to 2, so a quarter of the way reads 0.5. A
    // custom curve need not end at 1.
    const AnimationCurve twice{{{0, 0, 2, 2}, {1, 2, 2, 2}}};
    EXPECT_NEAR(Easing::Evaluate(Ease::CustomCurve, 0.25f, 0, 0, &twice), 0.5f, 1e-4f);
    EXPECT_NEAR(Easing::Evaluate(Ease::CustomCurve, 0.25f), 0.25f, 1e-6f) << "without a curve it is linear";
}
