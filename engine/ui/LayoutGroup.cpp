/*
 * Gathers the children that a layout group places, keeps the group's size totals for each axis and
 * turns padding and alignment into positions. CalculateLayoutInput refreshes the child list and
 * then calls the subclass's CalculateTotals, which can store its result through SetTotals for the
 * size getters to return. The offset and placing helpers serve a subclass when it sets its
 * children's rectangles.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutUtility.h"

namespace Engine
{

void RectOffset::Describe(TypeBuilder<RectOffset>& type)
{
    type.Field("left", &RectOffset::left)
        .Field("right", &RectOffset::right)
        .Field("top", &RectOffset::top)
        .Field("bottom", &RectOffset::bottom);
}

void LayoutGroup::FindChildren()
{
    // The component lookups and the active test are kept until the hierarchy version changes;
    // rectChildren is rebuilt from them on each call.
    if (const std::uint64_t version = Scenes::HierarchyVersion(); version != candidatesVersion)
    {
        candidatesVersion = version;
        candidates.clear();
        for (const Ref<Transform>& child : GetTransform()->Children())
            if (child && child->GetGameObject()->ActiveInHierarchy())
                if (const Ref<RectTransform> rect = child->GetComponent<RectTransform>())
                    candidates.push_back({rect, child->GetComponent<LayoutElement>()});
    }
    // Whether a child ignores the layout is read each time: it is a field, not the hierarchy.
    rectChildren.clear();
    for (const Candidate& candidate : candidates)
    {
        const LayoutElement* element = candidate.element.Get();
        // A disabled LayoutElement does not take its child out, even with ignoreLayout set.
        if (candidate.rect && !(element && element->Enabled() && element->ignoreLayout))
            rectChildren.push_back(candidate.rect);
    }
}

void LayoutGroup::CalculateLayoutInput(RectAxis axis)
{
    const std::uint64_t pass = LayoutUtility::CurrentPass();
    // Outside a pass the number is 0, which must not count as a match because calculatedIn also
    // starts at 0.
    if (pass != 0 && calculatedIn[int(axis)] == pass)
        return;
    calculatedIn[int(axis)] = pass;
    FindChildren();
    CalculateTotals(axis);
}

void LayoutGroup::SetTotals(RectAxis axis, float min, float preferred, float flexible)
{
    totalMin[int(axis)] = min;
    totalPreferred[int(axis)] = std::max(min, preferred);
    totalFlexible[int(axis)] = flexible;
}

Rect LayoutGroup::OwnRect() const
{
    const Ref<RectTransform> rect = ownRect.Get([&] { return GetComponent<RectTransform>(); });
    return rect ? rect->GetRect() : Rect{};
}

float LayoutGroup::AlignmentOnAxis(RectAxis axis) const
{
    // The alignments run left to right along three rows.
    const int anchor = int(childAlignment);
    // A value of 5 gives column 2 and row 1, so 1 across and 0.5 down.
    const int column = anchor % 3;
    const int row = anchor / 3;
    return float(axis == RectAxis::Horizontal ? column : row) * 0.5f;
}

float LayoutGroup::StartOffset(RectAxis axis, float requiredSpaceWithoutPadding) const
{
    const bool across = axis == RectAxis::Horizontal;
    const float required = requiredSpaceWithoutPadding + float(across ? padding.Horizontal() : padding.Vertical());
    const float available = OwnRect().Size()[int(axis)];
    // Negative when the content is too long: with 100 available, padding of 10 on both sides and
    // 120 of content it is -40, so a centred block starts at 10 - 20 = -10.
    const float surplus = available - required;
    return float(across ? padding.left : padding.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, RectAxis axis, float position, float size)
{
    const int index = int(axis);
    child.anchorMin = {0, 1};
    child.anchorMax = {0, 1};
    // Set before the call below, which reads the size back to place the pivot. With both anchors
    // on one point, sizeDelta is the size itself.
    child.sizeDelta[index] = size;
    SetChildAlongAxis(child, axis, position);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, RectAxis axis, float position)
{
    const int index = int(axis);
    child.anchorMin = {0, 1};
    child.anchorMax = {0, 1};
    const float size = child.sizeDelta[index];
    // The position runs down from the top while y grows upwards, hence the signs. For position 10,
    // size 40 and a pivot of 0.5, x becomes 30 and y becomes -30.
    child.anchoredPosition[index] =
        axis == RectAxis::Horizontal ? position + size * child.pivot.x : -position - size * (1 - child.pivot.y);
}

void LayoutGroup::Describe(TypeBuilder<LayoutGroup>& type)
{
    type.Field("padding", &LayoutGroup::padding).Field("childAlignment", &LayoutGroup::childAlignment);
}
ENGINE_REGISTER(LayoutGroup);

} // namespace Engine
