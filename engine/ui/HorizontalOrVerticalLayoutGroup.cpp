/*
 * Measures and places children along one line, an axis at a time. CalculateTotals asks ChildSizes
 * for each child's least, preferred and flexible size, keeps them in childSizes and hands the
 * totals to SetTotals; SetLayout then reads both to place the children. The kept sizes match
 * RectChildren by index, so SetLayout calls CalculateLayoutInput before it uses them.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include "engine/ui/LayoutUtility.h"

namespace Engine
{

// A child whose size the group does not control has its sizeDelta as both least and preferred
// size, so lack of room never shrinks its slot. Forced expansion raises the flexible size to at
// least 1 and leaves a larger one alone.
LayoutUtility::Sizes HorizontalOrVerticalLayoutGroup::ChildSizes(const RectTransform& child, RectAxis axis) const
{
    const bool across = axis == RectAxis::Horizontal;
    LayoutUtility::Sizes sizes;
    if (across ? childControlWidth : childControlHeight)
        sizes = LayoutUtility::GetSizes(child, axis);
    else
    {
        sizes.min = child.sizeDelta[int(axis)];
        sizes.preferred = sizes.min;
    }
    if (across ? childForceExpandWidth : childForceExpandHeight)
        sizes.flexible = std::max(sizes.flexible, 1.f);
    return sizes;
}

void HorizontalOrVerticalLayoutGroup::CalculateTotals(RectAxis axis)
{
    const float padded = float(axis == RectAxis::Horizontal ? padding.Horizontal() : padding.Vertical());
    // Across the line the largest child counts; along it they add up.
    const bool acrossLine = IsVertical() != (axis == RectAxis::Vertical);
    float min = padded, preferred = padded, flexible = 0;
    std::vector<LayoutUtility::Sizes>& kept = childSizes[int(axis)];
    kept.clear();
    for (const Ref<RectTransform>& child : RectChildren())
    {
        const LayoutUtility::Sizes sizes = ChildSizes(*child, axis);
        kept.push_back(sizes);
        if (acrossLine)
        {
            min = std::max(sizes.min + padded, min);
            preferred = std::max(sizes.preferred + padded, preferred);
            flexible = std::max(sizes.flexible, flexible);
        }
        else
        {
            // Each child brings one spacing, one more than there are gaps, and the last is taken
            // off after the loop: three children of 50 with spacing 10 and padding 20 give 20 +
            // 180 - 10 = 190.
            min += sizes.min + spacing;
            preferred += sizes.preferred + spacing;
            flexible += sizes.flexible;
        }
    }
    if (!acrossLine && !RectChildren().empty())
    {
        min -= spacing;
        preferred -= spacing;
    }
    SetTotals(axis, min, preferred, flexible);
}

void HorizontalOrVerticalLayoutGroup::SetLayout(RectAxis axis)
{
    CalculateLayoutInput(axis);
    const auto& children = RectChildren();
    const bool across = axis == RectAxis::Horizontal;
    const bool controlSize = across ? childControlWidth : childControlHeight;
    const float size = OwnRect().Size()[int(axis)];
    const float alignment = AlignmentOnAxis(axis);
    const bool acrossLine = IsVertical() != (axis == RectAxis::Vertical);
    // An uncontrolled child keeps its size and is aligned within its slot: 60 wide in a slot of
    // 100 at alignment 0.5, it moves in by 20.
    const auto place = [&](RectTransform& child, float position, float childSize) {
        if (controlSize)
            SetChildAlongAxis(child, axis, position, childSize);
        else
            SetChildAlongAxis(child, axis, position + (childSize - child.sizeDelta[int(axis)]) * alignment);
    };

    if (acrossLine)
    {
        const float inner = size - float(across ? padding.Horizontal() : padding.Vertical());
        for (std::size_t index = 0; index < children.size(); ++index)
        {
            RectTransform& child = *children[index];
            const LayoutUtility::Sizes& sizes = childSizes[int(axis)][index];
            // A flexible child may take all the inner room, others stop at what they prefer. With
            // size 200, inner 180, least 50 and preferred 100, the child gets 100, or 180 if
            // flexible.
            const float required = std::clamp(inner, sizes.min, sizes.flexible > 0 ? size : sizes.preferred);
            place(child, StartOffset(axis, required), required);
        }
        return;
    }

    float position = float(across ? padding.left : padding.top);
    float flexibleShare = 0;
    const float surplus = size - PreferredSize(axis);
    if (surplus > 0)
    {
        // With nobody to take the surplus, the whole line is aligned as one block; otherwise it is
        // split by flexible size, so a surplus of 90 over a total of 3 gives 30 for each unit.
        if (FlexibleSize(axis) == 0)
            position =
                StartOffset(axis, PreferredSize(axis) - float(across ? padding.Horizontal() : padding.Vertical()));
        else
            flexibleShare = surplus / FlexibleSize(axis);
    }
    const float least = MinSize(axis), preferred = PreferredSize(axis);
    // All children grow from least to preferred in step: a size of 200 between totals of 100 and
    // 300 gives 0.5. Below the least total this stays 0, so the children keep their least sizes
    // and overflow. Equal totals would divide by zero.
    const float towardsPreferred = least != preferred ? Math::Clamp01((size - least) / (preferred - least)) : 0;
    for (std::size_t step = 0; step < children.size(); ++step)
    {
        // Only the order of placing is reversed; the index still pairs each child with its own
        // sizes.
        const std::size_t index = reverseArrangement ? children.size() - 1 - step : step;
        RectTransform& child = *children[index];
        const LayoutUtility::Sizes& sizes = childSizes[int(axis)][index];
        const float childSize =
            Math::LerpUnclamped(sizes.min, sizes.preferred, towardsPreferred) + sizes.flexible * flexibleShare;
        place(child, position, childSize);
        position += childSize + spacing;
    }
}

void HorizontalOrVerticalLayoutGroup::Describe(TypeBuilder<HorizontalOrVerticalLayoutGroup>& type)
{
    type.Base<LayoutGroup>()
        .Field("spacing", &HorizontalOrVerticalLayoutGroup::spacing)
        .Field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth)
        .Field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::childForceExpandHeight)
        .Field("childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth)
        .Field("childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight)
        .Field("reverseArrangement", &HorizontalOrVerticalLayoutGroup::reverseArrangement);
}
ENGINE_REGISTER(HorizontalOrVerticalLayoutGroup);

} // namespace Engine
