#pragma once

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutUtility.h"

namespace Engine
{

/// Lays its children out in a row or a column: each gets its least size, then what it prefers as room allows, then a
/// share of what is left by its flexible size.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup
{
public:
    float spacing = 0;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    /// Whether the group sets its children's sizes, or only places them.
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool reverseArrangement = false;

    void SetLayout(RectAxis axis) override;

    static void Describe(TypeBuilder<HorizontalOrVerticalLayoutGroup>& type);

protected:
    virtual bool IsVertical() const = 0;
    void CalculateTotals(RectAxis axis) override;

private:
    LayoutUtility::Sizes ChildSizes(const RectTransform& child, RectAxis axis) const;

    /// Each child's sizes along the axis, as the totals were last worked out.
    std::vector<LayoutUtility::Sizes> childSizes[2];
};

} // namespace Engine
