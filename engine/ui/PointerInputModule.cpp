/*
 * Keeps one record per pointer and turns its changes into UI events. A frame first brings a record
 * up to date (position, delta, raycast), and the Process methods then act on it. A press stores
 * its targets in the record, where the drag and release steps find them later. The mouse has three
 * records that share one position and raycast but keep separate presses; each finger has its own.
 */
#include "engine/ui/PointerInputModule.h"

#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"

#include <algorithm>

namespace Engine
{

namespace
{

/// Unscaled seconds within which a press on the same object counts as one more click in a row.
constexpr float multipleClickSeconds = 0.3f;

using FramePressState = PointerEventData::FramePressState;

} // namespace

PointerEventData::FramePressState PointerInputModule::StateForMouseButton(int button) const
{
    // Both edges can fall in one frame. That case is tested first, or a quick click would be
    // reported as a press alone and its release lost.
    const bool pressed = Input().GetMouseButtonDown(button);
    const bool released = Input().GetMouseButtonUp(button);
    if (pressed && released)
        return FramePressState::PressedAndReleased;
    if (pressed)
        return FramePressState::Pressed;
    if (released)
        return FramePressState::Released;
    return FramePressState::NotChanged;
}

// Press, drag and click fields are left out on purpose: each button keeps its own, so a right
// press does not disturb a left drag.
void PointerInputModule::CopyFromTo(const PointerEventData& from, PointerEventData& to)
{
    to.position = from.position;
    to.delta = from.delta;
    to.scrollDelta = from.scrollDelta;
    to.pointerCurrentRaycast = from.pointerCurrentRaycast;
    to.pointerEnter = from.pointerEnter;
}

bool PointerInputModule::MouseButtonFrame::PressedThisFrame() const
{
    return state == FramePressState::Pressed || state == FramePressState::PressedAndReleased;
}

bool PointerInputModule::MouseButtonFrame::ReleasedThisFrame() const
{
    return state == FramePressState::Released || state == FramePressState::PressedAndReleased;
}

// Answers from the object last entered, so it changes when enter and exit are handled, not when
// the raycast is renewed.
bool PointerInputModule::IsPointerOverGameObject(std::int64_t pointerId) const
{
    const PointerEventData* pointer = FindPointerData(pointerId);
    return pointer && pointer->pointerEnter;
}

PointerEventData* PointerInputModule::FindPointerData(std::int64_t pointerId) const
{
    for (const std::unique_ptr<PointerEventData>& pointer : pointers)
        if (pointer->pointerId == pointerId)
            return pointer.get();
    return nullptr;
}

PointerEventData& PointerInputModule::GetPointerData(std::int64_t pointerId, bool& created)
{
    created = false;
    if (PointerEventData* found = FindPointerData(pointerId))
        return *found;
    created = true;
    // Records are held by pointer, so a reference to one stays good when the list grows.
    // GetMousePointerEventData relies on this: it holds the left record while the others are
    // added.
    auto& pointer = *pointers.emplace_back(std::make_unique<PointerEventData>(GetEventSystem()));
    pointer.pointerId = pointerId;
    return pointer;
}

// Sends no exit events, unlike ClearPointers, and ends the life of any reference to the record.
void PointerInputModule::RemovePointerData(std::int64_t pointerId)
{
    std::erase_if(pointers, [pointerId](const auto& pointer) { return pointer->pointerId == pointerId; });
}

// The position must be set before this call. The hit list is a member reused between calls, and is
// emptied at the end so that it holds no hits between them.
void PointerInputModule::RaycastPointer(PointerEventData& pointer)
{
    hits.clear();
    if (const Ref<EventSystem> eventSystem = GetEventSystem())
        eventSystem->RaycastAll(pointer, hits);
    pointer.pointerCurrentRaycast = FindFirstRaycast(hits);
    hits.clear();
}

PointerEventData& PointerInputModule::GetTouchPointerEventData(const Touch& touch, bool& pressed, bool& released)
{
    bool created = false;
    PointerEventData& pointer = GetPointerData(touch.fingerId, created);
    pointer.Reset();
    // A finger seen for the first time counts as pressed whatever its phase, so one whose Began
    // was missed still starts a press.
    pressed = created || touch.phase == TouchPhase::Began;
    released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    // Taken before the position is overwritten: from (100, 200) to (110, 195) gives (10, -5). On a
    // press the old position belongs to no movement of this touch, so the delta is zero.
    pointer.delta = pressed ? Vector2() : touch.position - pointer.position;
    pointer.position = touch.position;
    pointer.button = PointerEventData::InputButton::Left;
    // A cancelled touch is over nothing, so its release has no object under it to match for a
    // click or to take a drop.
    if (touch.phase == TouchPhase::Canceled)
        pointer.pointerCurrentRaycast = {};
    else
        RaycastPointer(pointer);
    return pointer;
}

// The frame returned is a member that the next call overwrites, and its data pointers last only as
// long as the records.
const PointerInputModule::MouseFrame& PointerInputModule::GetMousePointerEventData(std::int64_t)
{
    const BaseInput& input = Input();
    bool created = false;
    PointerEventData& left = GetPointerData(PointerEventData::mouseLeftId, created);
    left.Reset();
    const Vector2 position = input.MousePosition();
    // The first sight of the mouse has no earlier position, so it reports no movement instead of a
    // jump from the origin.
    left.delta = created ? Vector2() : position - left.position;
    left.position = position;
    left.scrollDelta = input.MouseScrollDelta();
    left.button = PointerEventData::InputButton::Left;
    RaycastPointer(left);

    PointerEventData& right = GetPointerData(PointerEventData::mouseRightId, created);
    right.Reset();
    // The left record must be complete by now, raycast included, since the other two take theirs
    // from it.
    CopyFromTo(left, right);
    right.button = PointerEventData::InputButton::Right;

    PointerEventData& middle = GetPointerData(PointerEventData::mouseMiddleId, created);
    middle.Reset();
    CopyFromTo(left, middle);
    middle.button = PointerEventData::InputButton::Middle;

    mouseFrame.buttons[0] = {StateForMouseButton(0), &left};
    mouseFrame.buttons[1] = {StateForMouseButton(1), &right};
    mouseFrame.buttons[2] = {StateForMouseButton(2), &middle};
    return mouseFrame;
}

void PointerInputModule::ProcessPress(PointerEventData& pointer, bool pressed, bool released, bool isTouch)
{
    // Press comes before release, so that a tap within one frame has its targets stored by the
    // time the release reads them.
    if (pressed)
        BeginPress(pointer, isTouch);
    if (released)
        ReleasePress(pointer, isTouch);
}

void PointerInputModule::BeginPress(PointerEventData& pointer, bool isTouch)
{
    const Ref<GameObject> over = pointer.pointerCurrentRaycast.gameObject;
    pointer.eligibleForClick = true;
    pointer.delta = {};
    pointer.dragging = false;
    pointer.useDragThreshold = true;
    pointer.pressPosition = pointer.position;
    pointer.pointerPressRaycast = pointer.pointerCurrentRaycast;

    // Done before the down event, so that a selection made by a down handler is not cleared again
    // here.
    DeselectIfSelectionChanged(over, pointer);
    // A finger may land without having hovered, so the enter events are sent here, ahead of the
    // down event.
    if (isTouch && pointer.pointerEnter != over)
        HandlePointerExitAndEnter(pointer, over);

    // What takes the press is what takes the down event, or else what would take the click.
    Ref<GameObject> pressed = ExecuteEvents::ExecuteHierarchy(over, pointer, &PointerDownHandler::OnPointerDown);
    if (!pressed)
        pressed = ExecuteEvents::GetEventHandler<PointerClickHandler>(over);

    const float now = Time::UnscaledTime();
    // Measured from press to press: presses on one object at 10.0, 10.2 and 10.4 seconds count 1,
    // 2, 3, and another at 10.8 starts again at 1. An empty press is ruled out, as it would equal
    // an empty last press.
    if (pressed && pressed == pointer.lastPress && now - pointer.clickTime < multipleClickSeconds)
        ++pointer.clickCount;
    else
        pointer.clickCount = 1;
    pointer.clickTime = now;

    pointer.pointerPress = pressed;
    pointer.rawPointerPress = over;
    // The drag target is sought apart from the press target and may differ, as with a button
    // inside a scrolling list.
    pointer.pointerDrag = ExecuteEvents::GetEventHandler<DragHandler>(over);
    if (pointer.pointerDrag)
        ExecuteEvents::Execute(pointer.pointerDrag, pointer,
                               &InitializePotentialDragHandler::OnInitializePotentialDrag);
}

void PointerInputModule::ReleasePress(PointerEventData& pointer, bool isTouch)
{
    const Ref<GameObject> over = pointer.pointerCurrentRaycast.gameObject;
    ExecuteEvents::Execute(pointer.pointerPress, pointer, &PointerUpHandler::OnPointerUp);

    // A click needs the object pressed to be also the click handler under the pointer now. A drop
    // is tried only when no click was made.
    const Ref<GameObject> clickHandler = ExecuteEvents::GetEventHandler<PointerClickHandler>(over);
    if (pointer.pointerPress && pointer.pointerPress == clickHandler && pointer.eligibleForClick)
        ExecuteEvents::Execute(pointer.pointerPress, pointer, &PointerClickHandler::OnPointerClick);
    else if (pointer.pointerDrag && pointer.dragging)
        ExecuteEvents::ExecuteHierarchy(over, pointer, &DropHandler::OnDrop);

    pointer.eligibleForClick = false;
    // An empty press leaves the previous object in place, as when a drag has already taken the
    // press away.
    if (pointer.pointerPress)
        pointer.lastPress = pointer.pointerPress;
    pointer.pointerPress = {};
    pointer.rawPointerPress = {};

    // The drop goes out before the end of the drag, and the dragging flag is cleared only after
    // both, so their handlers still see it set.
    if (pointer.pointerDrag && pointer.dragging)
        ExecuteEvents::Execute(pointer.pointerDrag, pointer, &EndDragHandler::OnEndDrag);
    pointer.dragging = false;
    pointer.pointerDrag = {};

    if (isTouch)
        HandlePointerExitAndEnter(pointer, {});
    else if (over != pointer.pointerEnter)
    {
        // What the mouse crossed while it was held is entered now.
        HandlePointerExitAndEnter(pointer, {});
        HandlePointerExitAndEnter(pointer, over);
    }
}

void PointerInputModule::ProcessMove(PointerEventData& pointer)
{
    HandlePointerExitAndEnter(pointer, pointer.pointerCurrentRaycast.gameObject);
}

bool PointerInputModule::ShouldStartDrag(const PointerEventData& pointer) const
{
    if (!pointer.useDragThreshold)
        return true;
    const Ref<EventSystem> eventSystem = GetEventSystem();
    const float threshold = eventSystem ? static_cast<float>(eventSystem->pixelDragThreshold) : 0.f;
    const Vector2 moved = pointer.pressPosition - pointer.position;
    // Squares are compared, which spares a root: with a threshold of 10, a move of (6, 8) gives
    // 100 >= 100 and starts the drag. The distance is from the press position, not the path
    // travelled.
    return moved.x * moved.x + moved.y * moved.y >= threshold * threshold;
}

void PointerInputModule::ProcessDrag(PointerEventData& pointer)
{
    if (!pointer.IsPointerMoving() || !pointer.pointerDrag)
        return;
    if (!pointer.dragging && ShouldStartDrag(pointer))
    {
        // The begin handler still sees dragging as false. The first drag event follows in the same
        // call.
        ExecuteEvents::Execute(pointer.pointerDrag, pointer, &BeginDragHandler::OnBeginDrag);
        pointer.dragging = true;
    }
    if (!pointer.dragging)
        return;
    // A drag that starts on another object than the press ends the press without a click.
    if (pointer.pointerPress != pointer.pointerDrag)
    {
        ExecuteEvents::Execute(pointer.pointerPress, pointer, &PointerUpHandler::OnPointerUp);
        pointer.eligibleForClick = false;
        pointer.pointerPress = {};
        pointer.rawPointerPress = {};
    }
    ExecuteEvents::Execute(pointer.pointerDrag, pointer, &DragHandler::OnDrag);
}

void PointerInputModule::ProcessScroll(PointerEventData& pointer)
{
    if (!pointer.IsScrolling())
        return;
    // Scrolling goes by what is under the pointer now, even while another object is pressed or
    // dragged.
    const Ref<GameObject> handler =
        ExecuteEvents::GetEventHandler<ScrollHandler>(pointer.pointerCurrentRaycast.gameObject);
    ExecuteEvents::Execute(handler, pointer, &ScrollHandler::OnScroll);
}

void PointerInputModule::ClearPointers()
{
    // The exits are sent while the records still exist, since they are worked out from them.
    for (const std::unique_ptr<PointerEventData>& pointer : pointers)
        HandlePointerExitAndEnter(*pointer, {});
    pointers.clear();
}

void PointerInputModule::DeselectIfSelectionChanged(Ref<GameObject> currentOverGo, BaseEventData& eventData)
{
    const Ref<EventSystem> eventSystem = GetEventSystem();
    if (!eventSystem)
        return;
    // Pressing a different selectable object also clears the selection; nothing new is selected
    // here. The selection stays only when the handler found is the one already selected.
    const Ref<GameObject> selectable = ExecuteEvents::GetEventHandler<SelectHandler>(currentOverGo);
    if (selectable != eventSystem->CurrentSelectedGameObject())
        eventSystem->SetSelectedGameObject({}, eventData);
}

void PointerInputModule::Describe(TypeBuilder<PointerInputModule>& type)
{
    // Adds no fields of its own to the base description.
    type.Base<BaseInputModule>();
}

} // namespace Engine
