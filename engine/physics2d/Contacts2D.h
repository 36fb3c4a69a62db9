#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <vector>

namespace Engine
{

class Collider2D;

/// The pairs of colliders that overlap in a fixed step, against those of the step before: tells both objects of each
/// pair that begins, goes on or ends.
class Contacts2D
{
public:
    void BeginStep();
    /// `normal` points away from `b`, towards `a`. A pair given twice in a step counts once.
    void Touch(const Collider2D& a, const Collider2D& b, bool trigger, Vector2 normal = {0, 0});
    /// Tells the listeners. Pairs whose colliders were destroyed or switched off since end now.
    void EndStep();

private:
    enum class Moment
    {
        Enter,
        Stay,
        Exit,
    };

    struct Pair
    {
        Ref<Collider2D> first;
        Ref<Collider2D> second;
        std::uint64_t firstSerial;
        std::uint64_t secondSerial;
        bool trigger;
        /// Towards the first.
        Vector2 normal;

        bool operator<(const Pair& other) const;
        bool SameAs(const Pair& other) const;
    };

    static void Tell(const Pair& pair, Moment moment);

    std::vector<Pair> current;
    std::vector<Pair> previous;
};

} // namespace Engine
