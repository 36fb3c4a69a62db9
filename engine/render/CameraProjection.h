#pragma once

#include "engine/core/Rect.h"

namespace Engine
{

/// A camera's mapping of the world onto the screen at one moment, worked out once for all that it draws.
struct CameraProjection
{
    Vector3 position{};
    Quaternion rotation{1, 0, 0, 0};
    Quaternion inverseRotation{1, 0, 0, 0};
    /// From the camera's own space (x right, y up, looking down -z, as projection matrices are written) to clip space.
    Matrix matrix{1};
    /// Whether the matrix keeps sizes at every distance.
    bool orthographic = true;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    /// The camera's rectangle in screen pixels from the bottom left, and the screen's height.
    Rect pixelRect{};
    float screenHeight = 0;

    /// The usual projections of a view whose half height is `halfHeight` (world units when orthographic, the tangent of
    /// half the field of view otherwise), for a view `aspect` wide to 1 high.
    static Matrix Orthographic(float halfHeight, float aspect, float near, float far);
    static Matrix Perspective(float halfHeight, float aspect, float near, float far);
    /// The frustum whose near plane runs from `left` to `right` and `bottom` to `top`, at `near` in front.
    static Matrix PerspectiveOffCentre(float left, float right, float bottom, float top, float near, float far);
    static bool IsOrthographic(const Matrix& matrix);

    /// x and y from the centre of the view as fractions of half its size, z the distance in front.
    Vector3 ToView(Vector3 world) const;
    Vector3 FromView(Vector3 view) const;
    /// Pixels from the top left of the screen, as the renderer counts them.
    Vector2 ToRendererPixels(Vector3 world) const;
    /// Whether a box with these corners is at least partly in view.
    bool Sees(const Vector3 (&corners)[8]) const;
    /// Distance in front of the camera, along its view.
    float Depth(Vector3 world) const { return (inverseRotation * (world - position)).z; }

private:
    /// In the camera's own space, where it looks down -z.
    Vector4 ToClip(Vector3 world) const;
};

} // namespace Engine
