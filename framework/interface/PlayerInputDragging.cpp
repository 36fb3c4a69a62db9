// The player's input: dragging objects, inventory items and the camera, and the line drawn to a held object.

#include "framework/interface/PlayerInput.h"

#include "engine/gui/Gui.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "framework/camera/MainCamera.h"
#include "framework/camera/_Camera.h"
#include "framework/characters/Player.h"
#include "framework/core/EventManager.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/Hotspot.h"
#include "framework/gameplay/InvInstance.h"
#include "framework/gameplay/PlayerInteraction.h"
#include "framework/gameplay/RuntimeInventory.h"
#include "framework/interface/Menu.h"
#include "framework/interface/PlayerMenus.h"
#include "framework/interface/menus/MenuDrag.h"
#include "framework/moveables/DragBase.h"

#include <algorithm>
#include <cmath>

namespace Ovix
{

namespace
{

// Turns a free aim value into the pixels it counts for in one frame, so aim and pointer movement
// go through the same sum in UpdateDrag. An aim of 0.02 counts as 10 pixels.
constexpr float freeAimToDragFactor = 500;
/// Pixels from the press before a still pointer pans a drag-controlled camera.
constexpr float cameraDragStartDistance = 10;

} // namespace

// Drag states

void PlayerInput::ChangeDragState(DragState state)
{
    // Only the step out of None restarts the measuring, so pointer travel from before the drag is
    // not counted. A change between two drags, such as PreInventory to Inventory, keeps the last
    // position.
    if (dragState == DragState::None && state != DragState::None)
    {
        resetMouseDelta = true;
        lastMousePosition = unconstrainedMousePosition;
    }
    dragState = state;
}

// The tests run in order of priority and the first match takes the hold. True means that player
// movement must not have it, even where the state is left as it was; with apply false nothing is
// changed.
bool PlayerInput::SetHigherDragState(bool apply)
{
    const bool inGameplayOrPaused = IsInGameplay() || IsPaused();
    if (IsDraggingInventory() && inGameplayOrPaused)
    {
        const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
        // With a threshold of 20, a drag vector of (12, 16) has length 20 and just passes.
        const bool passedThreshold = Engine::Math::Magnitude(dragVector) >= settings->dragDropThreshold;
        // Once the state is Inventory it stays so, even if the pointer comes back inside the
        // threshold.
        if (apply)
            ChangeDragState(passedThreshold || dragState == DragState::Inventory ? DragState::Inventory
                                                                                 : DragState::PreInventory);
        return true;
    }
    if (activeDragElement && inGameplayOrPaused)
    {
        if (apply)
            ChangeDragState(DragState::Menu);
        return true;
    }
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    // Without a touch screen, active arrows do not take the hold and the tests below go on.
    if (activeArrows && settings->IsTouchScreen())
    {
        if (apply)
            ChangeDragState(DragState::ScreenArrows);
        return true;
    }
    // Stands before the camera test, so that a hold on an object moves the object and does not pan
    // the view.
    if (IsDragObjectHeld())
    {
        if (apply)
            ChangeDragState(DragState::Moveable);
        return true;
    }
    const Ref<MainCamera> mainCamera = VaraZirizev::GetMainCamera();
    const Ref<_Camera> attached = mainCamera ? mainCamera->attachedCamera() : Ref<_Camera>{};
    if (attached && attached->isDragControlled && !VaraZirizev::GetStateHandler()->AreCamerasDisabled())
    {
        // Nothing is held at this point, so a state of Moveable is left over from an object just
        // dropped. Keeping it stops the rest of the same hold from turning into a camera pan.
        if (!apply || dragState == DragState::Moveable)
            return true;
        if (HotspotHoldsDrag())
            return true;
        // The delta is in pixels a second, so the frame time turns it back into pixels for this
        // frame: 300 a second over 0.02 s is 6, which counts as moved.
        const bool moved = Math::Magnitude(deltaDragMouse * Time::DeltaTime()) > 1;
        // Catches a slow drag that never covers more than a pixel in a frame. Both points are in
        // GUI pixels, so they can be compared directly.
        const bool away = Math::Distance(GuiCursorPosition(), dragStartPosition) >= cameraDragStartDistance;
        // A locked cursor pans at once. Otherwise a pointer 6 pixels from the press that has all
        // but stopped gives None, and the next pan measures afresh from where the pointer then is.
        ChangeDragState(cursorIsLocked || moved || away ? DragState::_Camera : DragState::None);
        return true;
    }
    return false;
}

/// Over a hotspot the drag state stays, unless one is selected with ContextSensitive, or with
/// ChooseHotspotThenInteraction it has a single interaction.
bool PlayerInput::HotspotHoldsDrag()
{
    if (!PlayerInteraction::IsMouseOverHotspot())
        return false;
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    const Ref<PlayerInteraction> playerInteraction = VaraZirizev::GetPlayerInteraction();
    const Ref<Hotspot> active = playerInteraction ? playerInteraction->GetActiveHotspot() : Ref<Hotspot>{};
    // The pointer can be over a hotspot while none is active; the drag state is then kept too.
    if (!settings || !active)
        return true;
    if (settings->interactionMethod == Ovix_InteractionMethod::ContextSensitive)
        return false;
    return !(settings->interactionMethod == Ovix_InteractionMethod::ChooseHotspotThenInteraction &&
             active->IsSingleInteraction());
}

void PlayerInput::SetMovementDragState()
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    const MovementMethod method = settings->movementMethod;
    // On a touch screen every method but PointAndClick passes this test, None included, which is
    // why None is ruled out separately below.
    const bool dragsPlayer = method == MovementMethod::Drag || method == MovementMethod::StraightToCursor ||
                             (method != MovementMethod::PointAndClick && settings->IsTouchScreen());
    if (!dragsPlayer)
    {
        ChangeDragState(DragState::None);
        return;
    }
    if (method == MovementMethod::None || !IsInGameplay())
    {
        ChangeDragState(DragState::None);
        return;
    }
    // Over a menu or a hotspot the state is kept, not cleared: a player drag already under way
    // carries on across it, while a hold that is still None does not start one there.
    if (const Ref<PlayerMenus> playerMenus = VaraZirizev::GetPlayerMenus();
        playerMenus && (playerMenus->IsMouseOverMenu() || playerMenus->IsInteractionMenuOn()))
        return;
    if (PlayerInteraction::IsMouseOverHotspot())
        return;
    ChangeDragState(DragState::Player);
}

