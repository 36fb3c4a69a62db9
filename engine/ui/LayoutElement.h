#pragma once

#include "engine/ui/LayoutItem.h"

namespace Engine
{

/// Sizes that a designer sets for an object in a layout, over those of its graphics. -1 leaves a size to them.
class LayoutElement : public Component, public LayoutItem
{
public:
    bool ignoreLayout = false;
    float minWidth = -1;
    float minHeight = -1;
    float preferredWidth = -1;
    float preferredHeight = -1;
    float flexibleWidth = -1;
    float flexibleHeight = -1;
    int layoutPriority = 1;

    float MinSize(RectAxis axis) const override { return axis == RectAxis::Horizontal ? minWidth : minHeight; }
    float PreferredSize(RectAxis axis) const override
    {
        return axis == RectAxis::Horizontal ? preferredWidth : preferredHeight;
    }
    float FlexibleSize(RectAxis axis) const override
    {
        return axis == RectAxis::Horizontal ? flexibleWidth : flexibleHeight;
    }
    int LayoutPriority() const override { return layoutPriority; }

    static void Describe(TypeBuilder<LayoutElement>& type);
};

} // namespace Engine
