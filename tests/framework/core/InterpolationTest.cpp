/*
 * Checks easing, extrapolation, rotation, value chasing and text formulas against worked numbers.
 * The fixture starts the engine in its constructor, so the timed tests have a running clock: they
 * advance frames and compare the result with the time that has passed. The remaining tests call
 * static helpers and need no frames. Formula text is covered from two sides, by its calculated
 * value and by the rewriting of exponents into plain decimals.
 */
#include "tests/support/EngineTest.h"

#include "engine/assets/Formula.h"
#include "framework/core/AdvGame.h"
#include "framework/core/LerpUtils.h"

#include <cmath>

using Ovix::AdvGame;
using Ovix::MoveMethod;

namespace
{

class Interpolation : public EngineTest
{
protected:
    Interpolation() { Start(); }

    static Engine::Vector3 Angles(Engine::Quaternion rotation) { return Engine::Math::EulerAngles(rotation); }
};

TEST_F(Interpolation, EasingCurvesAtHalfway)
{
    // At halfway the two eased values mirror each other: 1 - cos(45°) is 0.2929 and sin(45°) is
    // 0.7071. CustomCurve without a curve counts as finished and gives 1.
    const std::pair<MoveMethod, float> cases[] = {
        {MoveMethod::Linear, 0.5f},    {MoveMethod::Smooth, 0.5f},     {MoveMethod::Curved, 0.5f},
        {MoveMethod::EaseIn, 0.2929f}, {MoveMethod::EaseOut, 0.7071f}, {MoveMethod::CustomCurve, 1},
    };
    for (const auto& [method, expected] : cases)
        EXPECT_NEAR(AdvGame::Interpolate(0.5f, method), expected, 1e-4f) << static_cast<int>(method);

    // Progress is mapped onto the time range of the curve's keys, here 2 to 4, so 0.5 reads the
    // curve at 2 + 0.5 * 2 = 3.
    const Engine::AnimationCurve curve = Engine::AnimationCurve::Linear(2, 0, 4, 10);
    EXPECT_NEAR(AdvGame::Interpolate(0.5f, MoveMethod::CustomCurve, &curve), curve.Evaluate(3), 1e-5f);
    EXPECT_FLOAT_EQ(AdvGame::Interpolate(1.5f, MoveMethod::Linear), 1.5f) << "the progress is not clamped";
}

TEST_F(Interpolation, AnInstantTransitionEndsAtItsTarget)
{
    // A duration of zero must give full progress, not a division by zero.
    for (const MoveMethod method : {MoveMethod::Linear, MoveMethod::Smooth, MoveMethod::EaseIn, MoveMethod::EaseOut})
        EXPECT_FLOAT_EQ(AdvGame::Interpolate(Engine::Time::Elapsed(), 0, method), 1) << static_cast<int>(method);

    const float start = Engine::Time::Elapsed();
    RunFor(0.5f);
    // The expected value uses the measured time, because whole frames need not add up to exactly
    // 0.5 seconds.
    EXPECT_NEAR(AdvGame::Interpolate(start, 2, MoveMethod::Linear), (Engine::Time::Elapsed() - start) / 2, 1e-5f);
}

TEST_F(Interpolation, LerpExtrapolatesNumbersAndVectors)
{
    EXPECT_FLOAT_EQ(AdvGame::Lerp(0.f, 10.f, 1.5f), 15);
    EXPECT_FLOAT_EQ(AdvGame::Lerp(0.f, 10.f, -0.5f), -5);
    EXPECT_THAT(AdvGame::Lerp(Engine::Vector3(0, 0, 0), Engine::Vector3(2, 4, 0), 2), IsNear(Engine::Vector3(4, 8, 0)));
}

TEST_F(Interpolation, RotationsTakeTheShorterArc)
{
    using Engine::Math::Euler;
    // Within 0..1: yaw 350 to yaw 10 passes through 0, not 180.
    EXPECT_NEAR(Angles(AdvGame::Lerp(Euler(0, 350, 0), Euler(0, 10, 0), 0.5f)).y, 0, 0.01f);
    // A quarter of the 20-degree arc from 350 is 355. fmod keeps the sign, so an angle given as -5
    // would not match.
    EXPECT_NEAR(std::fmod(Angles(AdvGame::Lerp(Euler(0, 350, 0), Euler(0, 10, 0), 0.25f)).y, 360), 355, 0.01f);

    // Beyond it, each angle goes the shorter way round.
    const Engine::Vector3 yaw = Angles(AdvGame::Lerp(Euler(0, 350, 0), Euler(0, 10, 0), 2));
    // The short way from 350 to 10 is +20 degrees, so twice that gives 390, which is 30.
    EXPECT_NEAR(yaw.y, 30, 0.01f);
    const Engine::Vector3 back = Angles(AdvGame::Lerp(Euler(0, 10, 0), Euler(0, 350, 0), 2));
    // In the other direction the step is -20: 10 - 40 = -30, shown as 330.
    EXPECT_NEAR(back.y, 330, 0.01f);
    const Engine::Vector3 pitch = Angles(AdvGame::Lerp(Euler(350, 0, 0), Euler(10, 0, 0), 2));
    EXPECT_NEAR(pitch.x, 30, 0.01f);
    const Engine::Vector3 roll = Angles(AdvGame::Lerp(Euler(0, 0, 350), Euler(0, 0, 10), 2));
    EXPECT_NEAR(roll.z, 30, 0.01f);
}

TEST_F(Interpolation, AChaseLastsTwoSecondsOverItsSpeedAndRestartsOnANewTarget)
{
    Ovix::LerpUtils::FloatLerp chase(true);
    float shown = 0;
    int frames = 0;
    // The cap ends the loop if the chase never finishes, and the checks below then fail instead of
    // hanging.
    while (frames < 1000)
    {
        RunFrame();
        ++frames;
        shown = chase.Update(shown, 10, 1);
        if (!chase.isRunning)
            break;
    }
    EXPECT_FLOAT_EQ(shown, 10);
    // At speed 1 the chase takes 2 / 1 = 2 seconds, give or take two frames.
    EXPECT_NEAR(frames * frameTime, 2, 2 * frameTime);

    RunFrame();
    shown = chase.Update(shown, 20, 1);
    EXPECT_GT(shown, 10);
    const float midway = shown;
    // The target changes from 20 to 0 while the chase is still under way, so it must restart from
    // the midway value, not from 10.
    RunFrame();
    shown = chase.Update(shown, 0, 1);
    EXPECT_TRUE(chase.isRunning);
    EXPECT_FLOAT_EQ(chase.startValue, midway) << "a new target starts from the value shown";
    EXPECT_FLOAT_EQ(chase.End(shown, 0), 0);
    EXPECT_FALSE(chase.isRunning);
}

struct FormulaCase
{
    std::string formula;
    double value;
};

TEST_F(Interpolation, FormulasFollowXPathArithmetic)
{
    // Operators of equal rank group from the left: 2-3-4 is (2-3)-4 = -5, not 2-(3-4) = 3.
    const FormulaCase cases[] = {
        {"3 + 4 * 2", 11},
        {"10/4", 2.5},
        {"7%3", 1},
        {"-2*3", -6},
        {"(1+2)*3", 9},
        {"2-3-4", -5},
        // Small and large floats reach formulas in their exponent form.
        {"1E-05*100000", 1},
        {"1.5E+07/1.5E+07", 1},
        {"2.5e3-500", 2000},
        {"-1E-05+1", 0.99999},
        {"1E+2", 100},
    };
    for (const FormulaCase& c : cases)
    {
        const std::optional<double> value = AdvGame::CalculateFormula(c.formula);
        ASSERT_TRUE(value) << c.formula;
        EXPECT_NEAR(*value, c.value, 1e-9) << c.formula;
    }
}

TEST_F(Interpolation, AFormulaThatDoesNotEvaluateGivesNoValue)
{
    for (const std::string formula : {"2^3", "(1+2", "3 +", "1 div", "4 * * 2"})
        EXPECT_FALSE(AdvGame::CalculateFormula(formula)) << formula;

    // In XPath a bare name selects nodes; none are found, which converts to NaN, and NaN + 1 stays
    // NaN. The result therefore holds a value, unlike the malformed formulas above.
    const std::optional<double> name = AdvGame::CalculateFormula("coins + 1");
    ASSERT_TRUE(name);
    EXPECT_TRUE(std::isnan(*name)) << "a name is no number";
}

TEST_F(Interpolation, ExponentsAreWrittenOutAndNamesAreLeftAlone)
{
    // Only a complete number is rewritten: the digits in x1E5 and item2E3 belong to a name, and 3e
    // has no digits after its e.
    const std::pair<std::string, std::string> cases[] = {
        {"1E-05", "0.00001"},   {"1.5E+07", "15000000"}, {"2.25e1", "22.5"}, {"x1E5 + 3e", "x1E5 + 3e"},
        {"item2E3", "item2E3"}, {".5E1", "5"},           {"12", "12"},
    };
    for (const auto& [text, plain] : cases)
        EXPECT_EQ(Engine::Formula::WithoutExponents(text), plain) << text;
}

} // namespace
