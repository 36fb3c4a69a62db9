#pragma once

#include "engine/render/TextLayout.h"
#include "engine/ui/HierarchyCache.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/LayoutItem.h"

#include <vector>

namespace Engine
{

class LayoutElement;

/// Room kept inside a rectangle's edges, in canvas units.
struct RectOffset
{
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    int Horizontal() const { return left + right; }
    int Vertical() const { return top + bottom; }

    static void Describe(TypeBuilder<RectOffset>& type);
};

/// Places the active children of its object that take part in layout, and tells its own parent what room they need.
class LayoutGroup : public Component, public LayoutItem, public LayoutController
{
public:
    RectOffset padding;
    /// Where the children sit when they need less room than there is.
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    void CalculateLayoutInput(RectAxis axis) override;
    float MinSize(RectAxis axis) const override { return totalMin[int(axis)]; }
    float PreferredSize(RectAxis axis) const override { return totalPreferred[int(axis)]; }
    float FlexibleSize(RectAxis axis) const override { return totalFlexible[int(axis)]; }

    static void Describe(TypeBuilder<LayoutGroup>& type);

protected:
    /// The children placed, in order; found afresh whenever the sizes are asked for.
    const std::vector<Ref<RectTransform>>& RectChildren() const { return rectChildren; }
    /// The children's sizes along the axis, in `totalMin` and the rest.
    virtual void CalculateTotals(RectAxis axis) = 0;
    void SetTotals(RectAxis axis, float min, float preferred, float flexible);
    Rect OwnRect() const;
    /// Where a block this long starts from the near edge (left or top), by the padding and alignment.
    float StartOffset(RectAxis axis, float requiredSpaceWithoutPadding) const;
    /// 0, 0.5 or 1 along the axis, by the alignment.
    float AlignmentOnAxis(RectAxis axis) const;
    /// Anchors the child to the top left and places it `position` from there, `size` long when given.
    static void SetChildAlongAxis(RectTransform& child, RectAxis axis, float position, float size);
    static void SetChildAlongAxis(RectTransform& child, RectAxis axis, float position);

private:
    void FindChildren();

    /// The active children with a rectangle, found again only when the hierarchy changes.
    struct Candidate
    {
        Ref<RectTransform> rect;
        Ref<LayoutElement> element;
    };
    HierarchyCache<RectTransform> ownRect;
    std::vector<Candidate> candidates;
    std::uint64_t candidatesVersion = 0;
    std::vector<Ref<RectTransform>> rectChildren;
    /// The layout pass in which the totals along each axis were last worked out.
    std::uint64_t calculatedIn[2] = {0, 0};
    float totalMin[2] = {0, 0};
    float totalPreferred[2] = {0, 0};
    float totalFlexible[2] = {0, 0};
};

} // namespace Engine
