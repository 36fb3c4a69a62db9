#pragma once

#include "engine/core/Rect.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Engine
{

class Canvas;
class Camera;
class LayoutItem;
struct CanvasPlacement;

/// An edge of the parent's rectangle, for placing a child against it.
enum class RectEdge
{
    Left = 0,
    Right = 1,
    Top = 2,
    Bottom = 3,
};

enum class RectAxis
{
    Horizontal = 0,
    Vertical = 1,
};

/// The rectangle of a UI object within its parent's: anchored to a part of the parent's rectangle, sized from there,
/// and turned and scaled about its pivot by the object's Transform. Units are the canvas's, y up.
///
/// The rectangle follows from the fields at once, on every query, for an inactive canvas too: the object's local
/// position is kept in step without waking or enabling anything, so the Transform's world pose is always the one
/// drawn. A root canvas places its own rectangle on the screen (see Canvas).
class RectTransform : public Component
{
public:
    /// Fractions of the parent's rectangle, from its bottom left, where the corners are anchored.
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    /// The pivot's offset from the point of the anchors that the pivot marks.
    Vector2 anchoredPosition{0, 0};
    /// What the rectangle adds to the distance between its anchors.
    Vector2 sizeDelta{100, 100};
    /// The point turned and scaled about, 0..1 from the bottom left of the rectangle.
    Vector2 pivot{0.5f, 0.5f};

    /// The lower left corner's offset from the lower left anchor, and the upper right's from the upper right.
    Vector2 OffsetMin() const;
    Vector2 OffsetMax() const;
    void SetOffsetMin(Vector2 offset);
    void SetOffsetMax(Vector2 offset);
    /// anchoredPosition with the local z.
    Vector3 AnchoredPosition3D() const;
    void SetAnchoredPosition3D(Vector3 position);

    /// In the object's own space: its pivot is at 0.
    Rect GetRect() const;
    /// Round the rectangle from the bottom left, in the object's own space and in the world.
    void GetLocalCorners(Vector3 (&corners)[4]) const;
    void GetWorldCorners(Vector3 (&corners)[4]) const;
    /// The least upright rectangle round the world corners, in screen pixels from the bottom left, as the canvas
    /// shows it; of no size when the object is under no canvas or its camera sees none of it.
    Rect ScreenRect() const;
    /// Whether a screen point (pixels from the bottom left) falls in the rectangle as the canvas shows it, rotation
    /// included.
    bool ContainsScreenPoint(Vector2 screenPoint) const;
    /// Whether a screen point falls in `rect`, of the object's own space, as `canvas` shows it: the corners are put on
    /// the screen and the point tested against the quad they make, edges included. The poses must be up to date.
    bool ShowsScreenPoint(Vector2 screenPoint, Rect rect, const Canvas& canvas) const;
    /// The screen point on the rectangle's plane, in the object's own space; false when the view is edge on.
    bool ScreenPointToLocalPoint(Vector2 screenPoint, Vector2& local) const;

    void SetSizeWithCurrentAnchors(RectAxis axis, float size);
    /// Anchors the rectangle to one edge of the parent's, `inset` from it, `size` across.
    void SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size);

    /// Absent for a root.
    Ref<RectTransform> ParentRect() const;
    /// The nearest canvas on this object or above, active or not.
    Ref<Canvas> GetCanvas() const;
    /// Sets the object's local position (and, for a root canvas, its pose) from the fields, if they differ.
    void Refresh() const;
    /// The same, for a walk down the tree that knows the parent's rectangle; answers this one's.
    Rect RefreshWithin(Rect parentRect) const;

    struct LayoutItemEntry
    {
        Ref<Component> component;
        /// The same object as `component`, used only while that is true.
        LayoutItem* item = nullptr;
    };
    /// The components on the object that tell the layout its sizes.
    const std::vector<LayoutItemEntry>& LayoutItems() const { return Linked().layoutItems; }

    static void Describe(TypeBuilder<RectTransform>& type);

private:
    /// What the hierarchy says about the rectangle, found again only when it changes.
    struct Links
    {
        std::uint64_t version = 0;
        Ref<RectTransform> parent;
        /// On this object.
        Ref<Canvas> ownCanvas;
        /// On this object or above.
        Ref<Canvas> nearestCanvas;
        std::vector<LayoutItemEntry> layoutItems;
    };
    const Links& Linked() const;

    /// The parent's rectangle in its own space; none for a root.
    Rect ParentRectangle() const;
    Rect RectWithin(Rect parentRect) const;
    Vector2 LocalPivotPosition(Rect parent) const;
    /// Whether the object carries a root canvas placed on the screen, and where.
    bool ScreenPlacement(CanvasPlacement& placement) const;

    mutable Links links;
};

} // namespace Engine