void PlayerInput::SetDragState()
{
    if (SetHigherDragState(true))
        return;
    SetMovementDragState();
}

// The higher states are only asked about here and not set; if one of them claims the hold, the
// current state stays as it is.
void PlayerInput::SetDragStateTouchScreen()
{
    if (SetHigherDragState(false))
        return;
    SetMovementDragState();
}

bool PlayerInput::IsDraggingInventory()
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    const Ref<RuntimeInventory> inventory = VaraZirizev::GetRuntimeInventory();
    return settings && settings->inventoryDragDrop && inventory && InvInstance::IsValid(inventory->SelectedInstance());
}

// Also takes an Inventory state back, so the threshold has to be passed again. A threshold of 0 is
// skipped, since any drag vector would pass it at once.
void PlayerInput::EnforcePreInventoryDragState()
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    // IsDraggingInventory has to come first: it is false without settings, which keeps the next
    // test from reading through a null reference.
    if (IsDraggingInventory() && settings->dragDropThreshold > 0 && (IsInGameplay() || IsPaused()))
        ChangeDragState(DragState::PreInventory);
}

Vector2 PlayerInput::GetDragVector() const
{
    // The unit depends on the state: the camera gets a speed in pixels a second, the other drags
    // get the drag vector.
    return dragState == DragState::_Camera ? deltaDragMouse : dragVector;
}

bool PlayerInput::IsDragMoveSpeedOverWalkThreshold() const
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    // A threshold of 5 needs a drag speed above 50.
    return settings && dragSpeed > settings->dragWalkThreshold * 10;
}

// Dragging objects

