/*
 * Moves a content rectangle within a view by writing its anchoredPosition. UpdateBounds measures
 * both rectangles in the view's space, and CalculateOffset and the normalized positions work from
 * that pair, so it has to run after a move before either is used again. The drag and wheel
 * handlers move the content at once; LateUpdate then applies the spring or the inertia, estimates
 * the velocity while a drag lasts, and passes changes on to the scrollbars and onValueChanged. The
 * scrollbars call back into SetNormalized, but are updated here without notification, so the two
 * do not drive each other in a loop.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"

#include <cmath>

namespace Engine
{

namespace
{

/// How far an elastic content follows a pull past the view's edge: less the farther it goes.
float RubberDelta(float overStretching, float viewSize)
{
    // Also keeps the division below from a zero view size.
    if (viewSize <= 0)
        return 0;
    // The result keeps the sign of the pull and stays below viewSize however far the pull goes.
    // With a view of 200, a pull of 100 gives (1 - 1 / 1.275) * 200, about 43.
    return (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize * (overStretching < 0 ? -1.f : 1.f);
}

/// A critically damped spring from `current` to `target`, stepped by `deltaTime`.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float deltaTime)
{
    // The floor keeps omega finite when the elasticity is set to 0.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (speed + omega * change) * deltaTime;
    speed = (speed - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Never past the target.
    if ((target - current > 0) == (result > target))
    {
        result = target;
        speed = deltaTime > 0 ? (result - target) / deltaTime : 0;
    }
    return result;
}

} // namespace

Ref<RectTransform> ScrollRect::ViewRect() const
{
    // May still be null when there is no viewport and the object has no RectTransform, so callers
    // check it.
    return viewport ? viewport : GetComponent<RectTransform>();
}

// Without a view both rectangles stay as they were; without a content only its bounds are emptied.
void ScrollRect::UpdateBounds()
{
    const Ref<RectTransform> view = ViewRect();
    if (!view)
        return;
    viewBounds = view->GetRect();
    if (!content)
    {
        contentBounds = {};
        return;
    }
    Vector3 corners[4];
    content->GetWorldCorners(corners);
    const Ref<Transform> viewTransform = view->GetTransform();
    // Starting from the opposite extremes lets the first corner set both limits.
    Vector2 least(std::numeric_limits<float>::max()), greatest(std::numeric_limits<float>::lowest());
    for (const Vector3& corner : corners)
    {
        // Going through world space takes in the content's own scale and rotation, so the bounds
        // are the upright box round its corners as the view sees them.
        const Vector2 local(viewTransform->InverseTransformPoint(corner));
        least = glm::min(least, local);
        greatest = glm::max(greatest, local);
    }
    Rect bounds = Rect::FromCorners(least, greatest);
    // A content smaller than the view counts as the view's size, placed about its pivot.
    const Vector2 excess = viewBounds.Size() - bounds.Size();
    for (int axis = 0; axis < 2; ++axis)
        if (excess[axis] > 0)
        {
            // The pivot decides which side the padding goes to. For a view 200 wide and a content
            // from -50 to 50, pivot 0.5 gives -100 to 100, pivot 0 keeps the left edge (-50 to
            // 150), and pivot 1 keeps the right edge (-150 to 50).
            const float shift = excess[axis] * (content->pivot[axis] - 0.5f);
            if (axis == 0)
                bounds = {bounds.x - excess.x / 2 - shift, bounds.y, viewBounds.width, bounds.height};
            else
                bounds = {bounds.x, bounds.y - excess.y / 2 - shift, bounds.width, viewBounds.height};
        }
    contentBounds = bounds;
}

// The delta is relative to where the content stood at the last UpdateBounds. With the view from
// -100 to 100, the content from -100 to 300 and a delta of 30, the left edge would land at -70, so
// the offset is -30. An axis that is switched off gives 0.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const
{
    Vector2 offset{0, 0};
    if (movementType == MovementType::Unrestricted)
        return offset;
    // UpdateBounds pads the content to at least the view's size, so apart from rounding a gap can
    // open on one side of an axis only, and the else-if below is enough.
    Vector2 least = contentBounds.Position(), greatest = contentBounds.Max();
    if (horizontal)
    {
        least.x += delta.x;
        greatest.x += delta.x;
        if (least.x > viewBounds.x)
            offset.x = viewBounds.x - least.x;
        else if (greatest.x < viewBounds.XMax())
            offset.x = viewBounds.XMax() - greatest.x;
    }
    if (vertical)
    {
        least.y += delta.y;
        greatest.y += delta.y;
        if (greatest.y < viewBounds.YMax())
            offset.y = viewBounds.YMax() - greatest.y;
        else if (least.y > viewBounds.y)
            offset.y = viewBounds.y - least.y;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position)
{
    if (!content)
        return;
    // An axis that is switched off keeps its present coordinate, so callers can pass a full
    // position without checking the flags.
    if (!horizontal)
        position.x = content->anchoredPosition.x;
    if (!vertical)
        position.y = content->anchoredPosition.y;
    if (position != content->anchoredPosition)
    {
        content->anchoredPosition = position;
        // The bounds follow the move at once, so a later CalculateOffset in the same frame
        // measures from the new position.
        UpdateBounds();
    }
}

// The share of the hidden length that lies before the view's lower edge. With a view of 200
// starting at -100 and a content of 400 starting at -150, it is 50 / 200 = 0.25. The result is not
// clamped, and leaves 0..1 while the content is pulled past an edge.
float ScrollRect::Normalized(int axis)
{
    UpdateBounds();
    const float contentSize = contentBounds.Size()[axis], viewSize = viewBounds.Size()[axis];
    const float viewMin = viewBounds.Position()[axis], contentMin = contentBounds.Position()[axis];
    // With nothing hidden there is no length to divide by, so the answer is one end or the other.
    if (contentSize <= viewSize || Math::Approximately(contentSize, viewSize))
        return viewMin > contentMin ? 1.f : 0.f;
    return (viewMin - contentMin) / (contentSize - viewSize);
}

// The inverse of Normalized: for 0.25 with 200 hidden and the view starting at -100, the content's
// lower edge has to be at -150. The value is not clamped, and the position is written directly, so
// this also moves an axis whose dragging is switched off.
void ScrollRect::SetNormalized(float value, int axis)
{
    if (!content)
        return;
    UpdateBounds();
    const float hidden = contentBounds.Size()[axis] - viewBounds.Size()[axis];
    const float wantedMin = viewBounds.Position()[axis] - value * hidden;
    const float move = wantedMin - contentBounds.Position()[axis];
    // Tiny differences are ignored, so rounding neither shifts the content nor cancels its
    // velocity.
    if (std::abs(move) > 0.01f)
    {
        content->anchoredPosition[axis] += move;
        velocity[axis] = 0;
        UpdateBounds();
    }
}

Vector2 ScrollRect::NormalizedPosition()
{
    return {Normalized(0), Normalized(1)};
}

void ScrollRect::SetNormalizedPosition(Vector2 position)
{
    SetNormalized(position.x, 0);
    SetNormalized(position.y, 1);
}

float ScrollRect::HorizontalNormalizedPosition()
{
    return Normalized(0);
}

void ScrollRect::SetHorizontalNormalizedPosition(float position)
{
    SetNormalized(position, 0);
}

float ScrollRect::VerticalNormalizedPosition()
{
    return Normalized(1);
}

void ScrollRect::SetVerticalNormalizedPosition(float position)
{
    SetNormalized(position, 1);
}

// A true result also guarantees a content, which the drag handlers then use without another check.
bool ScrollRect::MayDrag(const PointerEventData& eventData) const
{
    return IsActiveAndEnabled() && content && eventData.button == PointerEventData::InputButton::Left;
}

// A left press stops a content that is still gliding, before any drag begins.
void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData)
{
    if (eventData.button == PointerEventData::InputButton::Left)
        velocity = {0, 0};
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData)
{
    const Ref<RectTransform> view = ViewRect();
    if (!MayDrag(eventData) || !view)
        return;
    UpdateBounds();
    // If the pointer cannot be put on the view's plane, `dragging` stays false and OnDrag ignores
    // the gesture.
    if (!view->ScreenPointToLocalPoint(eventData.position, pointerStartLocal))
        return;
    contentStartPosition = content->anchoredPosition;
    dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData)
{
    const Ref<RectTransform> view = ViewRect();
    Vector2 local;
    if (!dragging || !MayDrag(eventData) || !view || !view->ScreenPointToLocalPoint(eventData.position, local))
        return;
    UpdateBounds();
    // Worked out from the start of the drag, not from the last event, so errors do not add up and
    // the elastic resistance is not applied to an already reduced position.
    Vector2 position = contentStartPosition + (local - pointerStartLocal);
    // Past the edges a clamped content stops and an elastic one follows less and less.
    const Vector2 offset = CalculateOffset(position - content->anchoredPosition);
    // This puts the content back at the edge; the elastic step then lets part of the pull through
    // again. Pulled 100 past the edge of a view of 200, it ends about 43 past it.
    position += offset;
    if (movementType == MovementType::Elastic)
        for (int axis = 0; axis < 2; ++axis)
            if (offset[axis] != 0)
                position[axis] -= RubberDelta(offset[axis], viewBounds.Size()[axis]);
    SetContentAnchoredPosition(position);
}

// The velocity is left alone, so LateUpdate can carry the content on from it.
void ScrollRect::OnEndDrag(PointerEventData& eventData)
{
    if (eventData.button == PointerEventData::InputButton::Left)
        dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData)
{
    if (!IsActiveAndEnabled() || !content)
        return;
    UpdateBounds();
    Vector2 delta = eventData.scrollDelta;
    // The wheel's up shows what is above, so the content moves down.
    delta.y *= -1;
    if (vertical && !horizontal)
    {
        // With one axis enabled, the stronger of the two wheel directions drives it, so a sideways
        // wheel still scrolls a vertical list.
        if (std::abs(delta.x) > std::abs(delta.y))
            delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical)
    {
        if (std::abs(delta.y) > std::abs(delta.x))
            delta.x = delta.y;
        delta.y = 0;
    }
    if (eventData.IsScrolling())
        scrolling = true;
    Vector2 position = content->anchoredPosition + delta * scrollSensitivity;
    // Only a clamped content is held back here; an elastic one may pass the edge and is brought
    // back by LateUpdate.
    if (movementType == MovementType::Clamped)
        position += CalculateOffset(position - content->anchoredPosition);
    SetContentAnchoredPosition(position);
}

// The order matters: movement first, then the velocity estimate, which needs the previous
// position, and last the change test, which overwrites it.
void ScrollRect::LateUpdate()
{
    if (!content)
        return;
    UpdateBounds();
    const float deltaTime = Time::UnscaledDeltaTime();
    const Vector2 offset = CalculateOffset({0, 0});
    if (deltaTime > 0 && !dragging && (offset != Vector2(0) || velocity != Vector2(0)))
    {
        Vector2 position = content->anchoredPosition;
        for (int axis = 0; axis < 2; ++axis)
        {
            if (movementType == MovementType::Elastic && offset[axis] != 0)
            {
                // The spring starts from the current velocity, so a content thrown past the edge
                // slows and turns back without a jump.
                float speed = velocity[axis];
                // After a wheel step the return takes three times as long, 0.3 instead of 0.1 at
                // the default elasticity.
                const float smoothTime = scrolling ? elasticity * 3 : elasticity;
                position[axis] =
                    SmoothDamp(position[axis], position[axis] + offset[axis], speed, smoothTime, deltaTime);
                velocity[axis] = std::abs(speed) < 1 ? 0 : speed;
            }
            else if (inertia)
            {
                // Raising the rate to the elapsed time makes the slowdown independent of the frame
                // rate: at 0.135, a speed of 1000 is 135 after one second, however many frames
                // that took.
                velocity[axis] *= std::pow(decelerationRate, deltaTime);
                if (std::abs(velocity[axis]) < 1)
                    velocity[axis] = 0;
                position[axis] += velocity[axis] * deltaTime;
            }
            else
                velocity[axis] = 0;
        }
        if (movementType == MovementType::Clamped)
            position += CalculateOffset(position - content->anchoredPosition);
        SetContentAnchoredPosition(position);
    }
    if (dragging && inertia && deltaTime > 0)
    {
        const Vector2 moved = (content->anchoredPosition - previousPosition) / deltaTime;
        // Blends towards the latest speed to smooth out uneven pointer events: a frame of 0.02 s
        // moves it 20% of the way, and one of 0.1 s or more takes the new speed outright.
        velocity = velocity + (moved - velocity) * std::min(1.f, deltaTime * 10);
    }
    // The bounds are compared too, so resizing the view or the content updates the bars even when
    // the position stays the same.
    if (viewBounds != previousViewBounds || contentBounds != previousContentBounds ||
        content->anchoredPosition != previousPosition)
    {
        UpdateScrollbars();
        onValueChanged.Invoke(NormalizedPosition());
        previousPosition = content->anchoredPosition;
        previousViewBounds = viewBounds;
        previousContentBounds = contentBounds;
    }
    scrolling = false;
}

void ScrollRect::UpdateScrollbars()
{
    const auto show = [&](const Ref<Scrollbar>& bar, int axis) {
        if (!bar)
            return;
        const float contentSize = contentBounds.Size()[axis];
        // The handle shrinks as the content is pulled past an edge: a view of 200 over a content
        // of 400 gives 0.5, and 150 / 400 = 0.375 when overstretched by 50. An empty content fills
        // the bar.
        bar->SetSize(
            contentSize > 0
                ? Math::Clamp01((viewBounds.Size()[axis] - std::abs(CalculateOffset({0, 0})[axis])) / contentSize)
                : 1);
        bar->SetValueWithoutNotify(Normalized(axis));
    };
    show(horizontalScrollbar, 0);
    show(verticalScrollbar, 1);
}

// The callbacks capture `this`, and their subscriptions are held in fields that OnDisable resets.
// A bar assigned while the component is enabled is not listened to until the next OnEnable.
void ScrollRect::OnEnable()
{
    // The scrollbars move the content, and show where it is.
    if (horizontalScrollbar)
        horizontalListening =
            horizontalScrollbar->onValueChanged.Subscribe([this](float value) { SetNormalized(value, 0); });
    if (verticalScrollbar)
        verticalListening =
            verticalScrollbar->onValueChanged.Subscribe([this](float value) { SetNormalized(value, 1); });
}

// Dropping the gesture and the velocity keeps the content from resuming an old movement when
// enabled again.
void ScrollRect::OnDisable()
{
    dragging = false;
    scrolling = false;
    velocity = {0, 0};
    horizontalListening = {};
    verticalListening = {};
}

void ScrollRect::Describe(TypeBuilder<ScrollRect>& type)
{
    type.Field("content", &ScrollRect::content)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("movementType", &ScrollRect::movementType)
        .Field("elasticity", &ScrollRect::elasticity)
        .Field("inertia", &ScrollRect::inertia)
        .Field("decelerationRate", &ScrollRect::decelerationRate)
        .Field("scrollSensitivity", &ScrollRect::scrollSensitivity)
        .Field("viewport", &ScrollRect::viewport)
        .Field("horizontalScrollbar", &ScrollRect::horizontalScrollbar)
        .Field("verticalScrollbar", &ScrollRect::verticalScrollbar)
        .Field("onValueChanged", &ScrollRect::onValueChanged);
}
ENGINE_REGISTER(ScrollRect);

} // namespace Engine
