#include "engine/render/CameraProjection.h"

#include <cmath>

namespace Engine
{

namespace
{

constexpr float leastDistance = 1e-5f;

} // namespace

Vector3 CameraProjection::ToView(Vector3 world) const
{
    const Vector3 local = inverseRotation * (world - position);
    const Vector2 scale{half.x > 0 ? 1 / half.x : 0, half.y > 0 ? 1 / half.y : 0};
    if (orthographic)
        return {local.x * scale.x, local.y * scale.y, local.z};
    // A point in the camera's own plane has no place on screen; it is taken as just in front.
    const float distance = std::abs(local.z) < leastDistance ? leastDistance : local.z;
    return {local.x * scale.x / distance, local.y * scale.y / distance, local.z};
}

Vector3 CameraProjection::FromView(Vector3 view) const
{
    const float scale = orthographic ? 1 : view.z;
    const Vector3 local{view.x * half.x * scale, view.y * half.y * scale, view.z};
    return position + rotation * local;
}

Vector2 CameraProjection::ToRendererPixels(Vector3 world) const
{
    const Vector3 view = ToView(world);
    const float x = pixelRect.x + (view.x / 2 + 0.5f) * pixelRect.width;
    const float y = pixelRect.y + (view.y / 2 + 0.5f) * pixelRect.height;
    return {x, screenHeight - y};
}

bool CameraProjection::Sees(const Vector3 (&corners)[8]) const
{
    // Out of view when every corner lies beyond the same side of the view.
    unsigned outside = ~0u;
    for (const Vector3& corner : corners)
    {
        const Vector3 local = inverseRotation * (corner - position);
        const float scale = orthographic ? 1 : local.z;
        unsigned sides = 0;
        sides |= local.x > half.x * scale ? 1u : 0u;
        sides |= local.x < -half.x * scale ? 2u : 0u;
        sides |= local.y > half.y * scale ? 4u : 0u;
        sides |= local.y < -half.y * scale ? 8u : 0u;
        sides |= local.z < nearClipPlane ? 16u : 0u;
        sides |= local.z > farClipPlane ? 32u : 0u;
        outside &= sides;
    }
    return outside == 0;
}

} // namespace Engine
