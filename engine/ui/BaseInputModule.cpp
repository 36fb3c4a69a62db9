/*
 * Shared base for input modules: it links a module to the event system on its own object, picks
 * raycast hits, turns a move vector into a direction and tracks which objects the pointer is over.
 * Hover state lives in the PointerEventData passed in, as pointerEnter and the hovered list, which
 * HandlePointerExitAndEnter updates together. The event records and the exit scratch list belong
 * to the module and are reused from call to call.
 */
#include "engine/ui/BaseInputModule.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/PointerEventData.h"

#include <algorithm>
#include <cmath>

namespace Engine
{

namespace
{

Ref<GameObject> ParentOf(const GameObject& object)
{
    const Ref<Transform> parent = object.GetTransform()->Parent();
    return parent ? parent->GetGameObject() : Ref<GameObject>();
}

} // namespace

Ref<EventSystem> BaseInputModule::GetEventSystem() const
{
    return GetComponent<EventSystem>();
}

void BaseInputModule::OnEnable()
{
    if (const Ref<EventSystem> eventSystem = GetEventSystem())
        eventSystem->UpdateModules();
}

void BaseInputModule::OnDisable()
{
    if (const Ref<EventSystem> eventSystem = GetEventSystem())
        eventSystem->UpdateModules();
}

RaycastResult BaseInputModule::FindFirstRaycast(const std::vector<RaycastResult>& hits)
{
    // Takes the hits in the order given and does no sorting, so the caller must pass them front to
    // back. Results without an object are skipped.
    for (const RaycastResult& hit : hits)
        if (hit.gameObject)
            return hit;
    return {};
}

MoveDirection BaseInputModule::DetermineMoveDirection(Vector2 move, float deadZone)
{
    // Squares are compared to save a root. With a dead zone of 0.6, (0.5, 0.3) gives 0.34 against
    // 0.36 and is None, while (0.5, 0.4) gives 0.41 and goes Right.
    if (move.x * move.x + move.y * move.y < deadZone * deadZone)
        return MoveDirection::None;
    // A tie goes to the vertical axis: (1, 1) is Up.
    if (std::abs(move.x) > std::abs(move.y))
        return move.x > 0 ? MoveDirection::Right : MoveDirection::Left;
    return move.y > 0 ? MoveDirection::Up : MoveDirection::Down;
}

Ref<GameObject> BaseInputModule::FindCommonRoot(Ref<GameObject> first, Ref<GameObject> second)
{
    // Walking up from `first` on the outside makes the first match the nearest shared object. Each
    // object counts as its own ancestor, so an object and its child share the object itself. If
    // either is absent the result is empty.
    for (Ref<GameObject> a = first; a; a = ParentOf(*a))
        for (Ref<GameObject> b = second; b; b = ParentOf(*b))
            if (a == b)
                return a;
    return {};
}

void BaseInputModule::HandlePointerExitAndEnter(PointerEventData& eventData, Ref<GameObject> newEnter)
{
    if (!newEnter || !eventData.pointerEnter)
    {
        // Everything that was entered is left, even what has been deactivated since.
        exitedScratch.assign(eventData.hovered.begin(), eventData.hovered.end());
        // The list is emptied before any handler runs, and the loop goes over the copy, so a
        // handler that touches eventData.hovered cannot upset the iteration.
        eventData.hovered.clear();
        for (const Ref<GameObject>& object : exitedScratch)
            ExecuteEvents::Execute(object, eventData, &PointerExitHandler::OnPointerExit);
        exitedScratch.clear();
        if (!newEnter)
        {
            eventData.pointerEnter = {};
            return;
        }
    }
    if (eventData.pointerEnter == newEnter)
        return;

    // With A over B over C, and A over D, moving from C to D finds A: C and B get exits, D gets an
    // enter, and A stays hovered without an event. When nothing was entered before, there is no
    // common root and enters go all the way up.
    const Ref<GameObject> commonRoot = FindCommonRoot(eventData.pointerEnter, newEnter);
    for (Ref<GameObject> left = eventData.pointerEnter; left && left != commonRoot; left = ParentOf(*left))
    {
        ExecuteEvents::Execute(left, eventData, &PointerExitHandler::OnPointerExit);
        std::erase(eventData.hovered, left);
    }
    eventData.pointerEnter = newEnter;
    for (Ref<GameObject> entered = newEnter; entered && entered != commonRoot; entered = ParentOf(*entered))
    {
        ExecuteEvents::Execute(entered, eventData, &PointerEnterHandler::OnPointerEnter);
        eventData.hovered.push_back(entered);
    }
}

BaseEventData& BaseInputModule::GetBaseEventData()
{
    if (!baseEventData)
        baseEventData = std::make_unique<BaseEventData>(GetEventSystem());
    // The same record is handed out each time, so a reference kept from an earlier call is reset
    // here too.
    baseEventData->Reset();
    return *baseEventData;
}

AxisEventData& BaseInputModule::GetAxisEventData(Vector2 move, float deadZone)
{
    if (!axisEventData)
        axisEventData = std::make_unique<AxisEventData>(GetEventSystem());
    axisEventData->Reset();
    axisEventData->moveVector = move;
    axisEventData->moveDir = DetermineMoveDirection(move, deadZone);
    return *axisEventData;
}

void BaseInputModule::Describe(TypeBuilder<BaseInputModule>&) {}

} // namespace Engine
