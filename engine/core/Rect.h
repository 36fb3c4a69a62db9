#pragma once

#include "engine/core/Math.h"

namespace Engine
{

/// An upright rectangle, by its least corner and its size.
struct Rect
{
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect FromCorners(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    static Rect FromCenter(Vector2 center, Vector2 size)
    {
        return FromCorners(center - size / 2.f, center + size / 2.f);
    }

    float XMax() const { return x + width; }
    float YMax() const { return y + height; }
    Vector2 Position() const { return {x, y}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Max() const { return {XMax(), YMax()}; }
    Vector2 Center() const { return {x + width / 2, y + height / 2}; }

    /// The least edges are inside, the greatest outside.
    bool Contains(Vector2 point) const { return point.x >= x && point.x < XMax() && point.y >= y && point.y < YMax(); }
    bool Overlaps(Rect other) const
    {
        return other.XMax() > x && other.x < XMax() && other.YMax() > y && other.y < YMax();
    }
    Rect Moved(Vector2 offset) const { return {x + offset.x, y + offset.y, width, height}; }
    /// Of zero size when the two do not overlap.
    Rect Intersection(Rect other) const;

    bool operator==(const Rect&) const = default;
};

} // namespace Engine
