/*
 * Fixes the conventions and edge cases of the math functions: rotations, vectors and scalars.
 * Rotations are mostly compared by what they do to vectors, since different quaternions or angles
 * can stand for one rotation. Angles are in degrees, and forward, right and up are the axes of a
 * left-handed system. Tables of cases carry most of the checks, with a trace or a name that
 * identifies the failing row. Many rows use zero, opposite or huge input, where a plain formula
 * would divide by zero or overflow.
 */
#include "engine/core/Math.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>

using namespace Engine;
using Math::Euler;
using Math::EulerAngles;

namespace
{

/// Whether two rotations turn the axes the same way, to about a hundredth of a degree (q and -q are one rotation).
bool SameRotation(Quaternion a, Quaternion b)
{
    // One axis is not enough, because a turn about that very axis would leave it in place and go
    // unnoticed.
    for (const Vector3& axis : {Math::right, Math::up, Math::forward})
    {
        if (Math::Distance(a * axis, b * axis) > 2e-4f)
            return false;
    }
    return true;
}

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f)
{
    // A NaN in the actual value makes the distance NaN, and the comparison then fails as it
    // should.
    EXPECT_LE(Math::Distance(actual, expected), tolerance)
        << "got (" << actual.x << ", " << actual.y << ", " << actual.z << "), expected (" << expected.x << ", "
        << expected.y << ", " << expected.z << ")";
}

} // namespace

TEST(EulerAngles, FollowTheLeftHandedConventions)
{
    struct Case
    {
        Vector3 angles;
        Vector3 input;
        Vector3 expected;
    };
    const Case cases[] = {
        {{90, 0, 0}, Math::forward, -Math::up}, // a positive x looks down
        {{-90, 0, 0}, Math::forward, Math::up},
        {{0, 90, 0}, Math::forward, Math::right}, // a y of 90 turns forward into right
        {{0, 90, 0}, Math::right, -Math::forward},
        {{0, 0, 90}, Math::right, Math::up},
        {{0, 180, 0}, Math::forward, -Math::forward},
        // z is applied first, then x, then y.
        {{90, 90, 0}, Math::forward, -Math::up},
        {{90, 0, 90}, Math::right, Math::forward},
        {{0, 90, 90}, Math::right, Math::up},
        {{0, 90, 90}, Math::up, Math::forward},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "Euler(" << c.angles.x << ", " << c.angles.y << ", " << c.angles.z << ")");
        // The order shows in Euler(90, 0, 90) on right: z takes right to up, then x takes up to
        // forward. With x first, right would stay where it is and end at up.
        ExpectNear(Euler(c.angles) * c.input, c.expected);
    }
}

TEST(EulerAngles, ReadBackEachAngleWithin0To360)
{
    struct Case
    {
        Vector3 written;
        Vector3 read;
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{10, 20, 30}, {10, 20, 30}},
        {{-30, 0, 0}, {330, 0, 0}},
        {{0, -90, 0}, {0, 270, 0}},
        {{45, 180, 270}, {45, 180, 270}},
        {{0, 720, 0}, {0, 0, 0}},
        {{89, 10, 10}, {89, 10, 10}},
        {{-89, 350, 5}, {271, 350, 5}},
        {{0, 0, -0.f}, {0, 0, 0}},
        {{20, 359.5f, 0}, {20, 359.5f, 0}},
        // An x beyond 90 is read as the same rotation the other way round.
        {{120, 0, 0}, {60, 180, 180}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "written (" << c.written.x << ", " << c.written.y << ", " << c.written.z
                                        << ")");
        const Vector3 read = EulerAngles(Euler(c.written));
        // The tolerance is wider than the default because the angles pass through a quaternion and
        // back in float.
        ExpectNear(read, c.read, 2e-3f);
        // Nearness alone would accept -0.001 for 0. The range includes 0 and excludes 360, so a
        // tiny negative angle must not come out as either.
        for (int axis = 0; axis < 3; ++axis)
        {
            EXPECT_GE(read[axis], 0.f);
            EXPECT_LT(read[axis], 360.f);
        }
    }
}

