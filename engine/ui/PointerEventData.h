#pragma once

#include "engine/ui/BaseEventData.h"
#include "engine/ui/GraphicRaycaster.h"

#include <vector>

namespace Engine
{

class Camera;

/// One pointer (the mouse's buttons, or a finger) as the event system tracks it from frame to frame, and what it is
/// over, pressing and dragging. Positions are pixels from the bottom left.
class PointerEventData : public BaseEventData
{
public:
    enum class InputButton
    {
        Left = 0,
        Right = 1,
        Middle = 2,
    };

    /// What a button did in this frame.
    enum class FramePressState
    {
        Pressed = 0,
        Released = 1,
        PressedAndReleased = 2,
        NotChanged = 3,
    };

    /// The mouse's buttons, by the ids that their pointers carry; a finger's pointer carries its finger id.
    static constexpr int mouseLeftId = -1;
    static constexpr int mouseRightId = -2;
    static constexpr int mouseMiddleId = -3;

    using BaseEventData::BaseEventData;

    /// What the pointer is over, and every object from there up that was told it entered.
    Ref<GameObject> pointerEnter;
    std::vector<Ref<GameObject>> hovered;
    /// The object that took the press, the one first hit by it, and the one pressed before.
    Ref<GameObject> pointerPress;
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> lastPress;
    /// The object that is being dragged, or that may be once the pointer has moved far enough.
    Ref<GameObject> pointerDrag;

    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    /// Whether a release here still makes a click: the press neither moved into a drag nor left its object.
    bool eligibleForClick = false;
    int pointerId = mouseLeftId;
    Vector2 position{};
    /// Pixels moved since the last frame.
    Vector2 delta{};
    Vector2 pressPosition{};
    /// Unscaled seconds of the last click, for counting quick clicks in a row.
    float clickTime = 0;
    int clickCount = 0;
    /// Up and right positive.
    Vector2 scrollDelta{};
    /// Whether a drag begins only after the pointer has moved the event system's threshold.
    bool useDragThreshold = true;
    bool dragging = false;
    InputButton button = InputButton::Left;

    bool IsPointerMoving() const { return delta.x != 0 || delta.y != 0; }
    bool IsScrolling() const { return scrollDelta.x != 0 || scrollDelta.y != 0; }
    /// The cameras through which the current hit and the press were found; none for an overlay canvas.
    Ref<Camera> EnterEventCamera() const;
    Ref<Camera> PressEventCamera() const;
};

} // namespace Engine
