#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace Engine
{

class Collider;

/// The pairs of colliders that touch, from one step to the next, and the messages that their beginnings, continuations
/// and ends send to both objects.
class ContactPairs
{
public:
    using Key = std::pair<std::uint64_t, std::uint64_t>;

    enum class Stage
    {
        Enter,
        Stay,
        Exit,
    };

    static Key KeyOf(const Collider& a, const Collider& b);

    /// Each step: Touch for every pair that touches now, then Report.
    void Touch(Collider& a, Collider& b, bool trigger, Vector3 point, Vector3 normalTowardsA);
    /// Sends the messages of this step. Pairs that did not touch end.
    void Report();
    /// Ends, at once, every pair with the collider.
    void Drop(const Collider& collider);

private:
    struct Pair
    {
        Ref<Collider> a;
        Ref<Collider> b;
        bool trigger = false;
        bool touched = false;
        bool isNew = true;
        Vector3 point;
        Vector3 normal;
    };

    struct Message
    {
        Pair pair;
        Stage stage;
    };

    static void Send(const Pair& pair, Stage stage);

    std::map<Key, Pair> pairs;
    std::vector<Message> messages;
};

} // namespace Engine
