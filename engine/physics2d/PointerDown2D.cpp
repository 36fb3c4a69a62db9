/*
 * Turns a press into OnMouseDown calls on the object under the pointer. The hook at the bottom
 * runs NotifyPresses, which picks out new touches or a left click and gives each screen point to
 * Press. Press turns the point into a world position, asks Physics2D for one collider there and
 * tells the handlers on that collider's object.
 */
#include "engine/physics2d/PointerDown2D.h"

#include "engine/input/Input.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Phase.h"
#include "engine/scene/Transform.h"

namespace Engine
{

namespace
{

void Press(const Camera& camera, Vector2 screen)
{
    const Vector3 world = camera.ScreenToWorldPoint({screen.x, screen.y, camera.nearClipPlane});
    // A collider must be on a layer that the camera draws and that default raycasts accept; depths
    // start at the camera's own z.
    const ContactFilter2D filter{camera.cullingMask & Physics2D::defaultRaycastLayers,
                                 camera.GetTransform()->Position().z, Math::infinity, true};
    Ref<Collider2D> nearest;
    // The span has room for one result, so handlers on a collider further back are not told.
    if (Physics2D::OverlapPoint({world.x, world.y}, filter, std::span(&nearest, 1)) == 0)
        return;
    const Ref<GameObject> object = nearest->GetGameObject();
    // Listed first, since a handler may add or remove components.
    for (const Ref<Component>& component : object->GetComponents<Component>())
        if (component && component->IsActiveAndEnabled())
            if (auto* handler = dynamic_cast<PointerDown2D*>(component.Get()))
                handler->OnMouseDown();
}

void NotifyPresses()
{
    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        return;
    // Set by a new touch even if it hits nothing, so the same press is not repeated as a click.
    bool touched = false;
    for (int i = 0; i < Input::TouchCount(); ++i)
    {
        const Touch touch = Input::GetTouch(i);
        if (touch.phase != TouchPhase::Began)
            continue;
        touched = true;
        Press(*camera, touch.position);
    }
    // A mouse that reads as a touch has been heard already.
    if (!touched && Input::GetMouseButtonDown(0))
        Press(*camera, Input::MousePosition());
}

const PhaseHook pressHook(Phase::UiEvents, &NotifyPresses, 10);

} // namespace

} // namespace Engine
