/*
 * Replaces the pointer position that the player input reads with the screen position of an object
 * moved through the scene. Start subscribes CustomMousePosition to the input's delegate; each call
 * casts a ray, lets SetPosition move the object along it, and projects the result back to the
 * screen.
 */
#include "framework/interface/examples/WorldSpaceCursorExample.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/PlayerInput.h"

namespace Ovix
{

void WorldSpaceCursorExample::Start()
{
    ownCollider = GetComponent<Engine::Collider>();
    if (const Ref<PlayerInput> playerInput = VaraZirizev::GetPlayerInput())
        mousePosition = playerInput->InputMousePositionDelegate.Subscribe(
            this, [this](bool cursorIsLocked) { return CustomMousePosition(cursorIsLocked); });
}

Vector2 WorldSpaceCursorExample::CustomMousePosition(bool cursorIsLocked)
{
    const Ref<Engine::Camera> camera = Engine::Camera::Main();
    // Without a camera there is no ray to cast, so the plain mouse position is passed through.
    if (!camera)
        return Engine::Input::MousePosition();
    const Engine::Ray ray = cursorIsLocked ? camera->ViewportPointToRay(Vector3(0.5f, 0.5f, 0))
                                           : camera->ScreenPointToRay(Vector3(Engine::Input::MousePosition(), 0));
    // SetPosition measures and places along this stored ray, so it must be set first.
    rayOrigin = ray.origin;
    rayDirection = ray.direction;
    Engine::RaycastHit hit;
    // With no hit, or a hit on the object itself, its present position is used: it keeps its
    // distance from the ray's origin but swings onto the new ray. Taking its own surface as the
    // target would draw it ever closer to the camera.
    if (Engine::Physics::Raycast(ray, hit, maxDistance, collisionLayer) && hit.collider != ownCollider)
        SetPosition(hit.point);
    else
        SetPosition(GetTransform()->Position());
    return Vector2(camera->WorldToScreenPoint(GetTransform()->Position()));
}

void WorldSpaceCursorExample::SetPosition(Vector3 targetPosition)
{
    // Only the distance is taken from the target. With the default limits, a hit 0.4 away puts the
    // object at 1.
    const float distance = std::clamp(glm::distance(rayOrigin, targetPosition), minDistance, maxDistance);
    GetTransform()->SetPosition(rayOrigin + glm::normalize(rayDirection) * distance);
}

void WorldSpaceCursorExample::Describe(TypeBuilder<WorldSpaceCursorExample>& type)
{
    type.Field("collisionLayer", &WorldSpaceCursorExample::collisionLayer)
        .Field("minDistance", &WorldSpaceCursorExample::minDistance)
        .Field("maxDistance", &WorldSpaceCursorExample::maxDistance)
        .Field("ownCollider", &WorldSpaceCursorExample::ownCollider);
}
ENGINE_REGISTER(WorldSpaceCursorExample);

} // namespace Ovix
