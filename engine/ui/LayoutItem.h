#pragma once

#include "engine/ui/RectTransform.h"

namespace Engine
{

/// What a component tells the layout about its object's size along each axis: the least it may have, what it would
/// like, and its share of what is left over. -1 leaves the say to others.
class LayoutItem
{
public:
    virtual ~LayoutItem() = default;

    virtual float MinSize(RectAxis /*axis*/) const { return -1; }
    virtual float PreferredSize(RectAxis /*axis*/) const { return -1; }
    virtual float FlexibleSize(RectAxis /*axis*/) const { return -1; }
    /// Among the items of one object, the greatest priority that has a say wins.
    virtual int LayoutPriority() const { return 0; }
    /// Called before the sizes along the axis are read, children first.
    virtual void CalculateLayoutInput(RectAxis /*axis*/) {}
};

} // namespace Engine
