/*
 * Works out a UI rectangle from its anchors, pivot and parent, and writes the resulting position
 * to the transform. Sizes are computed on demand from the parents down, but poses change only on a
 * refresh, so the methods that convert to world or screen space refresh the chain above first. An
 * object whose own canvas is placed by the screen takes its size and pose from that placement
 * instead. Parent, canvas and layout lookups share one cache tied to the hierarchy version.
 */
#include "engine/ui/RectTransform.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasPlacement.h"
#include "engine/ui/LayoutItem.h"

#include <algorithm>

namespace Engine
{

namespace
{

/// Refreshes the rectangles above first, so that the transforms below read their parents' new poses; answers this
/// one's rectangle.
Rect RefreshChain(const RectTransform& rect)
{
    // The recursion ends where there is no parent rectangle; that one is computed within an empty
    // one.
    const Ref<RectTransform> parent = rect.ParentRect();
    return rect.RefreshWithin(parent ? RefreshChain(*parent) : Rect{});
}

} // namespace

Vector2 RectTransform::OffsetMin() const
{
    // With position 10, size delta 100 and pivot 0.5, the offsets are -40 and 60.
    return anchoredPosition - sizeDelta * pivot;
}

Vector2 RectTransform::OffsetMax() const
{
    return anchoredPosition + sizeDelta * (Vector2(1) - pivot);
}

void RectTransform::SetOffsetMin(Vector2 offset)
{
    // Moves one edge and leaves OffsetMax alone. In that example a new minimum of -20 is a change
    // of 20: the size delta becomes 80 and the position 20, so the maximum stays 60.
    const Vector2 change = offset - OffsetMin();
    sizeDelta -= change;
    anchoredPosition += change * (Vector2(1) - pivot);
}

void RectTransform::SetOffsetMax(Vector2 offset)
{
    // The mirror case: moving the maximum from 60 to 80 gives size delta 120 and position 20, and
    // the minimum stays -40.
    const Vector2 change = offset - OffsetMax();
    sizeDelta += change;
    anchoredPosition += change * pivot;
}

Vector3 RectTransform::AnchoredPosition3D() const
{
    return {anchoredPosition, GetTransform()->LocalPosition().z};
}

void RectTransform::SetAnchoredPosition3D(Vector3 position)
{
    // Only z reaches the transform at once; x and y wait in the field until the next refresh.
    anchoredPosition = Vector2(position);
    const Ref<Transform> transform = GetTransform();
    const Vector3 local = transform->LocalPosition();
    transform->SetLocalPosition({local.x, local.y, position.z});
}

// Whatever changes the results looked up here must also change the hierarchy version, or the old
// links stay in use. The reference returned is to the cache itself, which a later call may refill.
const RectTransform::Links& RectTransform::Linked() const
{
    const std::uint64_t version = Scenes::HierarchyVersion();
    if (links.version == version)
        return links;
    links.version = version;
    const Ref<Transform> parent = GetTransform()->Parent();
    links.parent = parent ? parent->GetComponent<RectTransform>() : Ref<RectTransform>();
    links.ownCanvas = GetComponent<Canvas>();
    links.nearestCanvas = links.ownCanvas ? links.ownCanvas : GetComponentInParent<Canvas>();
    links.layoutItems.clear();
    GetGameObject()->ForEachComponent<Component>([&](Component& component) {
        // LayoutItem is a base beside Component, as in RawImage, so it takes a dynamic cast to
        // reach it.
        if (auto* item = dynamic_cast<LayoutItem*>(&component))
            links.layoutItems.push_back({&component, item});
    });
    return links;
}

bool RectTransform::ScreenPlacement(CanvasPlacement& placement) const
{
    const Canvas* canvas = Linked().ownCanvas.Get();
    return canvas && CanvasPlacement::OfRoot(*canvas, pivot, placement);
}

Rect RectTransform::ParentRectangle() const
{
    const Ref<RectTransform> parent = ParentRect();
    return parent ? parent->GetRect() : Rect{};
}

Vector2 RectTransform::LocalPivotPosition(Rect parent) const
{
    // The pivot picks a point between the anchors. In a parent 800 wide starting at -400, both
    // anchors at 0.5 and an anchored x of 10 give -400 + 400 + 10 = 10.
    const Vector2 anchor = anchorMin + (anchorMax - anchorMin) * pivot;
    return parent.Position() + parent.Size() * anchor + anchoredPosition;
}

Rect RectTransform::GetRect() const
{
    return RectWithin(ParentRectangle());
}

Rect RectTransform::RectWithin(Rect parentRect) const
{
    Vector2 size;
    CanvasPlacement placement;
    if (ScreenPlacement(placement))
        size = placement.size;
    else
        size = parentRect.Size() * (anchorMax - anchorMin) + sizeDelta;
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

void RectTransform::GetLocalCorners(Vector3 (&corners)[4]) const
{
    const Rect rect = GetRect();
    // Order: bottom left, top left, top right, bottom right.
    corners[0] = {rect.x, rect.y, 0};
    corners[1] = {rect.x, rect.YMax(), 0};
    corners[2] = {rect.XMax(), rect.YMax(), 0};
    corners[3] = {rect.XMax(), rect.y, 0};
}

void RectTransform::GetWorldCorners(Vector3 (&corners)[4]) const
{
    // Without this the corners would go through poses from before the latest layout change.
    RefreshChain(*this);
    GetLocalCorners(corners);
    const Ref<Transform> transform = GetTransform();
    for (Vector3& corner : corners)
        corner = transform->TransformPoint(corner);
}

Rect RectTransform::ScreenRect() const
{
    const Ref<Canvas> canvas = GetCanvas();
    if (!canvas)
        return {};
    Vector3 corners[4];
    GetWorldCorners(corners);
    // Started at the opposite extremes so that the first corner replaces both. The result is an
    // upright box, larger than the shape itself when that is turned.
    Vector2 least(std::numeric_limits<float>::max()), greatest(std::numeric_limits<float>::lowest());
    for (const Vector3& corner : corners)
    {
        const Vector2 screen = canvas->WorldToScreenPoint(corner);
        least = glm::min(least, screen);
        greatest = glm::max(greatest, screen);
    }
    return Rect::FromCorners(least, greatest);
}

// The output is written only on success, and is relative to the pivot.
bool RectTransform::ScreenPointToLocalPoint(Vector2 screenPoint, Vector2& local) const
{
    const Ref<Canvas> canvas = GetCanvas();
    if (!canvas)
        return false;
    RefreshChain(*this);
    Vector3 world;
    if (!canvas->ScreenToPlanePoint(screenPoint, *this, world))
        return false;
    local = Vector2(GetTransform()->InverseTransformPoint(world));
    return true;
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const
{
    const Ref<Canvas> canvas = GetCanvas();
    if (!canvas)
        return false;
    return ShowsScreenPoint(screenPoint, RefreshChain(*this), *canvas);
}

// Takes the rectangle from the caller and does not refresh, so poses must already be current.
bool RectTransform::ShowsScreenPoint(Vector2 screenPoint, Rect rect, const Canvas& canvas) const
{
    const Matrix& toWorld = GetTransform()->LocalToWorld();
    const Vector2 local[4] = {rect.Position(), {rect.x, rect.YMax()}, rect.Max(), {rect.XMax(), rect.y}};
    Vector2 quad[4];
    for (int corner = 0; corner < 4; ++corner)
        quad[corner] = canvas.WorldToScreenPoint(Vector3(toWorld * Vector4(local[corner], 0, 1)));
    // Inside a convex quad the point is on the same side of every edge.
    float area = 0;
    bool left = false, right = false;
    for (int corner = 0; corner < 4; ++corner)
    {
        const Vector2 from = quad[corner], to = quad[(corner + 1) % 4];
        area += Math::Cross(from, to);
        const float side = Math::Cross(to - from, screenPoint - from);
        // Either winding is accepted, as a flipped rectangle reverses it. A point on an edge gives
        // 0 and counts for neither side, so it is inside.
        left = left || side > 0;
        right = right || side < 0;
    }
    // The sum is twice the signed area. A quad collapsed to a line has none and is refused, as
    // points along that line would otherwise pass.
    return area != 0 && !(left && right);
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size)
{
    const int index = int(axis);
    const Vector2 parent = ParentRectangle().Size();
    // Removes the share that the anchors already give: for size 500 in a parent of 800 with
    // anchors 0.25 to 0.75, the delta is 100.
    sizeDelta[index] = size - parent[index] * (anchorMax[index] - anchorMin[index]);
}

void RectTransform::SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size)
{
    const int index = edge == RectEdge::Top || edge == RectEdge::Bottom ? 1 : 0;
    const bool farEdge = edge == RectEdge::Top || edge == RectEdge::Right;
    const float anchor = farEdge ? 1.f : 0.f;
    // With both anchors on one edge the parent's size no longer adds to this one's, so the size
    // delta is the size.
    anchorMin[index] = anchor;
    anchorMax[index] = anchor;
    sizeDelta[index] = size;
    // Inset 10, size 100 and pivot 0.5 give 60 from a near edge and -60 from a far one.
    anchoredPosition[index] = farEdge ? -inset - size * (1 - pivot[index]) : inset + size * pivot[index];
}

Ref<RectTransform> RectTransform::ParentRect() const
{
    return Linked().parent;
}

Ref<Canvas> RectTransform::GetCanvas() const
{
    return Linked().nearestCanvas;
}

void RectTransform::Refresh() const
{
    // Writes this pose alone; the parents' sizes are computed but their poses are left as they
    // are.
    RefreshWithin(ParentRectangle());
}

Rect RectTransform::RefreshWithin(Rect parentRect) const
{
    Transform& transform = *GetTransform();
    CanvasPlacement placement;
    if (ScreenPlacement(placement))
    {
        // The placement sets the whole pose, so anchors and anchored position play no part here.
        placement.Apply(transform);
        return {-pivot.x * placement.size.x, -pivot.y * placement.size.y, placement.size.x, placement.size.y};
    }
    const Vector2 local = LocalPivotPosition(parentRect);
    const Vector3 current = transform.LocalPosition();
    // An unchanged position is not written again, and z is kept because it lives in the transform
    // alone.
    if (current.x != local.x || current.y != local.y)
        transform.SetLocalPosition({local.x, local.y, current.z});
    return RectWithin(parentRect);
}

void RectTransform::Describe(TypeBuilder<RectTransform>& type)
{
    // The offsets are left out because they derive from these fields.
    type.Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("anchoredPosition", &RectTransform::anchoredPosition)
        .Field("sizeDelta", &RectTransform::sizeDelta)
        .Field("pivot", &RectTransform::pivot);
}
ENGINE_REGISTER(RectTransform);

} // namespace Engine
