/*
 * Turns a vector into an offset according to the kind of reference, falling back to the plain
 * vector when the reference object is missing.
 */
#include "framework/actions/object/PositionRelativeTo.h"

#include "engine/scene/Transform.h"

namespace Ovix
{

Engine::Vector3 RelativeOffset(PositionRelativeTo kind, Engine::Ref<Engine::Transform> relativeTo,
                               Engine::Vector3 vector)
{
    switch (kind)
    {
    case PositionRelativeTo::Nothing: return {};
    case PositionRelativeTo::EnteredValue:
    case PositionRelativeTo::VectorVariable: return vector;
    // Only the camera's axes count, not its position: (0, 0, 2) is two units along its forward
    // direction.
    case PositionRelativeTo::RelativeToActiveCamera:
        if (!relativeTo)
            return vector;
        return relativeTo->Right() * vector.x + relativeTo->Up() * vector.y + relativeTo->Forward() * vector.z;
    case PositionRelativeTo::RelativeToPlayer:
    case PositionRelativeTo::RelativeToGameObject:
        if (!relativeTo)
            return vector;
        // Here the object's position is included.
        return relativeTo->Position() + relativeTo->TransformDirection(vector);
    }
    return {};
}

} // namespace Ovix
