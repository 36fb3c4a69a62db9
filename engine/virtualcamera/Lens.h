#pragma once

#include "engine/core/TypeInfo.h"

namespace Engine
{

class Camera;

/// What a virtual camera asks of the real camera besides its pose: the projection and its planes.
struct Lens
{
    bool orthographic = true;
    /// Half the height of the view, in world units.
    float orthographicSize = 5;
    /// Vertical, in degrees.
    float fieldOfView = 60;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;

    /// The lens that a camera stands with now.
    static Lens Of(const Camera& camera);
    /// Sets the camera's projection fields to this lens.
    void ApplyTo(Camera& camera) const;
    /// Numbers blend linearly by `t` (0..1); the projection kind switches to `to`'s as soon as `t` leaves 0.
    static Lens Lerp(const Lens& from, const Lens& to, float t);

    static void Describe(TypeBuilder<Lens>& type);
};

} // namespace Engine