TEST(EulerAngles, LookingStraightUpOrDownKeepTheRotation)
{
    // At an x of 90 or -90 the turns about y and z share one axis, so many triples mean the same
    // rotation: (90, 30, 20) equals (90, 10, 0). The near misses on both sides probe where the
    // reading has to switch its method.
    const Vector3 cases[] = {{90, 30, 0},         {90, 30, 20},        {-90, 200, 45},     {270, 0, 10},
                             {89.999f, 30, 45},   {90.001f, 200, 300}, {-89.999f, 0, 300}, {270.0001f, 30, 45},
                             {89.99999f, 10, 80}, {-90.00001f, 123, 4}};
    for (const Vector3& angles : cases)
    {
        SCOPED_TRACE(testing::Message() << angles.x << ", " << angles.y << ", " << angles.z);
        const Vector3 read = EulerAngles(Euler(angles));
        EXPECT_FALSE(std::isnan(read.x) || std::isnan(read.y) || std::isnan(read.z));
        // Compares rotations and not angles, since the triple read back may rightly differ from
        // the one written.
        EXPECT_TRUE(SameRotation(Euler(read), Euler(angles)));
    }
}

TEST(Quaternions, TurnVectorsAsTheirNamesSay)
{
    const Quaternion quarter = Euler(0, 90, 0);
    ExpectNear(Math::AngleAxis(90, Math::up) * Math::forward, Math::right);
    ExpectNear(Math::AngleAxis(90, {0, 5, 0}) * Math::forward, Math::right); // the axis need not be a unit
    ExpectNear(Math::LookRotation(Math::right) * Math::forward, Math::right);
    ExpectNear(Math::LookRotation(Math::right) * Math::up, Math::up);
    // Looking along up leaves the usual up direction useless for fixing the roll, yet the forward
    // direction must still be right.
    ExpectNear(Math::LookRotation(Math::up) * Math::forward, Math::up);
    ExpectNear(Math::FromToRotation(Math::forward, {1, 1, 0}) * Math::forward, Math::Normalized(Vector3(1, 1, 0)));
    // Opposite directions have a zero cross product, so it gives no axis for the half turn and
    // another one has to be chosen.
    ExpectNear(Math::FromToRotation(Math::forward, -Math::forward) * Math::forward, -Math::forward);
    ExpectNear(Math::Inverse(quarter) * (quarter * Vector3(1, 2, 3)), {1, 2, 3});
    EXPECT_NEAR(Math::Angle(Math::identity, quarter), 90, 1e-3);
    // The cosine of half this angle differs from 1 by about 4e-9, less than a float can show. An
    // arccosine of a float dot product would therefore give 0.
    EXPECT_NEAR(Math::Angle(Math::identity, Euler(0, 0.01f, 0)), 0.01f, 1e-5);
    EXPECT_TRUE(SameRotation(Math::Slerp(Math::identity, quarter, 0.5f), Euler(0, 45, 0)));
    EXPECT_TRUE(SameRotation(Math::Lerp(Math::identity, quarter, 0.5f), Euler(0, 45, 0)));
    EXPECT_TRUE(SameRotation(Math::Slerp(Math::identity, quarter, 7), quarter)); // t is clamped
    EXPECT_TRUE(SameRotation(Math::RotateTowards(Math::identity, quarter, 30), Euler(0, 30, 0)));
    // A step larger than the 90 degrees that remain stops at the target.
    EXPECT_TRUE(SameRotation(Math::RotateTowards(Math::identity, quarter, 400), quarter));
}

