#pragma once

#include "framework/core/Vocabulary.h"

namespace Ovix
{

class DragBase;

/// One draggable object that the player holds: the player input feeds it each physics step with the input and the
/// camera's movement, which it turns into the object's drag force, and asks it each frame whether to let go.
struct HeldObjectData
{
    Ref<DragBase> dragBase;
    Vector3 dragForce{};
    bool ignoreDragState = false;
    /// The touch that holds the object; −1 for the mouse or a pad.
    int touchIndex = -1;

    Ref<DragBase> DragObject() const { return dragBase; }
    Vector3 DragForce() const { return dragForce; }
    bool IgnoreDragState() const { return ignoreDragState; }
    void SetIgnoreDragState(bool value) { ignoreDragState = value; }
    int TouchIndex() const { return touchIndex; }
    void SetTouchIndex(int value) { touchIndex = value; }

    /// Turns the pointer's or touch's movement and the camera's into the force handed to the object.
    void Drag(Vector3 deltaCameraPosition, Vector2 deltaDragMouse, Vector2 mousePosition);
    /// Lets the object go unless it stays held, on screen and near the camera while the hold lasts. Answers whether
    /// it let go.
    bool AttemptRelease(bool force);
};

} // namespace Ovix
