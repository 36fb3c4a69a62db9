#pragma once

namespace Engine
{

/// A component that hears the pointer go down over a 2D collider on its object: a press of the left mouse button, or
/// each touch that begins. Only the collider nearest the main camera by z under the point is told, so a collider in
/// front hides those behind it. The notices come before Update.
class PointerDown2D
{
public:
    virtual ~PointerDown2D() = default;

    virtual void OnMouseDown() = 0;
};

} // namespace Engine
