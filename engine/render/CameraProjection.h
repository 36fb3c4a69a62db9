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
    bool orthographic = true;
    /// Half the size of the view: at any distance when orthographic, at distance 1 otherwise.
    Vector2 half{1, 1};
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    /// The camera's rectangle in screen pixels from the bottom left, and the screen's height.
    Rect pixelRect{};
    float screenHeight = 0;

    /// x and y from the centre of the view as fractions of half its size, z the distance in front.
    Vector3 ToView(Vector3 world) const;
    Vector3 FromView(Vector3 view) const;
    /// Pixels from the top left of the screen, as the renderer counts them.
    Vector2 ToRendererPixels(Vector3 world) const;
    /// Whether a box with these corners is at least partly in view.
    bool Sees(const Vector3 (&corners)[8]) const;
    /// Distance in front of the camera, along its view.
    float Depth(Vector3 world) const { return (inverseRotation * (world - position)).z; }
};

} // namespace Engine
