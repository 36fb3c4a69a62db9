#pragma once

#include "engine/core/Math.h"

namespace Engine
{

/// A half-line. The direction has unit length.
struct Ray
{
    Vector3 origin;
    Vector3 direction;

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

} // namespace Engine
