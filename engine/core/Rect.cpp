/*
 * Finds the overlap of two rectangles by comparing edges, then converts back to corner and size.
 */
#include "engine/core/Rect.h"

#include <algorithm>

namespace Engine
{

Rect Rect::Intersection(Rect other) const
{
    const float left = std::max(x, other.x);
    const float bottom = std::max(y, other.y);
    const float rightEdge = std::min(XMax(), other.XMax());
    const float top = std::min(YMax(), other.YMax());
    // Written negated so that a NaN among these four edges also yields zero size, as do edges that
    // merely touch.
    if (!(rightEdge > left) || !(top > bottom))
        return {left, bottom, 0, 0};
    return {left, bottom, rightEdge - left, top - bottom};
}

} // namespace Engine
