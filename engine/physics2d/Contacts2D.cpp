/*
 * Turns the overlaps of each fixed step into enter, stay and exit calls. A step runs BeginStep,
 * then Touch for each overlapping pair, then EndStep, which sorts the pairs and compares them with
 * those of the step before. Tell then calls the listeners on both objects, each being given the
 * other's collider.
 */
#include "engine/physics2d/Contacts2D.h"

#include "engine/core/Guarded.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/TriggerListener2D.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <tuple>

namespace Engine
{

namespace
{

// A collider that is gone by now is passed over, so an Exit still reaches the object that remains.
template <class Call>
void TellObjectOf(Ref<Collider2D> collider, Call&& call)
{
    const Collider2D* self = collider.Get();
    if (!self)
        return;
    const GameObject* object = self->GetGameObject().Get();
    if (!object)
        return;
    object->ForEachComponent<TriggerListener2D>(
        [&](TriggerListener2D& listener) { Guarded(dynamic_cast<Object*>(&listener), [&] { call(listener); }); });
}

} // namespace

// Compares serials, not references, so a pair keeps its place after a collider is destroyed. The
// trigger flag is part of the identity: a pair that turns from trigger to solid ends as one and
// begins as the other.
bool Contacts2D::Pair::operator<(const Pair& other) const
{
    return std::tie(trigger, firstSerial, secondSerial) <
           std::tie(other.trigger, other.firstSerial, other.secondSerial);
}

bool Contacts2D::Pair::SameAs(const Pair& other) const
{
    return trigger == other.trigger && firstSerial == other.firstSerial && secondSerial == other.secondSerial;
}

void Contacts2D::BeginStep()
{
    current.clear();
}

// The lower serial goes first, so both orders of the same two colliders give equal pairs. Serials
// 7 and 4 with normal (0, 1) are stored as 4, 7 and (0, -1).
void Contacts2D::Touch(const Collider2D& a, const Collider2D& b, bool trigger, Vector2 normal)
{
    if (a.Serial() < b.Serial())
        current.push_back({&a, &b, a.Serial(), b.Serial(), trigger, normal});
    else
        current.push_back({&b, &a, b.Serial(), a.Serial(), trigger, -normal});
}

void Contacts2D::EndStep()
{
    std::sort(current.begin(), current.end());
    // Drops only neighbours that are equal, hence the sort before it.
    current.erase(std::unique(current.begin(), current.end(), [](const Pair& a, const Pair& b) { return a.SameAs(b); }),
                  current.end());

    // Both lists are sorted: one walk finds what began, what goes on and what ended. Listeners may change colliders
    // meanwhile, but not these lists.
    std::size_t now = 0;
    std::size_t before = 0;
    while (now < current.size() || before < previous.size())
    {
        // With 1-2 and 1-4 before, and 1-2 and 2-3 now, 1-2 goes on, 1-4 sorts below 2-3 and so
        // exits, then 2-3 enters.
        if (before == previous.size() || (now < current.size() && current[now] < previous[before]))
            Tell(current[now++], Moment::Enter);
        else if (now == current.size() || previous[before] < current[now])
            Tell(previous[before++], Moment::Exit);
        else
        {
            // Solid pairs that go on are not reported.
            if (current[now].trigger)
                Tell(current[now], Moment::Stay);
            ++now;
            ++before;
        }
    }
    // The sorted list becomes the one to compare with; the other is cleared by the next BeginStep.
    std::swap(current, previous);
}

void Contacts2D::Tell(const Pair& pair, Moment moment)
{
    if (pair.trigger)
    {
        const auto tell = [moment](Ref<Collider2D> self, Ref<Collider2D> other) {
            TellObjectOf(self, [&](TriggerListener2D& listener) {
                switch (moment)
                {
                case Moment::Enter: listener.OnTriggerEnter2D(other); break;
                case Moment::Stay: listener.OnTriggerStay2D(other); break;
                case Moment::Exit: listener.OnTriggerExit2D(other); break;
                }
            });
        };
        tell(pair.first, pair.second);
        tell(pair.second, pair.first);
        return;
    }
    // A pair that has ended has no contact left to give a direction.
    const Vector2 normal = moment == Moment::Exit ? Vector2(0, 0) : pair.normal;
    const auto tell = [moment](Ref<Collider2D> self, Ref<Collider2D> other, Vector2 away) {
        const Collision2D collision{other, self, away};
        TellObjectOf(self, [&](TriggerListener2D& listener) {
            if (moment == Moment::Enter)
                listener.OnCollisionEnter2D(collision);
            else if (moment == Moment::Exit)
                listener.OnCollisionExit2D(collision);
        });
    };
    tell(pair.first, pair.second, normal);
    // Flipped, so that each side gets the normal that points towards itself.
    tell(pair.second, pair.first, -normal);
}

} // namespace Engine
