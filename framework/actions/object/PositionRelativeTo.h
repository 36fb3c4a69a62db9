#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Engine
{
class Transform;
}

namespace Ovix
{

/// Where an added or teleported object is placed from: the active camera's axes, the player's or another object's
/// pose, an entered vector or a Vector3 variable.
enum class PositionRelativeTo
{
    Nothing = 0,
    RelativeToActiveCamera = 1,
    RelativeToPlayer = 2,
    RelativeToGameObject = 3,
    EnteredValue = 4,
    VectorVariable = 5,
};

/// The offset that `kind` adds to a position. `relativeTo` is the camera, player or object that the kind names;
/// `vector` is the entered or variable vector, read along that object's axes where it has one.
Engine::Vector3 RelativeOffset(PositionRelativeTo kind, Engine::Ref<Engine::Transform> relativeTo,
                               Engine::Vector3 vector);

} // namespace Ovix
