#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace Engine
{

/// A selectable that holds a value between two bounds, shown by a fill and a handle, set by pressing or dragging along
/// it, or by navigation along its direction.
class Slider : public Selectable, public DragHandler, public InitializePotentialDragHandler
{
public:
    enum class Direction
    {
        LeftToRight = 0,
        RightToLeft = 1,
        BottomToTop = 2,
        TopToBottom = 3,
    };

    /// Stretched from the start of its parent's rectangle to the value.
    Ref<RectTransform> fillRect;
    /// Placed at the value within its parent's rectangle.
    Ref<RectTransform> handleRect;
    UiEvent<float> onValueChanged;

    Direction GetDirection() const { return direction; }
    void SetDirection(Direction value);
    float MinValue() const { return minValue; }
    void SetMinValue(float value);
    float MaxValue() const { return maxValue; }
    void SetMaxValue(float value);
    bool WholeNumbers() const { return wholeNumbers; }
    void SetWholeNumbers(bool value);

    /// Within the bounds, rounded when it takes whole numbers only.
    float Value() const;
    /// Raises onValueChanged when the value changes.
    void SetValue(float input);
    /// Changes the value and what shows it, and raises nothing.
    void SetValueWithoutNotify(float input);
    /// 0..1 between the bounds; 0 when they are equal.
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    /// Along its own axis a move changes the value, by a tenth of the range or by one whole number; across it, or past
    /// the end, the selection moves.
    void OnMove(AxisEventData& eventData) override;

    Ref<Selectable> FindSelectableOnLeft() const override;
    Ref<Selectable> FindSelectableOnRight() const override;
    Ref<Selectable> FindSelectableOnUp() const override;
    Ref<Selectable> FindSelectableOnDown() const override;

    void OnEnable() override;
    void Start() override;

    static void Describe(TypeBuilder<Slider>& type);

private:
    enum class Axis
    {
        Horizontal = 0,
        Vertical = 1,
    };

    Axis GetAxis() const;
    bool KeepsMovesAlong(Axis axis) const;
    bool ReverseValue() const;
    float StepSize() const;
    float ClampValue(float input) const;
    void Set(float input, bool sendCallback);
    /// Moves the value to where the pointer is along the handle's (or fill's) parent rectangle.
    void UpdateDrag(const PointerEventData& eventData);
    bool MayDrag(const PointerEventData& eventData) const;
    /// Sets the anchors of the fill and the handle from the value.
    void UpdateVisuals();

    Direction direction = Direction::LeftToRight;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    float value = 0;
    /// Where, within the handle, the pointer took it, so that a drag does not make it jump.
    Vector2 offset{};
};

} // namespace Engine
