#pragma once

#include "framework/core/Vocabulary.h"

namespace Ovix
{

class DragBase;

/// One draggable object that the player holds, with how hard it is pulled.
struct HeldObjectData
{
    Ref<DragBase> dragBase;
    Vector3 dragForce{};
    bool ignoreDragState = false;
    /// −1 for the pointer.
    int touchIndex = -1;
};

} // namespace Ovix
