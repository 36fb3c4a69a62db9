/*
 * Tests, grows and transforms boxes held as centre and half-size. The tests compare corners worked
 * out from these two, and mere touching counts as inside or as meeting.
 */
#include "engine/core/Bounds.h"

#include <glm/common.hpp>

#include <cmath>

namespace Engine
{

bool Bounds::Contains(Vector3 point) const
{
    const Vector3 low = Min();
    const Vector3 high = Max();
    return point.x >= low.x && point.x <= high.x && point.y >= low.y && point.y <= high.y && point.z >= low.z &&
           point.z <= high.z;
}

bool Bounds::Intersects(const Bounds& other) const
{
    const Vector3 low = Min();
    const Vector3 high = Max();
    const Vector3 otherLow = other.Min();
    const Vector3 otherHigh = other.Max();
    return low.x <= otherHigh.x && high.x >= otherLow.x && low.y <= otherHigh.y && high.y >= otherLow.y &&
           low.z <= otherHigh.z && high.z >= otherLow.z;
}

Vector3 Bounds::ClosestPoint(Vector3 point) const
{
    return glm::clamp(point, Min(), Max());
}

// Goes through the corners because growth on one side shifts the centre too: 0 to 2 on an axis,
// given 6, becomes centre 3 and half-size 3.
void Bounds::Encapsulate(Vector3 point)
{
    *this = FromCorners(glm::min(Min(), point), glm::max(Max(), point));
}

Bounds Bounds::Transformed(const Matrix& matrix) const
{
    const Vector3 movedCenter = Vector3(matrix * Vector4(center, 1));
    // Each new half-size is the sum of the old ones, weighted by how far each axis turns onto it.
    Vector3 movedExtents{0, 0, 0};
    // Without the absolute values a turn could give negative sizes. A quarter turn about z makes
    // extents (1, 2, 3) into (2, 1, 3).
    for (int column = 0; column < 3; ++column)
    {
        for (int row = 0; row < 3; ++row)
            movedExtents[row] += std::fabs(matrix[column][row]) * extents[column];
    }
    return {movedCenter, movedExtents};
}

} // namespace Engine
