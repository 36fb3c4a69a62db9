#pragma once

#include "engine/core/Rect.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiEvent.h"

namespace Engine
{

class RectTransform;
class Scrollbar;

/// Lets its content be dragged and scrolled within a view: the content's rectangle moves, and is held inside the
/// view (Clamped), springs back into it when let go (Elastic), or goes where it is taken (Unrestricted). A content
/// smaller than the view counts as the view's size. Positions go from 0 to 1 along each axis, from the bottom left.
class ScrollRect : public Component,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler
{
public:
    enum class MovementType
    {
        Unrestricted = 0,
        Elastic = 1,
        Clamped = 2,
    };

    Ref<RectTransform> content;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    /// Seconds, roughly, that an elastic content takes to spring back.
    float elasticity = 0.1f;
    /// Whether the content goes on moving after a drag, slowing by `decelerationRate` each second.
    bool inertia = true;
    float decelerationRate = 0.135f;
    /// Canvas units for each step of the wheel.
    float scrollSensitivity = 1;
    /// The rectangle the content shows in; the scroll rect's own when absent.
    Ref<RectTransform> viewport;
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;
    UiEvent<Vector2> onValueChanged;

    Vector2 NormalizedPosition();
    void SetNormalizedPosition(Vector2 position);
    float HorizontalNormalizedPosition();
    void SetHorizontalNormalizedPosition(float position);
    float VerticalNormalizedPosition();
    void SetVerticalNormalizedPosition(float position);
    /// Canvas units a second.
    Vector2 Velocity() const { return velocity; }
    void SetVelocity(Vector2 value) { velocity = value; }
    void StopMovement() { velocity = {0, 0}; }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    static void Describe(TypeBuilder<ScrollRect>& type);

private:
    Ref<RectTransform> ViewRect() const;
    /// The view's rectangle and the content's bounds, both in the view's own space.
    void UpdateBounds();
    /// How far the content, moved by `delta`, must move back to stay inside the view.
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    void SetNormalized(float value, int axis);
    float Normalized(int axis);
    void UpdateScrollbars();
    bool MayDrag(const PointerEventData& eventData) const;

    Rect viewBounds{};
    Rect contentBounds{};
    Vector2 velocity{0, 0};
    Vector2 pointerStartLocal{0, 0};
    Vector2 contentStartPosition{0, 0};
    bool dragging = false;
    bool scrolling = false;
    Vector2 previousPosition{0, 0};
    Rect previousViewBounds{};
    Rect previousContentBounds{};
    Subscription horizontalListening;
    Subscription verticalListening;
};

} // namespace Engine
