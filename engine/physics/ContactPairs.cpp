/*
 * Turns the contacts found in each step into Enter, Stay and Exit calls on the listeners of both
 * objects. Touch records a pair under a key that ignores order, and Report compares the record
 * with the step before, updates the map and only then sends. Drop ends a collider's pairs between
 * reports. Both go through Send, which gives each side its own view of the contact.
 */
#include "engine/physics/ContactPairs.h"

#include "engine/core/Guarded.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionListener.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

namespace Engine
{

namespace
{

template <class Call>
void Tell(const Collider& receiver, Call&& call)
{
    const Ref<GameObject> object = receiver.GetGameObject();
    if (!object || !object->ActiveInHierarchy())
        return;
    // The check is made just before each call, so a listener disabled by an earlier one is passed
    // over. A listener that is not a Component hears nothing.
    object->ForEachComponent<CollisionListener>([&](CollisionListener& listener) {
        auto* component = dynamic_cast<Component*>(&listener);
        if (component && component->IsActiveAndEnabled())
            Guarded(component, [&] { call(listener); });
    });
}

Vector3 VelocityOf(const Collider& collider)
{
    const Ref<Rigidbody> body = collider.AttachedRigidbody();
    return body ? body->Velocity() : Vector3{};
}

void TellTrigger(const Collider& receiver, Collider& other, ContactPairs::Stage stage)
{
    Tell(receiver, [&](CollisionListener& listener) {
        if (stage == ContactPairs::Stage::Enter)
            listener.OnTriggerEnter(other);
        else if (stage == ContactPairs::Stage::Stay)
            listener.OnTriggerStay(other);
        else
            listener.OnTriggerExit(other);
    });
}

void TellCollision(const Collider& receiver, Collider& other, Vector3 point, Vector3 normal, ContactPairs::Stage stage)
{
    const Collision collision{&other,
                              other.AttachedRigidbody(),
                              other.GetGameObject(),
                              point,
                              normal,
                              VelocityOf(other) - VelocityOf(receiver)};
    Tell(receiver, [&](CollisionListener& listener) {
        if (stage == ContactPairs::Stage::Enter)
            listener.OnCollisionEnter(collision);
        else if (stage == ContactPairs::Stage::Stay)
            listener.OnCollisionStay(collision);
        else
            listener.OnCollisionExit(collision);
    });
}

} // namespace

ContactPairs::Key ContactPairs::KeyOf(const Collider& a, const Collider& b)
{
    const std::uint64_t first = Ref<const Collider>(&a).Key();
    const std::uint64_t second = Ref<const Collider>(&b).Key();
    // The smaller key comes first, so (a, b) and (b, a) find the same entry.
    return first < second ? Key{first, second} : Key{second, first};
}

void ContactPairs::Touch(Collider& a, Collider& b, bool trigger, Vector3 point, Vector3 normalTowardsA)
{
    auto [at, added] = pairs.try_emplace(KeyOf(a, b));
    Pair& pair = at->second;
    if (added)
        pair = {&a, &b, trigger, false, true, point, normalTowardsA};
    // The first contact of a step gives the pair its point and normal; further ones change nothing
    // until Report clears the mark.
    if (pair.touched)
        return;
    pair.touched = true;
    pair.point = point;
    // The stored normal points towards the pair's own a. A later step may name the two colliders
    // the other way round, and the sign is then turned.
    pair.normal = pair.a == &a ? normalTowardsA : -normalTowardsA;
}

void ContactPairs::Report()
{
    messages.clear();
    for (auto at = pairs.begin(); at != pairs.end();)
    {
        Pair& pair = at->second;
        // A pair also ends when one of its colliders no longer exists; Send then stays silent,
        // having no other side to name.
        if (!pair.touched || !pair.a || !pair.b)
        {
            messages.push_back({pair, Stage::Exit});
            at = pairs.erase(at);
            continue;
        }
        messages.push_back({pair, pair.isNew ? Stage::Enter : Stage::Stay});
        pair.isNew = false;
        pair.touched = false;
        ++at;
    }
    // The calls may add, end or drop pairs: they work from this step's copy.
    for (const Message& message : messages)
        Send(message.pair, message.stage);
}

void ContactPairs::Drop(const Collider& collider)
{
    const Ref<const Collider> gone = &collider;
    // A local list, because Drop may be called by a listener while Report is still going through
    // messages.
    std::vector<Pair> ended;
    for (auto at = pairs.begin(); at != pairs.end();)
    {
        if (at->second.a != gone && at->second.b != gone)
        {
            ++at;
            continue;
        }
        // A pair that has not yet announced itself ends unheard.
        if (!at->second.isNew)
            ended.push_back(at->second);
        at = pairs.erase(at);
    }
    // The calls may drop further pairs: the map is left alone meanwhile.
    for (const Pair& pair : ended)
        Send(pair, Stage::Exit);
}

void ContactPairs::Send(const Pair& pair, Stage stage)
{
    Collider* a = pair.a.Get();
    Collider* b = pair.b.Get();
    if (!a || !b)
        return;
    if (pair.trigger)
    {
        TellTrigger(*a, *b, stage);
        TellTrigger(*b, *a, stage);
        return;
    }
    TellCollision(*a, *b, pair.point, pair.normal, stage);
    // The same normal is turned round for b, so that each side sees it pointing towards itself.
    TellCollision(*b, *a, pair.point, -pair.normal, stage);
}

} // namespace Engine
