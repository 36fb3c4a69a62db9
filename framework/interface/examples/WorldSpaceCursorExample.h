#pragma once

#include "framework/core/Vocabulary.h"

namespace Engine
{
class Collider;
}

namespace Ovix
{

/// Places its object in the 3D scene where the pointer's ray meets the world, and makes the cursor follow the object.
class WorldSpaceCursorExample final : public Component
{
public:
    LayerMask collisionLayer;
    float minDistance = 1;
    float maxDistance = 30;
    Ref<Engine::Collider> ownCollider;

    void Start() override;
    /// The pointer position that the player input uses while this component runs.
    Vector2 CustomMousePosition(bool cursorIsLocked);
    void SetPosition(Vector3 targetPosition);

    static void Describe(TypeBuilder<WorldSpaceCursorExample>& type);

private:
    Vector3 rayOrigin{};
    Vector3 rayDirection{0, 0, 1};
    Subscription mousePosition;
};

} // namespace Ovix
