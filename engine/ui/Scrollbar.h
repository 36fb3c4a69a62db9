#pragma once

#include "engine/ui/Slider.h"
#include "engine/ui/UiEvent.h"

namespace Engine
{

/// A selectable bar whose handle shows how much of a content is in view (`size`) and where (`value`), both 0..1; the
/// handle is dragged, a press beside it moves it by its size, and navigation along its direction steps it.
class Scrollbar : public Selectable, public InitializePotentialDragHandler, public BeginDragHandler, public DragHandler
{
public:
    /// As a slider's.
    using Direction = Slider::Direction;

    /// Placed within its parent's rectangle by the value and the size.
    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    UiEvent<float> onValueChanged;

    float Value() const;
    /// Raises onValueChanged when the value changes.
    void SetValue(float input);
    void SetValueWithoutNotify(float input);
    float Size() const { return size; }
    void SetSize(float input);
    /// Above 1, the value moves in that many steps.
    int NumberOfSteps() const { return numberOfSteps; }
    void SetNumberOfSteps(int steps);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnMove(AxisEventData& eventData) override;

    void OnEnable() override;

    static void Describe(TypeBuilder<Scrollbar>& type);

private:
    int Axis() const { return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1; }
    bool Reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }
    void Set(float input, bool sendCallback);
    void UpdateVisuals();
    bool MayDrag(const PointerEventData& eventData) const;
    /// Where along the track the pointer is, 0..1 from the track's start, as the handle's start would be.
    bool PointerValue(const PointerEventData& eventData, float& at) const;

    float value = 0;
    float size = 0.2f;
    int numberOfSteps = 0;
    /// Where, within the handle, the pointer took it.
    Vector2 offset{};
};

} // namespace Engine