TEST(Quaternions, TakeTheShorterArc)
{
    const Quaternion a = Euler(0, 10, 0);
    const Quaternion b = -Euler(0, 350, 0); // the same rotation, written on the far side
    // 10 and 350 degrees lie 20 apart by way of 0 and 340 apart the other way, so the middle is 0
    // and not 180.
    EXPECT_TRUE(SameRotation(Math::Slerp(a, b, 0.5f), Euler(0, 0, 0)));
    EXPECT_TRUE(SameRotation(Math::Lerp(a, b, 0.5f), Euler(0, 0, 0)));
    EXPECT_NEAR(Math::Angle(a, b), 20, 1e-2);
}

TEST(Vectors, NormalisingNothingGivesZero)
{
    EXPECT_EQ(Math::Normalized(Vector3(0, 0, 0)), Math::zero);
    // Lengths this small count as zero, so rounding noise is not blown up into a unit direction.
    EXPECT_EQ(Math::Normalized(Vector3(1e-6f, 0, 0)), Math::zero);
    EXPECT_EQ(Math::Normalized(Vector2(0, 0)), Vector2(0, 0));
    ExpectNear(Math::Normalized(Vector3(0, 3, 4)), {0, 0.6f, 0.8f});
    EXPECT_EQ(Math::Normalized(Quaternion(0, 0, 0, 0)), Math::identity);
}

TEST(Vectors, DegenerateInputMakesNoNaN)
{
    // Each entry returns a single float, picked from the result, so that functions of different
    // types fit in one table. The check is for NaN alone and says nothing about which value comes
    // back.
    const std::pair<const char*, std::function<float()>> cases[] = {
        {"Angle of zero vectors", [] { return Math::Angle(Vector3(0, 0, 0), Math::up); }},
        {"SignedAngle of zero", [] { return Math::SignedAngle(Vector2(0, 0), Vector2(1, 0)); }},
        {"Slerp of zero vectors", [] { return Math::Slerp(Math::zero, Math::zero, 0.5f).x; }},
        {"Slerp of opposites", [] { return Math::Magnitude(Math::Slerp(Math::right, -Math::right, 0.5f)); }},
        {"Project onto zero", [] { return Math::Project(Math::one, Math::zero).x; }},
        {"ClampMagnitude of zero", [] { return Math::ClampMagnitude(Math::zero, 0).y; }},
        {"MoveTowards itself", [] { return Math::MoveTowards(Math::one, Math::one, 0).z; }},
        {"InverseLerp of an empty range", [] { return Math::InverseLerp(2, 2, 3); }},
        {"Repeat by zero", [] { return Math::Repeat(5, 0); }},
        {"PingPong by zero", [] { return Math::PingPong(5, 0); }},
        {"EulerAngles of zero", [] { return EulerAngles(Quaternion(0, 0, 0, 0)).y; }},
        {"Inverse of zero", [] { return Math::Inverse(Quaternion(0, 0, 0, 0)).w; }},
        {"LookRotation of zero", [] { return Math::LookRotation(Math::zero).w; }},
        {"FromToRotation from zero", [] { return Math::FromToRotation(Math::zero, Math::up).w; }},
        {"Angle of zero quaternions", [] { return Math::Angle(Quaternion(0, 0, 0, 0), Math::identity); }},
        {"Compose with a zero scale", [] { return Math::Compose(Math::one, Euler(10, 20, 30), Math::zero)[3].x; }},
    };
    for (const auto& [name, compute] : cases)
        EXPECT_FALSE(std::isnan(compute())) << name;

    const Matrix flat = Math::Compose({1, 2, 3}, Euler(10, 20, 30), Math::zero);
    for (int column = 0; column < 4; ++column)
    {
        for (int row = 0; row < 4; ++row)
            EXPECT_FALSE(std::isnan(flat[column][row]));
    }
    // A scale of zero draws each point into the origin before the move, so (5, 6, 7) ends at the
    // position itself.
    ExpectNear(Vector3(flat * Vector4(5, 6, 7, 1)), {1, 2, 3});
}

