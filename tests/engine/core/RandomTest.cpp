/*
 * Checks the engine's random numbers against a known sequence, for repeatability and for their
 * ranges. The functions share one generator, so each test seeds it first and does not depend on
 * what ran before.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace Random = Engine::Random;

TEST(Random, DrawsThePublishedSequenceOfItsGenerator)
{
    // The first outputs of the permuted congruential generator for seed 42 on stream 54, as its authors publish them.
    // Value() keeps the top 24 bits of each.
    const std::uint32_t published[] = {0xa15c02b7, 0x7b47f409, 0xba1d3330, 0x83d2f293, 0xbfa4784b, 0xcbed606e};
    Random::Seed(42);
    // For example, 0xa15c02b7 >> 8 is 0xa15c02, or 10574850, which divided by 16777215 gives about
    // 0.6303. The divisor is 2^24 - 1, the largest 24-bit value, so Value() can reach 1 itself.
    for (std::uint32_t output : published)
        EXPECT_EQ(Random::Value(), static_cast<float>(output >> 8) / 16777215.f);
}

TEST(Random, TheSameSeedGivesTheSameNumbers)
{
    const auto draw = [] {
        std::vector<float> numbers;
        for (int i = 0; i < 20; ++i)
        {
            numbers.push_back(Random::Range(-5.f, 5.f));
            numbers.push_back(static_cast<float>(Random::Range(0, 1000)));
            numbers.push_back(Random::InsideUnitCircle().y);
        }
        return numbers;
    };
    Random::Seed(7);
    const std::vector<float> first = draw();
    Random::Seed(8);
    EXPECT_NE(draw(), first);
    Random::Seed(7);
    EXPECT_EQ(draw(), first);
}

TEST(Random, IntegerRangesNeverDrawTheirEnd)
{
    Random::Seed(1);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i)
    {
        const int value = Random::Range(3, 7);
        ASSERT_GE(value, 3);
        ASSERT_LT(value, 7);
        seen.insert(value);
        // With the bounds swapped, the first is still the one included and the second the one left
        // out: 7 may be drawn, 3 may not.
        const int swapped = Random::Range(7, 3);
        ASSERT_GT(swapped, 3);
        ASSERT_LE(swapped, 7);
        // This range is 2^32 - 1 wide, which does not fit in an int.
        const int wide = Random::Range(-2147483647 - 1, 2147483647);
        ASSERT_LT(wide, 2147483647);
    }
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5, 6}));
    EXPECT_EQ(Random::Range(4, 4), 4);
}

TEST(Random, PointsFallInsideTheUnitShapes)
{
    Random::Seed(3);
    for (int i = 0; i < 500; ++i)
    {
        ASSERT_LE(Engine::Math::SqrMagnitude(Random::InsideUnitCircle()), 1.f);
        ASSERT_LE(Engine::Math::SqrMagnitude(Random::InsideUnitSphere()), 1.f);
        const float value = Random::Value();
        ASSERT_GE(value, 0.f);
        ASSERT_LE(value, 1.f);
    }
}
