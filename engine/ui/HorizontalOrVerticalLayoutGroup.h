#pragma once

#include "engine/ui/LayoutGroup.h"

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
    struct Sizes
    {
        float min = 0;
        float preferred = 0;
        float flexible = 0;
    };
    Sizes ChildSizes(const RectTransform& child, RectAxis axis) const;
};

} // namespace Engine
