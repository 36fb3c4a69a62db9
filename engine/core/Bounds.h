#pragma once

#include "engine/core/Math.h"

namespace Engine
{

/// A box along the axes, by its centre and half its size.
struct Bounds
{
    Vector3 center;
    Vector3 extents;

    static Bounds FromCorners(Vector3 min, Vector3 max) { return {(min + max) / 2.f, (max - min) / 2.f}; }

    Vector3 Min() const { return center - extents; }
    Vector3 Max() const { return center + extents; }
    Vector3 Size() const { return extents * 2.f; }

    bool Contains(Vector3 point) const;
    bool Intersects(const Bounds& other) const;
    Vector3 ClosestPoint(Vector3 point) const;
    void Encapsulate(Vector3 point);
    /// The box round this one once it is transformed.
    Bounds Transformed(const Matrix& matrix) const;
};

} // namespace Engine
