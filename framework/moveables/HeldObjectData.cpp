/*
 * Turns pointer or touch movement, together with the camera's own, into a world-space force on the
 * held object, and decides when the hold ends. Drag stores the force in dragForce before passing
 * it on, and AttemptRelease calls LetGo once a condition for holding fails.
 */
#include "framework/moveables/HeldObjectData.h"

#include "framework/core/SettingsManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/PlayerInput.h"
#include "framework/moveables/DragBase.h"

#include "engine/input/Input.h"

namespace Ovix
{

namespace
{

/// How strongly the camera's own movement drags a held object along.
constexpr float cameraMovementScale = 100000;

} // namespace

void HeldObjectData::Drag(Vector3 deltaCameraPosition, Vector2 deltaDragMouse, Vector2 mousePosition)
{
    if (!dragBase)
        return;
    if (touchIndex >= 0)
    {
        // The touch has ended, so nothing is applied and dragForce keeps its last value.
        if (touchIndex >= Engine::Input::TouchCount())
            return;
        const Engine::Touch touch = Engine::Input::GetTouch(touchIndex);
        deltaDragMouse = touch.deltaPosition;
        mousePosition = touch.position;
    }
    else if (dragBase->invertInput)
        deltaDragMouse = -deltaDragMouse;

    const Ref<Transform> camera = VaraZirizev::CameraMainTransform();
    if (!camera)
        return;
    Vector3 force = deltaDragMouse.x * camera->Right() + deltaDragMouse.y * camera->Up();
    const float distance = Math::Distance(camera->Position(), dragBase->GetTransform()->Position());
    if (dragBase->playerMovementInfluence > 0)
        force += deltaCameraPosition * cameraMovementScale * dragBase->playerMovementInfluence;
    // The divisor is 1 at a fixed step of 0.02 seconds; a step of 0.01 doubles the force.
    force /= Time::fixedDeltaTime * 50;
    dragForce = force;
    dragBase->ApplyDragForce(force, Vector3(mousePosition.x, mousePosition.y, 0), distance);
}

bool HeldObjectData::AttemptRelease(bool force)
{
    // The drop event removes this record from the player input's list, which may free it: work on a copy.
    const Ref<DragBase> held = dragBase;
    if (!held)
        return true;
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    const Ref<PlayerInput> playerInput = VaraZirizev::GetPlayerInput();
    const float reach = settings ? settings->moveableRaycastLength : 30;
    // A touch hold lasts while its index is in range, any other while the player input is in the
    // Moveable state. ignoreDragState bypasses this test but not the others.
    const bool stillHeld = touchIndex >= 0 ? touchIndex < Engine::Input::TouchCount()
                                           : playerInput && playerInput->GetDragState() == DragState::Moveable;
    if (!force && held->IsHeld() && held->IsOnScreen() && held->IsCloseToCamera(reach) &&
        (ignoreDragState || stillHeld))
        return false;
    held->LetGo(false);
    return true;
}

} // namespace Ovix