void PlayerInput::UpdateDrag()
{
    if (dragState != DragState::None)
    {
        // Items and menus are dragged while paused too, when no game time passes.
        const float deltaTime = Time::DeltaTime();
        // Any free aim at all replaces the pointer's movement; the two are not added.
        const Vector2 moved =
            freeAim != Vector2{} ? freeAim * freeAimToDragFactor : unconstrainedMousePosition - lastMousePosition;
        deltaDragMouse = deltaTime > 0 ? moved / deltaTime : Vector2{};
    }

    const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler();
    const Ref<PlayerMenus> playerMenus = VaraZirizev::GetPlayerMenus();
    // Requiring None means that a hold already taken by the player, a menu, an item or the camera
    // cannot also grab an object.
    const bool wantsGrab = mouseState == MouseState::HeldDown && dragState == DragState::None &&
                           stateHandler->CanInteractWithDraggables() &&
                           !(playerMenus && playerMenus->IsMouseOverMenu());
    const bool inGameplay = IsInGameplay();
    if (wantsGrab && inGameplay)
    {
        AttemptGrab();
        return;
    }
    // A release removes its record from the list, so the walk goes over a copy. Outside gameplay (paused, in a
    // cutscene) nothing stays held.
    for (HeldObjectData held : GetHeldObjectData())
        held.AttemptRelease(!inGameplay);
    // A record whose object is gone would keep the drag state on Moveable for good.
    std::erase_if(heldObjectDatas, [](const HeldObjectData& held) { return !held.dragBase; });
}

void PlayerInput::AttemptGrab()
{
    // A new attempt while something is held drops it and ends there, so it never adds a second
    // object.
    if (IsDragObjectHeld())
    {
        LetGo();
        return;
    }
    if (!canDragMoveable)
        return;
    // Spent before the ray is cast, so a miss uses up the attempt as well: a pointer pressed on
    // empty ground and then slid onto a draggable does not pick it up.
    canDragMoveable = false;
    Vector3 grabPoint;
    const Ref<DragBase> dragBase = RaycastGrabbable(grabPoint);
    if (!dragBase)
        return;
    dragBase->Grab(grabPoint);
    // The first physics step after the grab then counts only the camera's travel since the grab.
    lastCameraPosition = VaraZirizev::CameraMainTransform()->Position();
}

// The point is written only on success; callers must check the returned reference before using it.
Ref<DragBase> PlayerInput::RaycastGrabbable(Vector3& point) const
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    const Ref<Engine::Camera> camera = VaraZirizev::CameraMain();
    if (!settings || !camera)
        return {};
    const int layer = Engine::Layers::NameToLayer(settings->hotspotLayer);
    if (layer < 0)
        return {};
    Engine::RaycastHit hit;
    const Engine::Ray ray = camera->ScreenPointToRay(Vector3(mousePosition.x, mousePosition.y, 0));
    // The mask lets the ray hit the hotspot layer alone, so objects on other layers do not block
    // it.
    if (!Engine::Physics::Raycast(ray, hit, settings->moveableRaycastLength, LayerMask::Of(layer)) || !hit.transform)
        return {};
    // The component is looked for on the hit object itself, not on its parents.
    const Ref<DragBase> dragBase = hit.transform->GetGameObject()->GetComponent<DragBase>();
    if (!dragBase || !dragBase->CanGrab())
        return {};
    point = hit.point;
    return dragBase;
}

bool PlayerInput::IsGrabbableUnderPointer() const
{
    const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler();
    // Tested before the state handler, so a held object still claims the press while draggables
    // are switched off.
    if (IsDragObjectHeld())
        return true;
    if (!stateHandler || !stateHandler->CanInteractWithDraggables())
        return false;
    Vector3 point;
    return bool(RaycastGrabbable(point));
}

void PlayerInput::_FixedUpdate()
{
    const Ref<Transform> camera = VaraZirizev::CameraMainTransform();
    if (!camera)
        return;
    // Walks the records by reference, so that whatever Drag stores in them, such as the force, is
    // kept.
    for (HeldObjectData& held : heldObjectDatas)
        held.Drag(camera->Position() - lastCameraPosition, deltaDragMouse, unconstrainedMousePosition);
    lastCameraPosition = camera->Position();
}

void PlayerInput::LetGo()
{
    // Each drop removes its record from the list, so the walk goes over a copy.
    for (const HeldObjectData& held : GetHeldObjectData())
        if (held.dragBase)
            held.dragBase->LetGo(false);
}

