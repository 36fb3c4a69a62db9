/*
 * Turns pointer and navigation input into a value from 0 to 1 and shows it by setting the handle's
 * anchors within its parent, the track. Value changes go through Set, which clamps, lays out the
 * handle and then notifies if asked to. A press or the start of a drag records in `offset` where
 * the handle was taken, and PointerValue uses that to convert later pointer positions.
 */
#include "engine/ui/Scrollbar.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/AxisEventData.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace Engine
{

namespace
{

/// A press or a move without steps moves the value by this much.
constexpr float stepFraction = 0.1f;

} // namespace

// Rounds to the nearest step on reading, while the field keeps the unrounded value. With 5 steps,
// 0.3 becomes round(1.2) / 4 = 0.25.
float Scrollbar::Value() const
{
    if (numberOfSteps > 1)
        return std::round(value * float(numberOfSteps - 1)) / float(numberOfSteps - 1);
    return value;
}

void Scrollbar::SetValue(float input)
{
    Set(input, true);
}

void Scrollbar::SetValueWithoutNotify(float input)
{
    Set(input, false);
}

void Scrollbar::SetSize(float input)
{
    size = Math::Clamp01(input);
    UpdateVisuals();
}

void Scrollbar::SetNumberOfSteps(int steps)
{
    numberOfSteps = std::max(0, steps);
    Set(value, true);
}

void Scrollbar::Set(float input, bool sendCallback)
{
    const float before = Value();
    value = Math::Clamp01(input);
    UpdateVisuals();
    // Compares the rounded values, so with 5 steps a move from 0.30 to 0.35 raises nothing: both
    // read as 0.25.
    if (sendCallback && Value() != before)
        onValueChanged.Invoke(Value());
}

// Only the anchors change, and across the bar they span the whole track. At value 0.25 and size
// 0.2 the handle covers 0.2 to 0.4, or 0.6 to 0.8 when reversed.
void Scrollbar::UpdateVisuals()
{
    if (!handleRect)
        return;
    const int axis = Axis();
    const float movement = Value() * (1 - size);
    Vector2 anchorMin{0, 0}, anchorMax{1, 1};
    if (Reversed())
    {
        anchorMin[axis] = 1 - movement - size;
        anchorMax[axis] = 1 - movement;
    }
    else
    {
        anchorMin[axis] = movement;
        anchorMax[axis] = movement + size;
    }
    handleRect->anchorMin = anchorMin;
    handleRect->anchorMax = anchorMax;
}

bool Scrollbar::MayDrag(const PointerEventData& eventData) const
{
    return IsActiveAndEnabled() && IsInteractable() && eventData.button == PointerEventData::InputButton::Left;
}

bool Scrollbar::PointerValue(const PointerEventData& eventData, float& at) const
{
    const Ref<RectTransform> track = handleRect ? handleRect->ParentRect() : Ref<RectTransform>();
    Vector2 local;
    if (!track || !track->ScreenPointToLocalPoint(eventData.position, local))
        return false;
    const int axis = Axis();
    const Rect area = track->GetRect();
    // The length the handle can travel. A handle that fills the track leaves none, and the
    // division below is then avoided.
    const float room = area.Size()[axis] * (1 - size);
    if (room <= 0)
        return false;
    // For a track of 200 and size 0.2 the room is 160; a pointer 100 along that holds the handle
    // 20 from its start gives 80 / 160 = 0.5.
    const float handleStart = (local - area.Position() - offset)[axis];
    const float along = Math::Clamp01(handleStart / room);
    at = Reversed() ? 1 - along : along;
    return true;
}

void Scrollbar::OnPointerDown(PointerEventData& eventData)
{
    if (!MayDrag(eventData))
        return;
    Selectable::OnPointerDown(eventData);
    // Cleared first, so a press beside the handle is measured from the pointer itself.
    offset = {};
    Vector2 local;
    if (handleRect && handleRect->ContainsScreenPoint(eventData.position) &&
        handleRect->ScreenPointToLocalPoint(eventData.position, local))
    {
        // Taken at the handle, it keeps the place under the pointer.
        offset = local - handleRect->GetRect().Position();
        return;
    }
    // Beside the handle, a press moves the handle by its size towards the pointer.
    float at = 0;
    if (PointerValue(eventData, at))
    {
        // A handle of size 0 would give a page of 0 and never move, so the fixed step replaces it.
        const float page = size > 0 ? size : stepFraction;
        Set(at < Value() ? Value() - page : Value() + page, true);
    }
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& eventData)
{
    eventData.useDragThreshold = false;
}

// Measured again even when the pointer is beside the handle, so the drag continues from where the
// handle stands without a jump.
void Scrollbar::OnBeginDrag(PointerEventData& eventData)
{
    if (!MayDrag(eventData) || !handleRect)
        return;
    Vector2 local;
    if (handleRect->ScreenPointToLocalPoint(eventData.position, local))
        offset = local - handleRect->GetRect().Position();
}

void Scrollbar::OnDrag(PointerEventData& eventData)
{
    float at = 0;
    if (MayDrag(eventData) && PointerValue(eventData, at))
        Set(at, true);
}

void Scrollbar::OnMove(AxisEventData& eventData)
{
    if (!IsActiveAndEnabled() || !IsInteractable())
    {
        Selectable::OnMove(eventData);
        return;
    }
    // With 5 steps the stops are 0.25 apart, so one move from a rounded value lands on the next
    // stop.
    const float step = numberOfSteps > 1 ? 1.f / float(numberOfSteps - 1) : stepFraction;
    const float forward = Reversed() ? -step : step;
    const bool across = Axis() == 0;
    // A move that yields no change of value is left to the base class below.
    if (const std::optional<float> change = ValueStepOfMove(eventData.moveDir, across, forward))
        return Set(Value() + *change, true);
    if (eventData.moveDir != MoveDirection::None)
        Selectable::OnMove(eventData);
}

void Scrollbar::OnEnable()
{
    Selectable::OnEnable();
    // Clamps the stored value and places the handle without raising onValueChanged.
    Set(value, false);
}

void Scrollbar::Describe(TypeBuilder<Scrollbar>& type)
{
    type.Base<Selectable>()
        .Field("handleRect", &Scrollbar::handleRect)
        .Field("direction", &Scrollbar::direction)
        .Field("value", &Scrollbar::value)
        .Field("size", &Scrollbar::size)
        .Field("numberOfSteps", &Scrollbar::numberOfSteps)
        .Field("onValueChanged", &Scrollbar::onValueChanged);
}
ENGINE_REGISTER(Scrollbar);

} // namespace Engine