TEST(Vectors, ComposeScalesThenRotatesThenMoves)
{
    const Matrix matrix = Math::Compose({10, 0, 0}, Euler(0, 90, 0), {2, 3, 4});
    // The point (0, 0, 1) is scaled by 4 to (0, 0, 4), turned to (4, 0, 0) and moved by 10 to x =
    // 14. The last component of 1 is what lets the move take effect.
    ExpectNear(Vector3(matrix * Vector4(0, 0, 1, 1)), {14, 0, 0});
    ExpectNear(Vector3(matrix * Vector4(0, 1, 0, 1)), {10, 3, 0});
}

TEST(Vectors, AnglesHaveTheirSigns)
{
    EXPECT_NEAR(Math::SignedAngle(Vector2(1, 0), Vector2(0, 1)), 90, 1e-4);
    EXPECT_NEAR(Math::SignedAngle(Vector2(1, 0), Vector2(0, -1)), -90, 1e-4);
    // In space the sign depends on the axis given: from forward to right is positive about up.
    EXPECT_NEAR(Math::SignedAngle(Math::forward, Math::right, Math::up), 90, 1e-4);
    EXPECT_THAT(Math::Rotated(Vector2(1, 0), 90).y, testing::FloatNear(1, 1e-6f));
    // Direction and length are blended separately: halfway between lengths 1 and 3 is 2, at 45
    // degrees.
    ExpectNear(Math::Slerp(Math::forward, Math::right * 3.f, 0.5f), Math::Normalized(Vector3(1, 0, 1)) * 2.f);
}

TEST(Scalars, ConvertToIntBySaturatingAndRoundingHalvesToEven)
{
    struct Case
    {
        float value;
        // The rows below give their results in this order.
        int rounded, floored, ceiled, truncated;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Halves go to the even neighbour, so 1.5 and 2.5 both give 2. 3e9 lies beyond INT_MAX, where
    // a plain cast is undefined, so the result stops at the limit. NaN gives 0.
    const Case cases[] = {
        {0.5f, 0, 0, 1, 0},
        {1.5f, 2, 1, 2, 1},
        {2.5f, 2, 2, 3, 2},
        {-0.5f, 0, -1, 0, 0},
        {-1.5f, -2, -2, -1, -1},
        {-1.7f, -2, -2, -1, -1},
        {3e9f, INT_MAX, INT_MAX, INT_MAX, INT_MAX},
        {-3e9f, INT_MIN, INT_MIN, INT_MIN, INT_MIN},
        {Math::infinity, INT_MAX, INT_MAX, INT_MAX, INT_MAX},
        {nan, 0, 0, 0, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Math::RoundToInt(c.value), c.rounded);
        EXPECT_EQ(Math::FloorToInt(c.value), c.floored);
        EXPECT_EQ(Math::CeilToInt(c.value), c.ceiled);
        EXPECT_EQ(Math::TruncateToInt(c.value), c.truncated);
    }
}

TEST(Scalars, AnglesWrap)
{
    // A plain remainder would keep the sign and give -1; Repeat adds a full turn and stays within
    // 0 to 360.
    EXPECT_FLOAT_EQ(Math::Repeat(-1, 360), 359);
    EXPECT_FLOAT_EQ(Math::Repeat(725, 360), 5);
    EXPECT_FLOAT_EQ(Math::DeltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(Math::DeltaAngle(10, 350), -20);
    // The value climbs to 2 and comes back down, so 3 is one step into the return.
    EXPECT_FLOAT_EQ(Math::PingPong(3, 2), 1);
    // Takes the short way of 20 degrees, so 350 + 10 = 360. The result isn't wrapped to 0.
    EXPECT_FLOAT_EQ(Math::LerpAngle(350, 10, 0.5f), 360);
    // The factor of 2 is clamped to 1, so the result stops at the end of the range.
    EXPECT_FLOAT_EQ(Math::Lerp(0, 10, 2), 10);
}
