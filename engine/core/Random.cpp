#include "engine/core/Random.h"

#include "engine/core/RunLocal.h"

namespace Engine::Random
{

namespace
{

/// A permuted congruential generator (64-bit state, 32-bit output). Its arithmetic is all on unsigned integers, so
/// every platform draws the same sequence from the same seed.
class Generator
{
public:
    Generator() { Seed(0x853c49e6748fea9bULL); }

    void Seed(std::uint64_t seed)
    {
        state = 0;
        Next();
        state += seed;
        Next();
    }

    std::uint32_t Next()
    {
        const std::uint64_t old = state;
        state = old * 6364136223846793005ULL + increment;
        const auto shifted = static_cast<std::uint32_t>(((old >> 18) ^ old) >> 27);
        const auto rotation = static_cast<std::uint32_t>(old >> 59);
        return (shifted >> rotation) | (shifted << ((32 - rotation) & 31));
    }

    /// Uniform in 0..bound-1, without the bias of a plain modulo.
    std::uint32_t Below(std::uint32_t bound)
    {
        const std::uint32_t threshold = (0u - bound) % bound;
        for (;;)
        {
            const std::uint32_t value = Next();
            if (value >= threshold)
                return value % bound;
        }
    }

private:
    /// Stream 54, the one whose first numbers the generator's authors publish: tests check ours against them.
    static constexpr std::uint64_t increment = 54 << 1 | 1;
    std::uint64_t state = 0;
};

RunLocal<Generator> generator;

} // namespace

void Seed(std::uint64_t seed)
{
    generator->Seed(seed);
}

float Value()
{
    // 24 bits fill a float's mantissa exactly, and dividing by 2^24 - 1 lets 1 itself be drawn.
    return static_cast<float>(generator->Next() >> 8) / 16777215.f;
}

// Each product below is a statement of its own: a compiler may fuse a multiply and an add within one expression, which
// rounds differently from one machine to the next.

float Range(float min, float max)
{
    const float offset = (max - min) * Value();
    return min + offset;
}

int Range(int min, int max)
{
    if (min == max)
        return min;
    const std::int64_t span = min < max ? std::int64_t{max} - min : std::int64_t{min} - max;
    const std::int64_t drawn = generator->Below(static_cast<std::uint32_t>(span));
    // With the bounds swapped, `min` is the one that can be drawn and `max` the one that cannot.
    return static_cast<int>(min < max ? std::int64_t{min} + drawn : std::int64_t{min} - drawn);
}

Vector2 InsideUnitCircle()
{
    for (;;)
    {
        // Drawn one statement at a time: the order of a call's arguments is left to the compiler.
        const float x = Value() * 2 - 1;
        const float y = Value() * 2 - 1;
        const float xx = x * x;
        const float yy = y * y;
        if (xx + yy <= 1)
            return Vector2(x, y);
    }
}

Vector3 InsideUnitSphere()
{
    for (;;)
    {
        const float x = Value() * 2 - 1;
        const float y = Value() * 2 - 1;
        const float z = Value() * 2 - 1;
        const float xx = x * x;
        const float yy = y * y;
        const float zz = z * z;
        if (xx + yy + zz <= 1)
            return Vector3(x, y, z);
    }
}

} // namespace Engine::Random