bool PlayerInput::IsDragObjectHeld(Ref<DragBase> dragBase) const
{
    return GetHeldObjectData(dragBase) != nullptr;
}

// The pointer leads into the list itself, so it must not be kept past the next grab or drop, which
// can move or remove the record.
const HeldObjectData* PlayerInput::GetHeldObjectData(Ref<DragBase> dragBase) const
{
    if (!dragBase)
        return nullptr;
    for (const HeldObjectData& held : heldObjectDatas)
        if (held.dragBase == dragBase)
            return &held;
    return nullptr;
}

Vector3 PlayerInput::GetDragForce(Ref<DragBase> dragBase) const
{
    const HeldObjectData* held = GetHeldObjectData(dragBase);
    return held ? held->dragForce : Vector3{};
}

// A factor to multiply by, taken from the first held object alone: a reduction of 0.3 gives 0.7,
// and nothing held gives 1.
float PlayerInput::GetDragMovementSlowDown() const
{
    if (heldObjectDatas.empty() || !heldObjectDatas.front().dragBase)
        return 1;
    return 1 - heldObjectDatas.front().dragBase->playerMovementReductionFactor;
}

void PlayerInput::OnGrabMoveable(Ref<DragBase> dragBase)
{
    // A repeated grab is ignored, which keeps one record for each object.
    if (!dragBase || IsDragObjectHeld(dragBase))
        return;
    heldObjectDatas.push_back({.dragBase = dragBase});
}

void PlayerInput::OnDropMoveable(Ref<DragBase> dragBase)
{
    if (!dragBase)
        return;
    std::erase_if(heldObjectDatas, [&](const HeldObjectData& held) { return held.dragBase == dragBase; });
}

// The drag line

void PlayerInput::UpdateDragLine()
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    const bool drawsLine =
        settings && dragState == DragState::Player && settings->movementMethod != MovementMethod::StraightToCursor;
    // A zero end position is how DrawDragLine knows that there is no line to draw.
    dragEndPosition = drawsLine ? GuiCursorPosition() : Vector2{};
    if (const Ref<EventManager> eventManager = VaraZirizev::GetEventManager())
        eventManager->Call_OnUpdateDragLine(drawsLine ? dragStartPosition : Vector2{}, dragEndPosition);

    if (!activeDragElement)
        return;
    // Held for the call: ending the drag drops the element.
    const std::shared_ptr<MenuDrag> dragging = activeDragElement;
    // Normal means that the hold is over, and the element itself decides whether its drag ends; if
    // not, it stays active and is asked again on the next update.
    if (mouseState == MouseState::Normal)
    {
        if (dragging->CheckStop(GuiCursorPosition()))
            activeDragElement = nullptr;
    }
    else if (mouseState == MouseState::HeldDown && !dragging->DoDrag(GetDragVector()))
        activeDragElement = nullptr;
}

void PlayerInput::DrawDragLine()
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (!settings || !settings->drawDragLine || dragEndPosition == Vector2{})
        return;
    // From (100, 100) to (130, 140) the line is (30, 40): 50 long and turned by about 53 degrees.
    const Vector2 line = dragEndPosition - dragStartPosition;
    const float length = Math::Magnitude(line);
    if (length <= 0)
        return;
    // A thin rectangle from the start, turned about it onto the line; GUI y runs down, so the angle is clockwise.
    const float degrees = std::atan2(line.y, line.x) * 180 / 3.14159265f;
    // A copy, since the matrix changes below and is set back at the end.
    const Engine::Matrix previous = Engine::Gui::GetMatrix(); // NOLINT(performance-unnecessary-copy-initialization)
    // Multiplied onto the current matrix, so any scaling or offset already set for the GUI applies
    // to the line too.
    Engine::Gui::SetMatrix(previous *
                           Math::Compose(Vector3(dragStartPosition, 0), Math::Euler(0, 0, degrees), Vector3(1, 1, 1)));
    const float width = settings->dragLineWidth;
    // Starting half the width above the axis centres the line on it: a width of 4 covers −2 to 2.
    Engine::Gui::DrawRect(Rect{0, -width / 2, length, width}, settings->dragLineColor);
    Engine::Gui::SetMatrix(previous);
}

} // namespace Ovix
