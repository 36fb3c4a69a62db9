/*
 * Keeps a number between two bounds, shows it through the anchors of a fill and a handle, and lets
 * drags and directional moves change it. Every change of the value passes through Set, which
 * clamps, redraws and then notifies. A drag turns the pointer's place along the track into a
 * fraction and that into a value, less the offset that OnPointerDown noted when the handle was
 * grabbed. A move along the slider's axis steps the value when there is nothing to select that
 * way; other moves go to Selectable's navigation.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/AxisEventData.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Engine
{

namespace
{

/// A tenth of the range for each move of the keyboard or a pad, when the slider does not take whole numbers.
constexpr float stepFraction = 0.1f;

} // namespace

// Only the drawing changes; the value stays, so no callback is sent.
void Slider::SetDirection(Direction value)
{
    direction = value;
    UpdateVisuals();
}

void Slider::SetMinValue(float value)
{
    minValue = value;
    // The parameter hides the member of the same name, so this-> is needed to pass the slider's
    // value and not the new bound. Listeners are told if the new bound moves the value.
    Set(this->value, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float value)
{
    maxValue = value;
    Set(this->value, true);
    // Set returns early when the value is unchanged, yet its place on the track may differ: 5 in a
    // range of 0 to 10 is drawn at 0.5, and at 0.25 once the maximum is 20.
    UpdateVisuals();
}

// Turning this on rounds the stored value, so 2.6 becomes 3; turning it off does not bring the
// fraction back.
void Slider::SetWholeNumbers(bool value)
{
    wholeNumbers = value;
    Set(this->value, true);
    UpdateVisuals();
}

float Slider::Value() const
{
    return wholeNumbers ? std::round(value) : value;
}

void Slider::SetValue(float input)
{
    Set(input, true);
}

void Slider::SetValueWithoutNotify(float input)
{
    Set(input, false);
}

float Slider::NormalizedValue() const
{
    // Equal bounds leave no range to divide by, so the value counts as the start of the track.
    if (minValue == maxValue)
        return 0;
    return Math::InverseLerp(minValue, maxValue, Value());
}

// A fraction outside 0 to 1 is caught by the clamping in Set. Reversed bounds work too: from 10 to
// 0, a fraction of 0.25 gives 7.5.
void Slider::SetNormalizedValue(float normalized)
{
    SetValue(minValue + (maxValue - minValue) * normalized);
}

// The bounds are sorted because std::clamp is undefined when its lower bound exceeds the upper.
// With whole numbers between 0 and 10, 4.6 becomes 5 and 12.3 becomes 10.
float Slider::ClampValue(float input) const
{
    // The bounds may be given either way round.
    const float clamped = std::clamp(input, std::min(minValue, maxValue), std::max(minValue, maxValue));
    return wholeNumbers ? std::round(clamped) : clamped;
}

void Slider::Set(float input, bool sendCallback)
{
    const float clamped = ClampValue(input);
    if (value == clamped)
        return;
    // Stored and drawn before the callback, so a listener that reads the slider sees the new
    // value, and one that sets the same value again stops at the check above.
    value = clamped;
    UpdateVisuals();
    if (sendCallback)
        onValueChanged.Invoke(clamped);
}

Slider::Axis Slider::GetAxis() const
{
    return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? Axis::Horizontal
                                                                                      : Axis::Vertical;
}

bool Slider::ReverseValue() const
{
    return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
}

// A range of 0 to 50 moves by 5, or by 1 with whole numbers.
float Slider::StepSize() const
{
    return wholeNumbers ? 1 : (maxValue - minValue) * stepFraction;
}

void Slider::UpdateVisuals()
{
    // The axis doubles as the index into the anchor vectors.
    const int axis = static_cast<int>(GetAxis());
    const float normalized = NormalizedValue();
    if (fillRect)
    {
        Vector2 anchorMin{0, 0};
        Vector2 anchorMax{1, 1};
        const Ref<Image> image = fillRect->GetComponent<Image>();
        // A filled image shows the value by its fill amount, so its anchors keep the full stretch.
        // Otherwise one edge moves: at 0.3 the upper anchor goes to 0.3, or the lower one to 0.7
        // when reversed.
        if (image && image->type == ImageType::Filled)
            image->fillAmount = normalized;
        else if (ReverseValue())
            anchorMin[axis] = 1 - normalized;
        else
            anchorMax[axis] = normalized;
        fillRect->anchorMin = anchorMin;
        fillRect->anchorMax = anchorMax;
        fillRect->Refresh();
    }
    if (handleRect)
    {
        Vector2 anchorMin{0, 0};
        Vector2 anchorMax{1, 1};
        // Equal anchors pin the handle to one point along the axis, while it stays stretched
        // across the other.
        anchorMin[axis] = anchorMax[axis] = ReverseValue() ? 1 - normalized : normalized;
        handleRect->anchorMin = anchorMin;
        handleRect->anchorMax = anchorMax;
        handleRect->Refresh();
    }
}

// Tested on every drag event as well as on the press, so a slider that stops being interactable
// midway no longer follows the pointer.
bool Slider::MayDrag(const PointerEventData& eventData) const
{
    return IsActiveAndEnabled() && IsInteractable() && eventData.button == PointerEventData::InputButton::Left;
}

void Slider::UpdateDrag(const PointerEventData& eventData)
{
    // The track is the rectangle that the handle moves in, or else the one that the fill stretches across.
    Ref<RectTransform> track = handleRect ? handleRect->ParentRect() : Ref<RectTransform>();
    if (!track && fillRect)
        track = fillRect->ParentRect();
    if (!track)
        return;
    const int axis = static_cast<int>(GetAxis());
    const Rect area = track->GetRect();
    const float length = area.Size()[axis];
    Vector2 local;
    if (length <= 0 || !track->ScreenPointToLocalPoint(eventData.position, local))
        return;
    // On a track 200 long whose position is -100, a pointer at 0 gives 0.5, or 0.45 with an offset
    // of 10. Clamping holds the value at an end when the pointer runs past it.
    const float along = std::clamp((local - area.Position() - offset)[axis] / length, 0.f, 1.f);
    SetNormalizedValue(ReverseValue() ? 1 - along : along);
}

void Slider::OnPointerDown(PointerEventData& eventData)
{
    if (!MayDrag(eventData))
        return;
    Selectable::OnPointerDown(eventData);
    // Cleared before UpdateDrag, which subtracts it, so the grab point of an earlier drag does not
    // shift this one.
    offset = {};
    Vector2 local;
    // Taken by the handle, the value keeps where it is under the pointer; elsewhere it jumps to the pointer.
    if (handleRect && handleRect->ContainsScreenPoint(eventData.position) &&
        handleRect->ScreenPointToLocalPoint(eventData.position, local))
        offset = local;
    else
        UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData)
{
    if (!MayDrag(eventData))
        return;
    UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData)
{
    eventData.useDragThreshold = false;
}

void Slider::OnMove(AxisEventData& eventData)
{
    if (!IsActiveAndEnabled() || !IsInteractable())
    {
        Selectable::OnMove(eventData);
        return;
    }
    const bool horizontal = GetAxis() == Axis::Horizontal;
    // For a reversed slider the sign flips: with a step of 0.1, Left then adds 0.1 and Right takes
    // it away.
    const float forward = ReverseValue() ? -StepSize() : StepSize();
    if (const std::optional<float> change = ValueStepOfMove(eventData.moveDir, horizontal, forward))
        return Set(Value() + *change, true);
    if (eventData.moveDir != MoveDirection::None)
        Selectable::OnMove(eventData);
}

// In Horizontal or Vertical mode a neighbour along the axis is selected first, and the value steps
// only where there is none.
bool Slider::KeepsMovesAlong(Axis axis) const
{
    // With automatic navigation, moves along the slider's own axis change its value instead of leaving it.
    return navigation.mode == Navigation::Mode::Automatic && GetAxis() == axis;
}

// The empty result is what makes ValueStepOfMove return a step, so OnMove changes the value. The
// other three sides work alike.
Ref<Selectable> Slider::FindSelectableOnLeft() const
{
    return KeepsMovesAlong(Axis::Horizontal) ? Ref<Selectable>() : Selectable::FindSelectableOnLeft();
}

Ref<Selectable> Slider::FindSelectableOnRight() const
{
    return KeepsMovesAlong(Axis::Horizontal) ? Ref<Selectable>() : Selectable::FindSelectableOnRight();
}

Ref<Selectable> Slider::FindSelectableOnUp() const
{
    return KeepsMovesAlong(Axis::Vertical) ? Ref<Selectable>() : Selectable::FindSelectableOnUp();
}

Ref<Selectable> Slider::FindSelectableOnDown() const
{
    return KeepsMovesAlong(Axis::Vertical) ? Ref<Selectable>() : Selectable::FindSelectableOnDown();
}

void Slider::OnEnable()
{
    Selectable::OnEnable();
    // Brings a value that was set without ClampValue within the bounds, without telling listeners.
    // UpdateVisuals follows because Set draws nothing when the value already fits.
    Set(value, false);
    UpdateVisuals();
}

void Slider::Start()
{
    UpdateVisuals();
}

void Slider::Describe(TypeBuilder<Slider>& type)
{
    type.Base<Selectable>()
        .Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect)
        .Field("direction", &Slider::direction)
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("value", &Slider::value)
        .Field("onValueChanged", &Slider::onValueChanged);
}
ENGINE_REGISTER(Slider);

} // namespace Engine
