/*
 * Finds the hotspot that the player means, turns clicks, item drops and menu icons into an
 * interaction with it, and brings the player there before the script runs. UpdateInteraction drops
 * the frames in which play is blocked and hands the rest to one of two click roads, which settle
 * `hotspot` and lead to ClickButton. ClickButton picks a button and starts the UseObject
 * coroutine, which walks, turns and runs it. These steps share `hotspot`, `button` and
 * `hotspotMovingTo`; `useRun` rises with each start or stop, so a superseded coroutine can tell
 * that this state is no longer its own.
 */
#include "framework/gameplay/PlayerInteraction.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/Camera.h"
#include "framework/camera/MainCamera.h"
#include "framework/characters/Marker.h"
#include "framework/characters/NavigationEngine.h"
#include "framework/characters/NavigationManager.h"
#include "framework/characters/Player.h"
#include "framework/core/AdvGame.h"
#include "framework/core/EngineVersionHandler.h"
#include "framework/core/EventManager.h"
#include "framework/core/GameState.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/SceneSettings.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/Button.h"
#include "framework/gameplay/DetectHotspots.h"
#include "framework/gameplay/Highlight.h"
#include "framework/gameplay/Hotspot.h"
#include "framework/gameplay/InvInstance.h"
#include "framework/gameplay/InvItem.h"
#include "framework/gameplay/InventoryManager.h"
#include "framework/gameplay/RuntimeInventory.h"
#include "framework/interface/CursorManager.h"
#include "framework/interface/MenuSystem.h"
#include "framework/interface/OvixScreen.h"
#include "framework/interface/PlayerCursor.h"
#include "framework/interface/PlayerInput.h"
#include "framework/moveables/DragBase.h"

#include "framework/interface/Menu.h"
#include "framework/interface/PlayerMenus.h"
#include "framework/save/Options.h"
#include <algorithm>

namespace Ovix
{

namespace
{

/// Game seconds that a WalkTo button without a set proximity gives the player before the script runs.
constexpr float walkToWithoutProximityWait = 0.6f;
/// World units within which a WalkTo button without a set proximity needs no walk.
constexpr float walkToReach = 2;

Ovix_InteractionMethod Method()
{
    // Without a settings manager the method counts as ContextSensitive, so callers that switch on
    // it still get a defined road.
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    return settings ? settings->interactionMethod : Ovix_InteractionMethod::ContextSensitive;
}

MouseState CurrentMouseState()
{
    // Missing input reads as Normal, the state of an untouched mouse, so no caller sees a click.
    const Ref<PlayerInput> playerInput = VaraZirizev::GetPlayerInput();
    return playerInput ? playerInput->GetMouseState() : MouseState::Normal;
}

bool InGameplay()
{
    // A missing state handler counts as not in gameplay, which keeps UpdateInteraction from
    // processing clicks.
    const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler();
    return stateHandler && stateHandler->IsInGameplay();
}

/// A hotspot's icon as parts of the screen's width and height.
Vector2 ScreenCentre(const Ref<Hotspot>& hotspot)
{
    // An icon at (960, 270) on a 1920 by 1080 screen gives (0.5, 0.25). The size test also guards
    // the division. The (0, 0) returned for no hotspot is the same value as an icon at the
    // screen's origin, so callers who must tell them apart have to test the hotspot.
    const int width = OvixScreen::Width();
    const int height = OvixScreen::Height();
    if (!hotspot || width <= 0 || height <= 0)
        return {0, 0};
    const Vector2 screen = hotspot->GetIconScreenPosition();
    return {screen.x / static_cast<float>(width), screen.y / static_cast<float>(height)};
}

/// The active player's hotspot detector, or none.
Ref<DetectHotspots> VicinityDetector()
{
    const Ref<Player> player = VaraZirizev::GetPlayer();
    return player ? player->hotspotDetector : Ref<DetectHotspots>{};
}

} // namespace

void PlayerInteraction::OnEnable()
{
    Listen(EventManager::OnInitialiseScene, &PlayerInteraction::OnInitialiseScene);
    Listen(EventManager::OnEnterGameState, &PlayerInteraction::OnEnterGameState);
    // Both inventory events drop their arguments: which item was used does not matter here, just
    // that the player turned to the inventory.
    Listen(EventManager::OnInventoryInteract_Alt, [this](std::shared_ptr<InvInstance>, int) { OnUseInventory(); });
    Listen(EventManager::OnInventoryCombine_Alt,
           [this](std::shared_ptr<InvInstance>, std::shared_ptr<InvInstance>) { OnUseInventory(); });
}

void PlayerInteraction::OnUseInventory()
{
    // Using an item replaces a hotspot interaction in progress. The setting decides whether the
    // player also stops: StopMovingToHotspot ends the path and announces it, while StopInteraction
    // drops the pending script and lets the player walk on.
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    const bool halts = settings && settings->inventoryInteractionsHaltPlayer;
    // With no walk to a hotspot under way there is no interaction to cancel, so at most the
    // player's own path is ended.
    if (!hotspotMovingTo)
    {
        if (const Ref<Player> player = VaraZirizev::GetPlayer(); player && halts)
            player->EndPath();
        return;
    }
    if (halts)
        StopMovingToHotspot();
    else
        StopInteraction();
}

void PlayerInteraction::OnInitialiseScene()
{
    // Drops a walk or script left pending, so it cannot act on the scene that is being
    // initialised.
    StopMovingToHotspot();
}

void PlayerInteraction::OnEnterGameState(GameState state)
{
    // UseObject deselects the hotspot when an interaction starts but leaves `hotspot` set.
    // Selecting it again on the return to Normal restores its selection without the pointer having
    // to leave and come back.
    if (state == GameState::Normal && hotspot)
        hotspot->Select();
}

// The frame's update

void PlayerInteraction::UpdateInteraction()
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    const Ref<PlayerInput> playerInput = VaraZirizev::GetPlayerInput();
    // Taken from the settings on each update, so a changed layer name takes effect at once.
    // Without settings the previous mask stays.
    if (settings)
        hotspotLayerMask = LayerMask::Of(Engine::Layers::NameToLayer(settings->hotspotLayer));

    // Each way out of this method goes through here, so the flag lasts for one update. UseObject
    // sets it and calls this method itself: that nested update may refresh the hotspot, but
    // ClickButton returns at once, and the flag is then cleared again.
    const auto finish = [this] { preventInteractionsThisFrame = false; };

    if (!InGameplay())
    {
        const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler();
        const Ref<PlayerMenus> playerMenus = VaraZirizev::GetPlayerMenus();
        // A menu that pauses the game takes play out of gameplay, yet its own icons and closing
        // clicks must still work. This is the one case in which the menu is handled while paused;
        // without it such a menu could not be closed by a click outside it.
        if (settings && stateHandler && playerMenus && stateHandler->GetGameState() == GameState::Paused &&
            Method() == Ovix_InteractionMethod::ChooseHotspotThenInteraction &&
            settings->SelectInteractionMethod() != SelectInteractions::CyclingCursorAndClickingHotspot &&
            playerMenus->IsPausingInteractionMenuOn())
            HandleInteractionMenu();
        return finish();
    }
    // While a moveable object is dragged, the pointer passes over hotspots without meaning them,
    // so the current one is let go without a fade.
    if (playerInput && playerInput->GetDragState() == DragState::Moveable)
    {
        DeselectHotspot(true);
        return finish();
    }
    // Has to come before the click roads: it may consume the right click, and they would otherwise
    // act on the same click again.
    HandleRightClickWithItem();

    // In first person a locked cursor steers the view. With this setting on, hotspots respond just
    // while the cursor is free.
    if (settings && settings->onlyInteractWhenCursorUnlocked && settings->IsInFirstPerson() &&
        EngineVersionHandler::CursorLock())
    {
        DeselectHotspot(true);
        return finish();
    }
    if (EngineUIBlocksClick())
    {
        DeselectHotspot(true);
        return finish();
    }
    if (playerInput && !playerInput->IsCursorReadable())
    {
        // Between taps nothing is under a pointer, so a hotspot that a script turned off is let go here, or its
        // label would name a thing that is no longer there.
        if (hotspot && !hotspot->IsOn())
            DeselectHotspot(false);
        // HighlightAll is otherwise called from CheckForHotspots, which is not reached on this
        // road. Calling it here keeps the nearby hotspots lit on a touch screen between taps.
        if (const Ref<DetectHotspots> detector = VicinityDetector();
            detector && settings && settings->hotspotDetection == HotspotDetection::PlayerVicinity &&
            settings->inputMethod == InputMethod::TouchScreen)
            detector->HighlightAll();
        return finish();
    }

    // The menu step settles which hotspot is active, and the head step reads the result. In the
    // other order the head would follow the previous frame's hotspot.
    HandleInteractionMenu();
    UpdatePlayerHead();
    finish();
}

void PlayerInteraction::HandleInteractionMenu()
{
    // With CustomScript nothing below runs: scripts choose hotspots and start interactions through
    // the public entry points.
    const Ovix_InteractionMethod method = Method();
    if (method == Ovix_InteractionMethod::CustomScript)
        return;
    const Ref<PlayerMenus> playerMenus = VaraZirizev::GetPlayerMenus();
    const Ref<PlayerInput> playerInput = VaraZirizev::GetPlayerInput();
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    const bool overInteractionMenu = playerMenus && playerMenus->IsMouseOverInteractionMenu();
    // With release clicks, letting the button go is the choice itself. Letting go away from the
    // icons therefore closes the menu without choosing.
    if (playerMenus && playerInput && settings && playerInput->GetMouseState() == MouseState::LetGo &&
        !overInteractionMenu && settings->ReleaseClickInteractions())
        playerMenus->SetInteractionMenus(false, {}, nullptr);

    const Ref<MainCamera> mainCamera = VaraZirizev::GetMainCamera();
    // False when the camera or the input is missing. The next test relies on this: it reads
    // `playerInput` after `!inPlayableArea`, so the pointer is known to be set by then.
    const bool inPlayableArea =
        mainCamera && playerInput && mainCamera->GetPlayableScreenArea(false).Contains(playerInput->GetMousePosition());
    if ((playerMenus && playerMenus->IsMouseOverMenu()) || !inPlayableArea ||
        playerInput->ActiveArrowsDisablingHotspots())
    {
        // An interaction menu keeps the hotspot it was opened for while the pointer is on its icons.
        const Ref<RuntimeInventory> inventory = VaraZirizev::GetRuntimeInventory();
        // A hovered item takes over from the hotspot even when the pointer is on an interaction
        // menu, so the hotspot is released in that case as well.
        const bool itemHovered = inventory && InvInstance::IsValid(inventory->HoverInstance());
        if (!overInteractionMenu || itemHovered)
            DeselectHotspot(false);
        return;
    }

    // Cycling the cursor chooses the interaction before the click, with no menu to open. It
    // therefore takes the context-sensitive road even though the method is
    // ChooseHotspotThenInteraction.
    if (method == Ovix_InteractionMethod::ChooseHotspotThenInteraction && settings &&
        settings->SelectInteractionMethod() != SelectInteractions::CyclingCursorAndClickingHotspot)
        ChooseHotspotThenInteractionClick();
    else
        ContextSensitiveClick();
}

// Finding the hotspot

Ref<Hotspot> PlayerInteraction::CheckForHotspots() const
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    const Ref<PlayerInput> playerInput = VaraZirizev::GetPlayerInput();
    if (!settings || !playerInput)
        return {};
    // With drag and drop, a pointer at exactly (0, 0) is taken as no position at all, so nothing
    // at that corner is picked up.
    if (settings->InventoryDragDrop() && playerInput->GetMousePosition() == Vector2{0, 0})
        return {};
    // While the camera is being dragged, the pointer's movement belongs to the view, so no hotspot
    // is reported and the callers release the current one.
    if (playerInput->GetDragState() == DragState::_Camera)
        return {};

    // The manual hotspot is returned as the script set it, without the boundary and item checks
    // that CheckHotspotValid applies to the other sources.
    switch (settings->hotspotDetection)
    {
    case HotspotDetection::CustomScript: return manualHotspot;
    case HotspotDetection::PlayerVicinity:
    {
        const Ref<DetectHotspots> detector = VicinityDetector();
        // Without a detector the search warns and then leaves the switch, so detection falls back
        // to the pointer as in MouseOver.
        if (!detector)
        {
            OvixDebug::LogWarning("Both a Player and a Hotspot Detector on that Player are required for Hotspots to "
                                  "be detected by 'Player Vicinity'");
            break;
        }
        // With direct control or first person there may be no pointer to aim with, so the
        // detector's own selection is the answer. ShowAll has no single selection to offer and
        // goes on to the pointer test below.
        if ((settings->movementMethod == MovementMethod::Direct || settings->IsInFirstPerson()) &&
            settings->hotspotsInVicinity != HotspotsInVicinity::ShowAll)
            return CheckHotspotValid(detector->GetSelected());
        // All nearby hotspots are lit, but one is returned just when it is both under the pointer
        // and inside the detector's trigger. A distant hotspot under the pointer therefore counts
        // as none.
        detector->HighlightAll();
        const Ref<Hotspot> underPointer = HotspotUnderPointer(hotspotLayerMask);
        return detector->IsHotspotInTrigger(underPointer) ? CheckHotspotValid(underPointer) : Ref<Hotspot>{};
    }
    case HotspotDetection::MouseOver: break;
    }
    return CheckHotspotValid(HotspotUnderPointer(hotspotLayerMask));
}

Ref<Hotspot> PlayerInteraction::HotspotUnderPointer(LayerMask mask)
{
    // Takes the mask as an argument because IsMouseOverHotspot also calls it, with the mask of the
    // registered instance. The result is unchecked: the boundary and item rules belong to
    // CheckHotspotValid.
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    const Ref<PlayerInput> playerInput = VaraZirizev::GetPlayerInput();
    const Ref<MainCamera> mainCamera = VaraZirizev::GetMainCamera();
    if (!settings || !playerInput || !mainCamera)
        return {};
    const Ref<Engine::Camera> camera = mainCamera->Camera();
    if (!camera)
        return {};
    // In a 3D scene the first collider hit ends the search, even when its object has no Hotspot
    // component. The 2D query below runs just when the ray hits nothing.
    const Vector2 pointer = playerInput->GetMousePosition();
    // A 3D scene casts through the pointer first; hotspots of 2D colliders in it are still found the 2D way.
    if (Engine::RaycastHit hit; SceneSettings::GetCameraPerspective() != CameraPerspective::TwoD &&
                                Engine::Physics::Raycast(camera->ScreenPointToRay({pointer.x, pointer.y, 0}), hit,
                                                         settings->hotspotRaycastLength, mask) &&
                                hit.collider)
        return hit.collider->GetComponent<Hotspot>();
    // A perspective camera needs the distance to the plane z = 0. At z = -10 the depth is 10,
    // which lands on that plane when the camera looks along +z. An orthographic view has no
    // perspective spread, so 0 will do.
    const float depth = camera->orthographic ? 0 : -camera->GetTransform()->Position().z;
    const Vector3 world = camera->ScreenToWorldPoint({pointer.x, pointer.y, depth});
    // The direction is zero, so the query concerns the world point itself and not a line through
    // the scene.
    const Engine::RaycastHit2D hit =
        EngineVersionHandler::Perform2DRaycast({world.x, world.y}, {0, 0}, settings->hotspotRaycastLength, mask);
    if (!hit.collider)
        return {};
    return hit.collider->GetComponent<Hotspot>();
}

Ref<Hotspot> PlayerInteraction::CheckHotspotValid(Ref<Hotspot> candidate) const
{
    if (!candidate)
        return {};
    // A hotspot with a boundary that the player is outside of is treated as absent, so it cannot
    // be selected or labelled either.
    if (!candidate->PlayerIsWithinBoundary())
        return {};
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    const Ref<RuntimeInventory> inventory = VaraZirizev::GetRuntimeInventory();
    // With this setting on and an item selected, a hotspot that has no interaction for that item
    // is passed over. With no item selected the same hotspot is valid again.
    if (settings && settings->AutoDisableUnhandledHotspots() && inventory &&
        InvInstance::IsValid(inventory->SelectedInstance()) &&
        !candidate->HasInventoryInteraction(inventory->SelectedInstance()->GetInvItem()))
        return {};
    return candidate;
}

// The click roads

void PlayerInteraction::ContextSensitiveClick()
{
    // The default-interaction key acts on the hotspot left by an earlier update and needs no
    // click. It is tested before detection, which could replace or clear that hotspot in this
    // frame.
    if (hotspot && IsInvokingDefaultInteraction() && hotspot->provideUseInteraction && hotspot->GetFirstUseButton())
    {
        ClickButton(InteractionType::Use, -1, nullptr);
        return;
    }

    const MouseState mouseState = CurrentMouseState();
    // On this road a first tap selects a hotspot and a second tap on the same one uses it.
    // ProcessNewHotspot tells the two apart by comparing the found hotspot with the current one,
    // so nothing is detected between taps.
    if (CanDoDoubleTap())
    {
        if (mouseState == MouseState::SingleClick || mouseState == MouseState::DoubleClick)
            ProcessNewHotspot(CheckForHotspots(), true);
        else if (mouseState == MouseState::RightClick)
            HandleInteraction();
        return;
    }

    // Runs on frames without a click too: hovering alone is what selects and deselects on this
    // road. The click is judged afterwards, against the hotspot found in this frame.
    ProcessNewHotspot(CheckForHotspots(), false);
    if (const Ref<PlayerMenus> playerMenus = VaraZirizev::GetPlayerMenus();
        playerMenus && playerMenus->IsMouseOverMenu())
        return;
    if (!hotspot)
        return;

    const Ovix_InteractionMethod method = Method();
    // When a double click is required, a SingleClick stops here and a DoubleClick goes on. The
    // requirement holds for ContextSensitive and for single-interaction hotspots of
    // ChooseHotspotThenInteraction; right clicks and item drops are not held back by it.
    const bool requiresDoubleClick =
        hotspot->doubleClickingHotspot == DoubleClickingHotspot::IsRequiredToUse &&
        (method == Ovix_InteractionMethod::ContextSensitive ||
         (method == Ovix_InteractionMethod::ChooseHotspotThenInteraction && hotspot->IsSingleInteraction()));
    const bool goesOn = (mouseState == MouseState::SingleClick && !requiresDoubleClick) ||
                        mouseState == MouseState::DoubleClick || mouseState == MouseState::RightClick ||
                        IsDroppingInventory();
    if (!goesOn)
        return;

    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    // Outside cursor cycling, HandleInteraction decides what the click means from the method, the
    // mouse state and the selected item.
    if (!settings || settings->SelectInteractionMethod() != SelectInteractions::CyclingCursorAndClickingHotspot)
    {
        HandleInteraction();
        return;
    }
    const Ref<RuntimeInventory> inventory = VaraZirizev::GetRuntimeInventory();
    // When items are not part of the cycle, a selected item was picked separately. The click means
    // that item and not the interaction that the index stands at.
    if (!settings->cycleInventoryCursors && inventory && InvInstance::IsValid(inventory->SelectedInstance()))
    {
        HandleInteraction();
        return;
    }
    // The right click is left out because it does not confirm a choice while cycling; the other
    // clicks run what the index designates.
    if (mouseState != MouseState::RightClick)
        ClickHotspotToInteract(hotspot);
}

void PlayerInteraction::ProcessNewHotspot(Ref<Hotspot> newHotspot, bool doubleTap)
{
    if (hotspot && !newHotspot)
        DeselectHotspot(false);
    if (!newHotspot)
        return;
    const Ref<PlayerInput> playerInput = VaraZirizev::GetPlayerInput();
    // Holding the button while dragging the player is steering, so a hotspot passed on the way is
    // released and not selected.
    if (CurrentMouseState() == MouseState::HeldDown && playerInput && playerInput->GetDragState() == DragState::Player)
    {
        DeselectHotspot(false);
        return;
    }
    // The same hotspot again needs no new Select. On the double-tap road it is the second tap, and
    // so the moment to interact.
    if (newHotspot == hotspot)
    {
        if (doubleTap)
            HandleInteraction();
        return;
    }
    // The old hotspot must be released before the assignment, because DeselectHotspot acts on
    // `hotspot` and then clears it. Called afterwards, it would drop the new one.
    DeselectHotspot(false);
    hotspot = newHotspot;
    lastHotspot = newHotspot;
    hotspot->Select();
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    // With cursor cycling each hotspot has its own place in the cycle, so the index is restored
    // when the pointer arrives at another one.
    if (settings && settings->SelectInteractionMethod() == SelectInteractions::CyclingCursorAndClickingHotspot)
        hotspot->RestoreInteraction();
}

void PlayerInteraction::ChooseHotspotThenInteractionClick()
{
    const MouseState mouseState = CurrentMouseState();
    const bool doubleTap = CanDoDoubleTap();
    // With double tap, frames other than a tap change nothing, so the hotspot chosen by the last
    // tap and its menu stay as they are.
    if (doubleTap && mouseState != MouseState::SingleClick)
        return;

    const Ref<Hotspot> newHotspot = CheckForHotspots();
    if (!newHotspot)
    {
        if (hotspot)
            DeselectHotspot(false);
        return;
    }
    // With one interaction there is nothing to choose from, so no menu opens. The
    // context-sensitive road detects the hotspot again and applies its own selection rules.
    if (newHotspot->IsSingleInteraction())
    {
        ContextSensitiveClick();
        return;
    }
    const Ref<PlayerInput> playerInput = VaraZirizev::GetPlayerInput();
    if (mouseState == MouseState::HeldDown && playerInput && playerInput->GetDragState() == DragState::Player)
    {
        DeselectHotspot(false);
        return;
    }

    const bool changed = newHotspot != hotspot;
    if (changed)
    {
        const Ref<PlayerMenus> playerMenus = VaraZirizev::GetPlayerMenus();
        // Noted before the switch, because the touch-screen test below asks whether there was a
        // hotspot before this one.
        const bool hadHotspot = static_cast<bool>(hotspot);
        if (hotspot)
        {
            hotspot->Deselect();
            if (playerMenus)
                playerMenus->DisableHotspotMenus();
        }
        // A menu still open for something else is closed before the new hotspot is set. The close
        // is held back when scripts alone may cancel, or when clicking off is what closes it and
        // this frame has no click. The exception is a touch screen coming from no hotspot.
        if (const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
            playerMenus && settings && settings->cancelInteractions != CancelInteractions::ViaScriptOnly &&
            (mouseState == MouseState::SingleClick || !settings->CanClickOffInteractionMenu() ||
             (settings->IsTouchScreen() && !hadHotspot)))
            playerMenus->SetInteractionMenus(false, {}, nullptr);
        hotspot = newHotspot;
        lastHotspot = newHotspot;
        hotspot->Select();
    }

    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    const Ref<RuntimeInventory> inventory = VaraZirizev::GetRuntimeInventory();
    const bool itemSelected = inventory && InvInstance::IsValid(inventory->SelectedInstance());
    const bool itemHovered = inventory && InvInstance::IsValid(inventory->HoverInstance());
    const bool dragDrop = settings && settings->inventoryDragDrop;
    // Without a click or a drag-and-drop release, one case goes on: the pointer has just reached a
    // new hotspot, menus open on hover, and no item is hovered, selected or being dropped. Resting
    // on the same hotspot returns here, so the menu is not reopened on each frame.
    if (mouseState != MouseState::SingleClick && !(IsDroppingInventory() && dragDrop))
    {
        if (!(changed && settings && settings->MouseOverForInteractionMenu() && !itemHovered && !itemSelected &&
              !IsDroppingInventory()))
        {
            // Only the light goes: the hotspot stays selected.
            if (mouseState == MouseState::RightClick && hotspot && hotspot->highlight)
                hotspot->highlight->HighlightOff();
            return;
        }
    }
    if (!settings)
        return;
    // When menus open on hover and their icons are clicked, a click on the hotspot has nothing
    // left to do. With ClickOffMenu it goes on, since such a click may have closed the menu.
    if (mouseState == MouseState::SingleClick && settings->MouseOverForInteractionMenu() && !itemHovered &&
        !itemSelected && settings->SelectInteractionMethod() == SelectInteractions::ClickingMenu &&
        settings->cancelInteractions != CancelInteractions::ClickOffMenu)
        return;
    // A selected item is used directly and no menu opens. With double tap, a tap that has just
    // changed the hotspot merely selects it and the next tap uses the item; with drag and drop the
    // release itself is the use.
    if (itemSelected)
    {
        if (!(doubleTap && changed && !dragDrop))
            HandleInteraction();
        return;
    }
    // With this setting the head turns at the choice. UpdatePlayerHead then leaves it alone until
    // hotspot, button and menu are all gone.
    if (settings->playerFacesHotspots && settings->onlyFaceHotspotOnSelect && hotspot && hotspot->playerTurnsHead)
        if (const Ref<Player> player = VaraZirizev::GetPlayer())
            TurnPlayerHeadTo(*player, hotspot);
    const Ref<PlayerMenus> playerMenus = VaraZirizev::GetPlayerMenus();
    // The first click opened the menu; while it is open, a further click on the hotspot confirms
    // the interaction that the index has cycled to.
    if (playerMenus && playerMenus->IsInteractionMenuOn() &&
        settings->SelectInteractionMethod() == SelectInteractions::CyclingMenuAndClickingHotspot &&
        mouseState == MouseState::SingleClick)
    {
        ClickHotspotToInteract(hotspot);
        return;
    }
    // With double tap the first tap just selects; the menu opens on the next tap on the same
    // hotspot.
    if (doubleTap && changed)
        return;
    const SeeInteractions seeInteractions = settings->GetSeeInteractions();
    if (seeInteractions == SeeInteractions::ViaScriptOnly)
        return;
    // Opened with the hotspot and no item, so the icons belong to the hotspot. Where the menu
    // opens on hover, the method ends after this, and a walk under way is left to finish.
    if (playerMenus)
        playerMenus->SetInteractionMenus(true, hotspot, nullptr);
    if (seeInteractions != SeeInteractions::ClickOnHotspot)
        return;
    // Ends the path and the head turn and announces the stop. Without the setting, the
    // StopInteraction that follows still drops the pending script, but the player walks on.
    if (VaraZirizev::GetPlayer() && settings->stopPlayerOnClickHotspot)
        StopMovingToHotspot();
    // Opening the menu drops what was under way, so the menu's choice starts afresh.
    StopInteraction();
    if (inventory)
        inventory->SetNull();
}

void PlayerInteraction::HandleInteraction()
{
    if (!hotspot)
        return;
    const MouseState mouseState = CurrentMouseState();
    const bool isClick = mouseState == MouseState::SingleClick || mouseState == MouseState::DoubleClick;
    const Ref<RuntimeInventory> inventory = VaraZirizev::GetRuntimeInventory();
    // A copy of the shared pointer and not a reference, because some branches below clear the
    // inventory's selection after handing the item on.
    const std::shared_ptr<InvInstance> selected = inventory ? inventory->SelectedInstance() : nullptr;
    const bool hasItem = InvInstance::IsValid(selected);

    switch (Method())
    {
    case Ovix_InteractionMethod::ChooseHotspotThenInteraction:
    {
        const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
        // A selected item decides the outcome even when nothing comes of it: the return keeps a
        // frame with an item from falling through to the use interaction.
        if (hasItem && settings && settings->CanSelectItems(false))
        {
            if (isClick)
                ClickButton(InteractionType::Inventory, -1, selected);
            else if (IsDroppingInventory())
            {
                // The drop starts the interaction first and clears the selection after it.
                // ClickButton has its own share of the item, so clearing cannot take it away from
                // the running coroutine.
                ClickButton(InteractionType::Inventory, -1, selected);
                inventory->SetNull();
            }
            return;
        }
        if (!selected && hotspot->IsSingleInteraction())
            ClickButton(InteractionType::Use, -1, nullptr);
        return;
    }
    case Ovix_InteractionMethod::ChooseInteractionThenHotspot:
        // Dropping an item can come from a release or a right click, so it is looked for on frames
        // without a single click. Everything below needs that click.
        if (mouseState != MouseState::SingleClick)
        {
            if (IsDroppingInventory())
                ClickButton(InteractionType::Inventory, -1, selected);
            return;
        }
        {
            const Ref<PlayerCursor> cursor = VaraZirizev::GetPlayerCursor();
            if (hasItem)
            {
                // The item is used just when the item cursor is the one chosen. With an item
                // selected but another cursor active, the click does nothing and does not fall
                // through to the use buttons.
                if (cursor && cursor->GetSelectedCursor() == PlayerCursor::itemSelected)
                {
                    cursor->ResetSelectedCursor();
                    ClickButton(InteractionType::Inventory, -1, selected);
                }
                return;
            }
            if (!hotspot->provideUseInteraction || !hotspot->GetFirstUseButton())
                return;
            // With a single interaction the chosen cursor does not matter, so -1 asks for the
            // first use button.
            if (hotspot->IsSingleInteraction())
            {
                ClickButton(InteractionType::Use, -1, nullptr);
                return;
            }
            // The two calls differ: GetSelectedCursor tells whether an icon cursor is chosen at
            // all, while GetSelectedCursorID gives the icon ID that ChooseButton compares with the
            // buttons.
            if (cursor && cursor->GetSelectedCursor() >= 0)
            {
                ClickButton(InteractionType::Use, cursor->GetSelectedCursorID(), nullptr, hotspot);
                return;
            }
            // No icon and no item is chosen, which leaves walking. The player goes to the
            // hotspot's marker without an interaction.
            if (const Ref<CursorManager> cursors = VaraZirizev::GetCursorManager();
                cursors && cursors->allowWalkCursor && hotspot->walkToMarker)
                ClickHotspotToWalk(hotspot->walkToMarker);
            return;
        }
    case Ovix_InteractionMethod::ContextSensitive:
    {
        const Ref<CursorManager> cursorManager = VaraZirizev::GetCursorManager();
        const bool cyclesModes =
            cursorManager && cursorManager->lookUseCursorAction == LookUseCursorAction::RightClickCyclesModes;
        // The order of these branches is the priority: a click with an item uses the item, then
        // come the plain click and the right click, and a drop is considered last, on frames with
        // neither kind of click.
        if (isClick && hasItem)
            ClickButton(InteractionType::Inventory, -1, selected);
        else if (isClick)
            ContextSensitiveUse(cyclesModes, cursorManager && cursorManager->leftClickExamine);
        else if (mouseState == MouseState::RightClick)
        {
            // A right click examines unless an item is selected or the right click is reserved for
            // switching between look and use.
            if (!hasItem && hotspot->HasContextLook() && !cyclesModes)
                ClickButton(InteractionType::Examine, -1, nullptr);
        }
        else if (IsDroppingInventory())
        {
            ClickButton(InteractionType::Inventory, -1, selected);
            inventory->SetNull();
        }
        return;
    }
    case Ovix_InteractionMethod::CustomScript: return;
    }
}

void PlayerInteraction::UpdatePlayerHead()
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    const Ref<Player> player = VaraZirizev::GetPlayer();
    if (!settings || !settings->playerFacesHotspots || !player)
        return;
    // In this mode the head is turned by the click that chooses the hotspot. This step just turns
    // it back, and not while a button is pending or the menu is open, since the choice still
    // stands then.
    if (Method() == Ovix_InteractionMethod::ChooseHotspotThenInteraction && settings->onlyFaceHotspotOnSelect)
    {
        const Ref<PlayerMenus> playerMenus = VaraZirizev::GetPlayerMenus();
        if (!button && !hotspot && !(playerMenus && playerMenus->IsInteractionMenuOn()))
            player->ClearHeadTurnTarget(false, HeadFacing::Hotspot);
        return;
    }
    // While a button is pending and no hotspot turns the head, the target is left in place, so the
    // player keeps looking at what is being walked to.
    if (hotspot && hotspot->playerTurnsHead)
        TurnPlayerHeadTo(*player, hotspot);
    else if (!button)
        player->ClearHeadTurnTarget(false, HeadFacing::Hotspot);
}

void PlayerInteraction::TurnPlayerHeadTo(Player& player, Ref<Hotspot> target)
{
    // Reads the target directly, so callers must have checked that it is set; both test `hotspot`
    // first.
    player.SetHeadTurnTarget(target->GetTransform(), target->GetIconPosition(true), false, HeadFacing::Hotspot);
}

void PlayerInteraction::ClearPlayerHotspotHead()
{
    if (const Ref<Player> player = VaraZirizev::GetPlayer())
        player->ClearHeadTurnTarget(false, HeadFacing::Hotspot);
}

void PlayerInteraction::ContextSensitiveUse(bool cyclesModes, bool leftClickExamine)
{
    // Here the right click switches between two modes and the left click runs the current one. In
    // examine mode a hotspot without a look interaction falls back to its use interaction.
    if (cyclesModes)
    {
        const Ref<PlayerCursor> cursor = VaraZirizev::GetPlayerCursor();
        if (cursor && cursor->ContextCycleExamine() && hotspot->HasContextLook())
            ClickButton(InteractionType::Examine, -1, nullptr);
        else if (hotspot->HasContextUse())
            ClickButton(InteractionType::Use, -1, nullptr);
        return;
    }
    // Use comes before examine and examine before walking. A hotspot with just a look interaction
    // answers a left click when `leftClickExamine` is on; otherwise the player walks to its
    // marker, if it has one.
    if (hotspot->HasContextUse())
        ClickButton(InteractionType::Use, -1, nullptr);
    else if (hotspot->HasContextLook() && leftClickExamine)
        ClickButton(InteractionType::Examine, -1, nullptr);
    else if (hotspot->walkToMarker)
        ClickHotspotToWalk(hotspot->walkToMarker);
}

// Clicking a button

void PlayerInteraction::ClickButton(InteractionType interactionType, int selectedCursorID,
                                    std::shared_ptr<InvInstance> invInstance, Ref<Hotspot> clickedHotspot)
{
    // Stops the nested update that UseObject makes after a script from starting another
    // interaction out of the same input.
    if (preventInteractionsThisFrame)
        return;

    inPreInteractionCutscene = false;
    // The earlier interaction is stopped before any shared state changes, so it cannot resume
    // halfway through this click. `hotspotMovingTo` is left alone on purpose of UseObject's
    // double-click test, which compares it with the new target.
    useTask.Stop();
    // Kept for RunButton, which needs the icon again after the walk to find the cursor's unhandled
    // interaction.
    lastClickedCursorID = selectedCursorID;
    // A hotspot given by the caller becomes the active one. Without it the click acts on the
    // current `hotspot`, which is how the click roads call this.
    if (clickedHotspot)
    {
        hotspot = clickedHotspot;
        lastHotspot = clickedHotspot;
    }
    if (!hotspot)
    {
        OvixDebug::LogWarning("Cannot process Hotspot interaction, because no Hotspot was set!");
        hotspotMovingTo = {};
        return;
    }

    if (const Ref<Player> player = VaraZirizev::GetPlayer())
        player->EndPath();
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    // With cursor cycling the index must move on or start over after each use, or the next click
    // would repeat this interaction.
    if (settings && Method() == Ovix_InteractionMethod::ChooseHotspotThenInteraction &&
        settings->SelectInteractionMethod() == SelectInteractions::CyclingCursorAndClickingHotspot)
    {
        if (settings->autoCycleWhenInteract)
            SetNextInteraction();
        else
            ResetInteractionIndex();
    }
    if (settings && Method() == Ovix_InteractionMethod::ChooseInteractionThenHotspot && settings->autoCycleWhenInteract)
        if (const Ref<PlayerCursor> cursor = VaraZirizev::GetPlayerCursor())
            cursor->ResetSelectedCursor();

    // The click is consumed here, so later readers of the input do not act on it a second time.
    if (const Ref<PlayerInput> playerInput = VaraZirizev::GetPlayerInput())
    {
        playerInput->ResetMouseClick();
        playerInput->ResetClick();
    }
    button = nullptr;

    bool handled = false;
    std::shared_ptr<Button> chosen = ChooseButton(interactionType, selectedCursorID, invInstance, handled);
    // ChooseButton has already run an unhandled interaction itself, so there is no button to walk
    // for and no coroutine is started.
    if (handled)
    {
        hotspotMovingTo = {};
        return;
    }
    // A disabled button ends a use or an examine here. For an item the click goes on with no
    // button, so that RunButton can still look for the item's unhandled response.
    if (chosen && chosen->isDisabled)
    {
        chosen = nullptr;
        if (interactionType != InteractionType::Inventory)
        {
            ClearPlayerHotspotHead();
            hotspotMovingTo = {};
            return;
        }
    }
    button = chosen;

    // The button in this event may be null, as for an item that has no button on this hotspot.
    if (const Ref<EventManager> eventManager = VaraZirizev::GetEventManager())
        eventManager->Call_OnInteractHotspot(hotspot, button);
    // The count is raised as the coroutine starts and handed to it as its own number. Any later
    // start or stop raises `useRun` again, after which the two no longer agree.
    RestartTask(useTask, UseObject(hotspot, button, std::move(invInstance), ++useRun));
}

std::shared_ptr<Button> PlayerInteraction::ChooseButton(InteractionType interactionType, int selectedCursorID,
                                                        const std::shared_ptr<InvInstance>& invInstance, bool& handled)
{
    switch (interactionType)
    {
    case InteractionType::Inventory:
    {
        // No valid item cannot match a button, so the hotspot's unhandled button is the answer, or
        // null when the hotspot provides none.
        if (!InvInstance::IsValid(invInstance))
            return hotspot->provideUnhandledInvInteraction ? hotspot->unhandledInvButton : nullptr;
        const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
        const bool canGiveItems = settings && settings->CanGiveItems();
        for (const std::shared_ptr<Button>& invButton : hotspot->invButtons)
        {
            // The first enabled button for the item wins, in list order. When items can be given
            // as well as used, the mode must agree too: for item 5 selected to give, a button for
            // item 5 in use mode is skipped.
            if (invButton->isDisabled || invButton->invID != invInstance->ItemID())
                continue;
            if (canGiveItems && invButton->selectItemMode != invInstance->GetSelectItemMode())
                continue;
            return invButton;
        }
        return hotspot->provideUnhandledInvInteraction ? hotspot->unhandledInvButton : nullptr;
    }
    case InteractionType::Examine: return hotspot->lookButton;
    case InteractionType::Use: break;
    }

    // The value -1 means that no particular icon was asked for.
    if (selectedCursorID == -1)
        return hotspot->GetFirstUseButton();
    for (const std::shared_ptr<Button>& useButton : hotspot->useButtons)
        if (!useButton->isDisabled && useButton->iconID == selectedCursorID)
            return useButton;
    const Ref<CursorManager> cursors = VaraZirizev::GetCursorManager();
    // A null result without `handled` lets ClickButton go on with no button, so the click ends in
    // RunButton's case for a missing button.
    if (!cursors || !cursors->AllowUnhandledIcons())
        return nullptr;
    // The hotspot's own unhandled button comes before the cursor's general response, as it is the
    // more specific of the two and can bring its own walk.
    if (hotspot->provideUnhandledUseInteraction && !hotspot->unhandledUseButton->isDisabled)
        return hotspot->unhandledUseButton;
    // No button stands for this response, so it runs at once, without a walk. Setting `handled`
    // tells the caller that null means finished here and not unanswered.
    RunUnhandledHotspotInteraction(cursors->GetUnhandledInteraction(selectedCursorID), hotspot,
                                   cursors->passUnhandledHotspotAsParameter);
    if (const Ref<RuntimeInventory> inventory = VaraZirizev::GetRuntimeInventory())
        inventory->SetNull();
    ClearPlayerHotspotHead();
    handled = true;
    return nullptr;
}

Engine::Task PlayerInteraction::UseObject(Ref<Hotspot> useHotspot, std::shared_ptr<Button> useButton,
                                          std::shared_ptr<InvInstance> invInstance, int run)
{
    // The parameters are taken by value so that the coroutine's own frame holds them across the
    // waits; references could outlive what they refer to.
    const Ref<Player> player = VaraZirizev::GetPlayer();
    const Ovix_InteractionMethod method = Method();
    bool doRun = false;
    bool doSnap = false;

    const Ref<PlayerInput> playerInput = VaraZirizev::GetPlayerInput();
    // `hotspotMovingTo` still names the target of the walk that this click has interrupted, so a
    // match means a second click on the same hotspot. Depending on the hotspot, it makes the
    // player run or skips the walk.
    if (useHotspot == hotspotMovingTo && playerInput && playerInput->LastClickWasDouble())
    {
        if (const Ref<EventManager> eventManager = VaraZirizev::GetEventManager())
            eventManager->Call_OnDoubleClickHotspot(useHotspot);
        if ((useHotspot->oneClick || method == Ovix_InteractionMethod::ContextSensitive) &&
            method != Ovix_InteractionMethod::CustomScript)
        {
            doRun = useHotspot->doubleClickingHotspot == DoubleClickingHotspot::MakesPlayerRun;
            doSnap = useHotspot->doubleClickingHotspot == DoubleClickingHotspot::TriggersInteractionInstantly;
        }
    }
    // The player's movement lock is applied last and overrides the double click for running. It
    // does not affect `doSnap`.
    if (player && player->runningLocked == PlayerMoveLock::AlwaysRun)
        doRun = true;
    else if (player && player->runningLocked == PlayerMoveLock::AlwaysWalk)
        doRun = false;

    const bool walks = useButton && (useButton->playerAction == PlayerAction::WalkTo ||
                                     useButton->playerAction == PlayerAction::WalkToMarker);
    const bool doesSomething = useButton && useButton->playerAction != PlayerAction::DoNothing;
    if (player)
    {
        // A walk blocks play just when the button says so; otherwise the player may still click
        // elsewhere and cancel it. A turn without a walk blocks throughout, as does a walk that
        // the locked directions prevent. `hotspotMovingTo` is set just for a real walk.
        if (walks && !player->AllDirectionsLocked())
        {
            inPreInteractionCutscene = useButton->isBlocking;
            hotspotMovingTo = useHotspot;
            movingToHotspotLabel = useButton->GetFullLabel(useHotspot.Get(), invInstance, Options::GetLanguage());
        }
        else
        {
            inPreInteractionCutscene = doesSomething;
            hotspotMovingTo = {};
        }
    }
    if (!player || inPreInteractionCutscene || !doesSomething)
        useHotspot->Deselect();

    if (player && !doesSomething)
    {
        const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
        // This `method` is the movement method and hides the interaction method of the same name
        // above.
        const MovementMethod method = settings ? settings->movementMethod : MovementMethod::PointAndClick;
        if (method == MovementMethod::Direct || method == MovementMethod::FirstPerson || method == MovementMethod::Drag)
            player->charState = CharState::Decelerate;
        else
            player->StartDecelerating();
    }
    else if (player)
    {
        // The coroutine may rest here for many frames. The player and the hotspot can disappear in
        // that time, so both are tested again before use.
        co_await WalkAndTurn(player, useHotspot, useButton, doRun, doSnap);
        if (!useHotspot || !player)
        {
            // The hotspot or the player went during the walk: end as a stop does, so the game leaves Cutscene.
            if (run == useRun)
                StopInteraction();
            co_return;
        }
        // Announced while `hotspotMovingTo` still holds the target, which is cleared a few steps
        // further on.
        if (const Ref<EventManager> eventManager = VaraZirizev::GetEventManager())
            eventManager->Call_OnHotspotReach(hotspotMovingTo, useButton);
    }
    if (player)
        player->EndPath({}, !doesSomething);
    hotspotMovingTo = {};

    // Selection, blocking state, menus and head are all reset before the button runs. The script
    // therefore starts from a settled state, and whatever it sets itself is not undone here.
    useHotspot->Deselect();
    inPreInteractionCutscene = false;
    if (const Ref<PlayerMenus> playerMenus = VaraZirizev::GetPlayerMenus())
        playerMenus->SetInteractionMenus(false, {}, nullptr);
    ClearPlayerHotspotHead();

    RunButton(useHotspot, useButton, invInstance);

    // The script may have clicked again or stopped us: what is set now belongs to whoever did that.
    if (run != useRun)
        co_return;
    button = nullptr;
    // Refreshes the hotspot at once, since the script may have changed what is under the pointer.
    // The flag makes ClickButton refuse during this call, so the finished click cannot start a
    // second interaction.
    if (InGameplay())
    {
        preventInteractionsThisFrame = true;
        UpdateInteraction();
    }
}

Engine::Task PlayerInteraction::WalkAndTurn(Ref<Player> player, Ref<Hotspot> useHotspot,
                                            std::shared_ptr<Button> useButton, bool doRun, bool doSnap)
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    const bool screenSpace = SceneSettings::ActInScreenSpace();
    // On a 3D ground plane the height is dropped so that the player does not tilt: (3, 2, 4)
    // becomes (3, 0, 4). In screen space y is part of the direction and is kept.
    const auto flatten = [screenSpace](Vector3 direction) {
        if (!screenSpace)
            direction.y = 0;
        return direction;
    };
    const auto playerPosition = [&player] { return player->GetTransform()->Position(); };
    if (player->AllDirectionsLocked())
        co_return;

    const Vector3 lookAt =
        useHotspot->centrePoint ? useHotspot->centrePoint->Position() : useHotspot->GetTransform()->Position();
    // The player begins to turn towards the hotspot before the action is chosen, so TurnToFace has
    // nothing left to do but wait.
    player->SetLookDirection(flatten(lookAt - playerPosition()), false);

    switch (useButton->playerAction)
    {
    case PlayerAction::TurnToFace:
        // The player is tested on each pass because the reference may become empty during the
        // wait.
        while (player && player->IsTurning())
            co_await Engine::NextFixedStep();
        co_return;
    case PlayerAction::WalkToMarker:
    {
        const Ref<Marker> marker = useHotspot->walkToMarker;
        // Without a marker there is nowhere to walk to, so the coroutine ends and UseObject runs
        // the button from where the player stands.
        if (!marker)
            co_return;
        const Vector3 target = marker->GetTransform()->Position();
        const float threshold = settings ? settings->GetDestinationThreshold(0.1f) : 0.1f;
        // Within the threshold the player counts as having arrived and no path is made, which
        // avoids a tiny corrective step. Without settings the threshold is 0.1.
        if (glm::distance(playerPosition(), target) > threshold && VaraZirizev::GetNavigationManager())
        {
            // The path is worked out even for a snap, because its last point is where the player
            // is to be placed. The path itself is ended later, by EndPath here or in UseObject.
            const Vector3 destination = FollowPathTo(player, useHotspot, target, doRun);
            if (doSnap)
                player->Teleport(destination);
            else
                while (player && player->GetPath())
                    co_await Engine::NextFixedStep();
        }
        // Each of these may have changed during the walk, so the marker is tested again before its
        // direction is read.
        if (!player || !useButton->faceAfter || !marker)
            co_return;
        // What is left of the path is ended first, so that movement does not turn the player away
        // from the marker's direction.
        player->EndPath();
        player->SetLookDirection(flatten(marker->GetTransform()->Forward()), doSnap);
        while (player && player->IsTurning())
            co_await Engine::NextFrame();
        co_return;
    }
    case PlayerAction::WalkTo:
    {
        const Vector3 target = useHotspot->walkToMarker ? useHotspot->walkToMarker->GetTransform()->Position()
                                                        : useHotspot->GetTransform()->Position();
        // Without a set proximity, a player 1.5 units away stays put and one 5 units away sets
        // off. With a set proximity of 3, walking starts beyond 3 units.
        const float stoppingDistance = useButton->setProximity ? useButton->proximity : walkToReach;
        if (glm::distance(playerPosition(), target) > stoppingDistance)
        {
            // Starts as the player's own position. Without a navigation manager the distance to it
            // is 0, and the wait below ends at once.
            Vector3 destination = playerPosition();
            if (VaraZirizev::GetNavigationManager())
                destination = FollowPathTo(player, useHotspot, target, doRun);
            if (useButton->setProximity)
            {
                // Raised to at least 1 and stored in the button, so a proximity of 0.4 becomes 1
                // for later clicks as well. A larger one is unchanged.
                useButton->proximity = std::max(useButton->proximity, 1.0f);
                // Takes the player's height so that a difference in level between the two does not
                // count towards the distance left.
                destination.y = playerPosition().y;
                // Ends on arrival within the proximity, when the path is gone, or when either
                // object is. A snap skips the wait; this action does not teleport the player.
                while (!doSnap && player && useHotspot && player->GetPath() &&
                       glm::distance(playerPosition(), destination) > useButton->proximity)
                    co_await Engine::NextFixedStep();
            }
            else if (!doSnap)
                co_await Engine::Seconds(walkToWithoutProximityWait);
        }
        // The hotspot is read below for its icon, so it must have outlasted the wait along with
        // the player.
        if (!player || !useHotspot || !useButton->faceAfter)
            co_return;
        // The path may still be running, since the wait can end before its last point. It must
        // stop before the player turns, or the walk would go on setting the direction.
        player->EndPath();
        const Vector3 icon = useHotspot->GetIconPosition();
        player->SetLookDirection(flatten(icon - playerPosition()), doSnap);
        while (player && player->IsTurning())
            co_await Engine::NextFrame();
        co_return;
    }
    case PlayerAction::DoNothing: co_return;
    }
}

Vector3 PlayerInteraction::FollowPathTo(Ref<Player> player, Ref<Hotspot> useHotspot, Vector3 target, bool doRun)
{
    // In screen space the target is first mapped onto the navigation mesh, so that the path is
    // sought to a point on it.
    if (SceneSettings::ActInScreenSpace())
        target = AdvGame::GetScreenNavMesh(target);
    std::vector<Vector3> points;
    const Ref<NavigationManager> navigation = VaraZirizev::GetNavigationManager();
    if (navigation && navigation->navigationEngine)
        points = navigation->navigationEngine->GetPointsArray(player->GetTransform()->Position(), target, player);
    // No points means that there is no engine or no route. The player then heads straight for the
    // target, and the caller gets the target itself as the destination.
    if (points.empty())
    {
        OvixDebug::LogWarning("Cannot calculate path to Hotspot " + useHotspot->GetGameObject()->Name() +
                                  "'s marker.  Moving without pathfinding!",
                              useHotspot->GetGameObject());
        player->MoveToPoint(target, doRun);
        return target;
    }
    player->MoveAlongPoints(points, doRun, true);
    if (player->retroPathfinding)
        player->PathUpdate();
    // The end of the path and not `target`: the two may differ, and callers measure the remaining
    // distance or teleport by this point.
    return points.back();
}

void PlayerInteraction::RunButton(Ref<Hotspot> useHotspot, std::shared_ptr<Button> useButton,
                                  std::shared_ptr<InvInstance> invInstance)
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    const Ref<RuntimeInventory> inventory = VaraZirizev::GetRuntimeInventory();
    const bool dragDrop = settings && settings->InventoryDragDrop();
    // No button means that nothing on the hotspot answers the click. An item gets its unhandled
    // response first; just when there is none does the selection follow the drag-and-drop and
    // left-click settings.
    if (!useButton)
    {
        if (RunUnhandledItem(useHotspot, invInstance))
            return;
        if (inventory && (dragDrop || (settings && settings->CanSelectItems(false) && settings->inventoryDisableLeft)))
            inventory->SetNull();
        return;
    }
    // The selection is cleared before the button runs, so an item that the script selects is not
    // taken away again by this step. `invInstance` still holds the item used.
    if (inventory && (dragDrop || (settings && settings->inventoryDisableDefined)))
        inventory->SetNull();
    if (useHotspot->RunButton(useButton, invInstance))
        return;
    if (useHotspot->interactionSource == InteractionSource::CustomScript)
        return;
    // Reached when the hotspot reports that it ran nothing. For its unhandled use button, the
    // cursor's general response steps in, chosen by the icon that ClickButton noted, since the
    // button itself does not record which icon was clicked.
    if (const Ref<CursorManager> cursors = VaraZirizev::GetCursorManager();
        cursors && useButton && useButton == useHotspot->unhandledUseButton && cursors->AllowUnhandledIcons())
        RunUnhandledHotspotInteraction(cursors->GetUnhandledInteraction(lastClickedCursorID), useHotspot,
                                       cursors->passUnhandledHotspotAsParameter);
}

bool PlayerInteraction::RunUnhandledItem(Ref<Hotspot> useHotspot, const std::shared_ptr<InvInstance>& invInstance)
{
    if (!InvInstance::IsValid(invInstance))
        return false;
    const Ref<InventoryManager> definitions = VaraZirizev::GetInventoryManager();
    const bool passHotspot = definitions && definitions->passUnhandledHotspotAsParameter;
    // The item's own list comes first. Failing that, the general list is chosen by how the item
    // was selected: one list for giving, another for using on a hotspot.
    Ref<ActionListAsset> fallback = invInstance->GetInvItem()->unhandledActionList;
    if (!fallback && definitions)
        fallback = invInstance->GetSelectItemMode() == SelectItemMode::Give ? definitions->unhandledGive
                                                                            : definitions->unhandledHotspot;
    // False tells RunButton that nothing ran, so it still applies its own rules for the selection.
    if (!fallback)
        return false;
    RunUnhandledHotspotInteraction(fallback, useHotspot, passHotspot);
    return true;
}

void PlayerInteraction::RunUnhandledHotspotInteraction(Ref<ActionListAsset> asset, Ref<Hotspot> unhandledHotspot,
                                                       bool passHotspot)
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    // Applied before the test for a list, so the item is deselected even when there is no response
    // to run.
    if (settings && settings->inventoryDisableUnhandled)
        if (const Ref<RuntimeInventory> inventory = VaraZirizev::GetRuntimeInventory())
            inventory->SetNull();
    if (!asset)
        return;
    if (passHotspot && unhandledHotspot)
        AdvGame::RunActionListAsset(asset, unhandledHotspot->GetGameObject());
    else
        AdvGame::RunActionListAsset(asset, -1, 0);
}

// Scripts' entry points

void PlayerInteraction::UseHotspot(Ref<Hotspot> useHotspot, int iconID)
{
    // An empty hotspot falls back to the active one, and an icon ID of -1 asks for the first use
    // button, both by ClickButton's rules.
    ClickButton(InteractionType::Use, iconID, nullptr, useHotspot);
}

void PlayerInteraction::ExamineHotspot(Ref<Hotspot> examineHotspot)
{
    ClickButton(InteractionType::Examine, -1, nullptr, examineHotspot);
}

void PlayerInteraction::UseInventoryOnHotspot(Ref<Hotspot> useHotspot, std::shared_ptr<InvInstance> invInstance,
                                              bool requireCarry)
{
    if (!InvInstance::IsValid(invInstance))
        return;
    // The carry test applies to the CustomScript method alone. With the other methods
    // `requireCarry` has no effect.
    if (Method() == Ovix_InteractionMethod::CustomScript && requireCarry)
    {
        const Ref<RuntimeInventory> inventory = VaraZirizev::GetRuntimeInventory();
        if (!inventory || !inventory->IsCarryingItem(invInstance->ItemID()))
        {
            OvixDebug::LogWarning("Cannot use item " +
                                  (invInstance->GetInvItem() ? invInstance->GetInvItem()->label : "") +
                                  " as the player is not carrying it.");
            return;
        }
    }
    ClickButton(InteractionType::Inventory, -1, std::move(invInstance), useHotspot);
}

void PlayerInteraction::ClickHotspotToInteract(Ref<Hotspot> clickHotspot)
{
    if (!clickHotspot)
        return;
    // The cycle runs over use buttons and inventory combinations. An ID of -1 means that the index
    // stands on a use button; any other ID is an item, for which an instance is created for this
    // click. ClickButton gets no hotspot here and acts on the active one, which is what both
    // callers in this class pass.
    if (clickHotspot->GetActiveInvButtonID() == -1)
    {
        ClickButton(InteractionType::Use, GetActiveUseButtonIconID(), nullptr);
        return;
    }
    ClickButton(InteractionType::Inventory, -1, InvInstance::Create(clickHotspot->GetActiveInvButtonID()));
}

void PlayerInteraction::ClickInteractionIcon(std::shared_ptr<Menu> menu, int iconID)
{
    switch (Method())
    {
    case Ovix_InteractionMethod::ContextSensitive:
        OvixDebug::LogWarning("This element is not compatible with the Context-Sensitive interaction method.");
        return;
    case Ovix_InteractionMethod::ChooseHotspotThenInteraction:
    {
        const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
        if (!menu || !settings)
            return;
        // While cycling, a click on the hotspot chooses; only an engine-UI menu that takes no clicks passes icons on.
        const SelectInteractions selection = settings->SelectInteractionMethod();
        if (selection == SelectInteractions::CyclingCursorAndClickingHotspot ||
            (selection == SelectInteractions::CyclingMenuAndClickingHotspot &&
             !(menu->IsEngineUI() && menu->ignoreMouseClicks)))
            return;
        // The menu is turned off before the choice runs, so a script that opens a menu does not
        // have it closed by this call.
        menu->TurnOff();
        if (InvInstance::IsValid(menu->TargetInvInstance()))
            menu->TargetInvInstance()->Use(iconID);
        else if (menu->TargetHotspot())
            ClickButton(InteractionType::Use, iconID, nullptr, menu->TargetHotspot());
        return;
    }
    case Ovix_InteractionMethod::ChooseInteractionThenHotspot:
        // Choosing an icon just changes the cursor here. The interaction follows when a hotspot is
        // clicked, in HandleInteraction.
        if (const Ref<PlayerCursor> cursor = VaraZirizev::GetPlayerCursor())
            cursor->SetCursorFromID(iconID);
        return;
    case Ovix_InteractionMethod::CustomScript: return;
    }
}

void PlayerInteraction::ClickHotspotToWalk(Ref<Marker> marker)
{
    // Cancels a pending interaction just as StopInteraction does, including the count, before the
    // new walk. This happens even if there turns out to be no player or marker.
    button = nullptr;
    inPreInteractionCutscene = false;
    useTask.Stop();
    ++useRun;
    hotspotMovingTo = {};
    if (const Ref<PlayerInput> playerInput = VaraZirizev::GetPlayerInput())
    {
        playerInput->ResetMouseClick();
        playerInput->ResetClick();
    }
    const Ref<Player> player = VaraZirizev::GetPlayer();
    if (!player || !marker)
        return;
    player->ClearHeadTurnTarget(false, HeadFacing::Hotspot);
    player->MoveToPoint(marker->GetTransform()->Position(), false, true);
}

void PlayerInteraction::SetActiveHotspot(Ref<Hotspot> newHotspot)
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    // The warning does not stop the assignment. With other detection settings the hotspot holds
    // until detection next replaces it; with CustomScript, CheckForHotspots keeps returning
    // `manualHotspot`.
    if (!settings || settings->hotspotDetection != HotspotDetection::CustomScript)
        OvixDebug::LogWarning("The 'Hotspot detection method' setting must be set to 'Custom Script' in order for "
                              "Hotspots to be set active manually.");
    manualHotspot = newHotspot;
    hotspot = newHotspot;
}

void PlayerInteraction::DeselectHotspot(bool isInstant)
{
    // `lastHotspot` is left alone, so the last hotspot can still be asked for after the active one
    // is gone.
    if (hotspot)
    {
        if (isInstant)
            hotspot->DeselectInstant();
        else
            hotspot->Deselect();
    }
    hotspot = {};
}

void PlayerInteraction::StopMovingToHotspot()
{
    if (const Ref<Player> player = VaraZirizev::GetPlayer())
    {
        player->ClearHeadTurnTarget(false, HeadFacing::Hotspot);
        player->EndPath();
    }
    // Has to come before StopInteraction, which clears `hotspotMovingTo`; listeners would
    // otherwise not learn which hotspot was given up. The argument is empty when no walk was under
    // way, as at the start of a scene.
    if (const Ref<EventManager> eventManager = VaraZirizev::GetEventManager())
        eventManager->Call_OnHotspotStopMovingTo(hotspotMovingTo);
    StopInteraction();
}

void PlayerInteraction::StopInteraction()
{
    button = nullptr;
    inPreInteractionCutscene = false;
    // A task stopped from inside its own script runs on to its next wait; the count tells it not to touch our state.
    useTask.Stop();
    ++useRun;
    hotspotMovingTo = {};
}

// The interaction index

void PlayerInteraction::OffsetInteraction(bool goForward)
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    const Ref<RuntimeInventory> inventory = VaraZirizev::GetRuntimeInventory();
    if (!settings)
        return;
    // A hovered item takes precedence over the hotspot below, as it lies on top in a menu.
    const std::shared_ptr<InvInstance> hovered =
        inventory && InvInstance::IsValid(inventory->HoverInstance()) ? inventory->HoverInstance() : nullptr;
    const bool itemSelected = inventory && InvInstance::IsValid(inventory->SelectedInstance());
    // The combination that an index designates selects its item, or clears the selection.
    const auto selectDesignated = [&](int itemID) {
        if (!inventory)
            return;
        if (itemID < 0)
            inventory->SetNull();
        else if (settings->cycleInventoryCursors)
            inventory->SelectItemByID(itemID, SelectItemMode::Use);
    };

    // With cursor cycling the index also drives the item selection: stepping onto a combination
    // selects its item, and stepping off it clears the selection.
    if (settings->SelectInteractionMethod() == SelectInteractions::CyclingCursorAndClickingHotspot)
    {
        // An item carried over empty space is not part of any cycle, so stepping leaves it
        // selected.
        if (itemSelected && !hovered && !hotspot)
            return;
        if (!hovered)
        {
            if (!hotspot)
                return;
            // The combinations follow the use buttons in one shared index. With two use buttons,
            // indices 0 and 1 are icons and those from 2 on are inventory combinations, of which
            // `m` gives the number.
            const int m = hotspot->GetMatchingInvInteractionData(false).NumMatchingInteractions();
            interactionIndex = goForward ? hotspot->GetNextInteraction(interactionIndex, m)
                                         : hotspot->GetPreviousInteraction(interactionIndex, m);
            selectDesignated(hotspot->GetActiveInvButtonID());
            // Stored with the hotspot, so each one has its own place in the cycle apart from the
            // shared index.
            hotspot->lastInteractionIndex = interactionIndex;
            return;
        }
        // With single inventory interactions an item has no list to cycle through, so the index
        // stays.
        if (settings->GetInventoryInteractions() == InventoryInteractions::Single)
            return;
        interactionIndex = goForward ? hovered->GetNextInteraction(interactionIndex)
                                     : hovered->GetPreviousInteraction(interactionIndex);
        selectDesignated(hovered->GetActiveInvButtonID());
        hovered->SetLastInteractionIndex(interactionIndex);
        return;
    }

    // From here on the index belongs to a menu. Stepping moves it and leaves the inventory
    // selection and the stored places alone.
    if (hovered)
    {
        interactionIndex = goForward ? hovered->GetNextInteraction(interactionIndex)
                                     : hovered->GetPreviousInteraction(interactionIndex);
        return;
    }
    if (!hotspot)
        return;
    // When items are not cycled, `m` is 0 and stepping stays among the use buttons.
    const int m =
        settings->cycleInventoryCursors ? hotspot->GetMatchingInvInteractionData(false).NumMatchingInteractions() : 0;
    interactionIndex = goForward ? hotspot->GetNextInteraction(interactionIndex, m)
                                 : hotspot->GetPreviousInteraction(interactionIndex, m);
}

void PlayerInteraction::ResetInteractionIndex()
{
    // A hotspot starts at its first enabled interaction and a hovered item at 0. The value -1
    // means that there is nothing to cycle, and GetActiveUseButtonIconID takes it as not yet set.
    if (hotspot)
        interactionIndex = hotspot->FindFirstEnabledInteraction();
    else if (const Ref<RuntimeInventory> inventory = VaraZirizev::GetRuntimeInventory();
             inventory && InvInstance::IsValid(inventory->HoverInstance()))
        interactionIndex = 0;
    else
        interactionIndex = -1;
}

void PlayerInteraction::PreAutoCycle()
{
    // Keeps the side effects of the step but not the index. With cursor cycling from index 1 to 2,
    // the hotspot stores 2 and any item selection follows, while `interactionIndex` goes back to
    // 1.
    const int index = interactionIndex;
    OffsetInteraction(true);
    interactionIndex = index;
}

int PlayerInteraction::GetActiveUseButtonIconID()
{
    // Answers -1 when no icon is designated, which ClickButton reads as a request for the first
    // use button. The call may also change the index, when it is unset or stands on a disabled
    // button.
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (!settings)
        return -1;
    const SelectInteractions selection = settings->SelectInteractionMethod();
    if (selection == SelectInteractions::ClickingMenu)
        return -1;
    const Ref<RuntimeInventory> inventory = VaraZirizev::GetRuntimeInventory();
    const std::shared_ptr<InvInstance> hovered =
        inventory && InvInstance::IsValid(inventory->HoverInstance()) ? inventory->HoverInstance() : nullptr;
    if (hovered && selection == SelectInteractions::CyclingCursorAndClickingHotspot &&
        settings->GetInventoryInteractions() == InventoryInteractions::Multiple)
    {
        const std::vector<InvInteraction>& interactions = hovered->GetInvItem()->interactions;
        if (interactions.empty())
            return -1;
        // An unset index is put at the first interaction and kept there, so the icon shown and the
        // next step start from the same place.
        if (interactionIndex == -1)
            interactionIndex = 0;
        // The index may still come from a hotspot with more entries than this item has, so it is
        // checked against the list before use.
        if (interactionIndex < 0 || interactionIndex >= static_cast<int>(interactions.size()))
            return -1;
        return interactions[interactionIndex].icon.id;
    }
    if (hovered && selection == SelectInteractions::CyclingMenuAndClickingHotspot && interactionIndex == -1)
        return -1;
    if (!hotspot)
        return -1;
    const int numUse = static_cast<int>(hotspot->useButtons.size());
    if (interactionIndex < 0)
    {
        // The first call answers an icon ID too, as later calls do.
        if (selection == SelectInteractions::CyclingMenuAndClickingHotspot)
            interactionIndex = hotspot->GetFirstUseButton() ? 0 : -1;
        else
            interactionIndex = hotspot->FindFirstEnabledInteraction();
        // The first enabled interaction may be an inventory combination, whose index lies past the
        // use buttons; it has no icon ID, and reading the list there would run over its end.
        if (!hotspot->GetFirstUseButton() || interactionIndex < 0 || interactionIndex >= numUse)
            return -1;
        return hotspot->useButtons[interactionIndex]->iconID;
    }
    // An index past the use buttons stands for an inventory combination. With two buttons, index 2
    // is the first such one.
    if (interactionIndex >= numUse)
        return -1;
    const std::shared_ptr<Button>& useButton = hotspot->useButtons[interactionIndex];
    // The button was disabled after the index settled on it. This call answers -1 and moves the
    // index, so the next call can give an enabled icon.
    if (useButton->isDisabled)
    {
        ResetInteractionIndex();
        return -1;
    }
    return useButton->iconID;
}

// Queries

Ref<Hotspot> PlayerInteraction::GetLastOrActiveHotspot()
{
    // SetActiveHotspot sets the active hotspot without noting it as the last one, so the last one
    // is brought up to date here.
    if (hotspot)
        lastHotspot = hotspot;
    return lastHotspot;
}

void PlayerInteraction::UpdateInteractionLabel()
{
    interactionLabel = GetInteractionLabel(Options::GetLanguage());
}

std::string PlayerInteraction::GetInteractionLabel(int language) const
{
    const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler();
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (!stateHandler || !settings)
        return {};
    const GameState state = stateHandler->GetGameState();
    // No label is shown during a cutscene. In a conversation there is one just when a setting lets
    // inventory or gameplay go on meanwhile.
    if (state == GameState::Cutscene)
        return {};
    if (state == GameState::DialogOptions && !settings->allowInventoryInteractionsDuringConversations &&
        !settings->allowGameplayDuringConversations)
        return {};
    // The order gives the priority: the hotspot's full label, then the selected item, then the
    // cursor's icon, then the walk prefix.
    if (hotspot)
        return hotspot->GetFullLabel(language, -1);

    if (const Ref<RuntimeInventory> inventory = VaraZirizev::GetRuntimeInventory();
        inventory && InvInstance::IsValid(inventory->SelectedInstance()))
    {
        const std::shared_ptr<InvInstance> labelled = inventory->SelectedInstanceForLabels();
        const Ref<CursorManager> cursorManager = VaraZirizev::GetCursorManager();
        // A selected item blocks the labels further down even if it gives none itself, so "walk
        // to" does not appear while an item is held.
        if (!labelled || (cursorManager && cursorManager->onlyShowInventoryLabelOverHotspots))
            return {};
        return labelled->GetHotspotPrefixLabel(language, true);
    }
    const Ref<CursorManager> cursors = VaraZirizev::GetCursorManager();
    const Ref<PlayerCursor> cursor = VaraZirizev::GetPlayerCursor();
    const int iconID = cursor ? cursor->GetSelectedCursorID() : -1;
    if (cursors && iconID >= 0 && settings->interactionMethod == Ovix_InteractionMethod::ChooseInteractionThenHotspot &&
        !cursors->onlyShowCursorLabelOverHotspots)
        return cursors->GetLabelFromID(iconID, language);
    // An icon is chosen but its label is not wanted here. The empty result keeps the walk prefix
    // from standing in for it.
    if (iconID >= 0)
        return {};
    if (cursors && cursors->addWalkPrefix)
        return cursors->walkPrefix.GetLabel(language);
    return {};
}

Vector2 PlayerInteraction::GetHotspotScreenCentre() const
{
    return ScreenCentre(hotspot);
}

Vector2 PlayerInteraction::GetLastHotspotScreenCentre() const
{
    return ScreenCentre(lastHotspot);
}

bool PlayerInteraction::DoesHotspotHaveInventoryInteraction() const
{
    const Ref<RuntimeInventory> inventory = VaraZirizev::GetRuntimeInventory();
    const std::shared_ptr<InvInstance> selected = inventory ? inventory->SelectedInstance() : nullptr;
    if (!hotspot || !InvInstance::IsValid(selected))
        return false;
    // Compares item IDs and skips disabled buttons. Whether the item was selected to use or to
    // give does not enter into it, unlike in ChooseButton.
    return std::any_of(hotspot->invButtons.begin(), hotspot->invButtons.end(), [&](const std::shared_ptr<Button>& b) {
        return b && !b->isDisabled && b->invID == selected->ItemID();
    });
}

void PlayerInteraction::UpdateInventory()
{
    // Deals with an item dropped on nothing. With a hotspot active or a button pending, the drop
    // belongs to that interaction, which clears the selection by its own rules.
    if (hotspot || button || !IsDroppingInventory())
        return;
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    // Without drag and drop, a click on the engine's UI is meant for the UI and leaves the item
    // selected.
    if (settings && !settings->InventoryDragDrop() && MenuSystem::IsPointerOverEngineUI(false))
        return;
    if (const Ref<RuntimeInventory> inventory = VaraZirizev::GetRuntimeInventory())
        inventory->SetNull();
}

bool PlayerInteraction::IsMouseOverHotspot()
{
    const Ref<PlayerInteraction> self = VaraZirizev::GetPlayerInteraction();
    if (!self)
        return false;
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    const Ref<PlayerCursor> cursor = VaraZirizev::GetPlayerCursor();
    // With this method a hotspot means nothing until an interaction is chosen, so with no cursor
    // selected the answer is no.
    if (settings && settings->interactionMethod == Ovix_InteractionMethod::ChooseInteractionThenHotspot &&
        (!cursor || cursor->GetSelectedCursor() == -1))
        return false;
    // Asks what lies under the pointer and nothing more: the boundary and selected-item rules of
    // CheckHotspotValid are not applied. Draggable objects count as well.
    if (HotspotUnderPointer(self->hotspotLayerMask))
        return true;
    return IsDraggableUnderPointer(self->hotspotLayerMask);
}

bool PlayerInteraction::IsDraggableUnderPointer(LayerMask mask)
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    const Ref<PlayerInput> playerInput = VaraZirizev::GetPlayerInput();
    const Ref<Engine::Camera> camera = VaraZirizev::CameraMain();
    // The ray below is a 3D one, so a 2D view answers no from the start.
    if (!settings || !playerInput || !camera || SceneSettings::GetCameraPerspective() == CameraPerspective::TwoD)
        return false;
    const Vector2 pointer = playerInput->GetMousePosition();
    Engine::RaycastHit hit;
    // The hit is read just after a successful cast, as the order of the tests ensures. The length
    // is the one set for moveables and not the one for hotspots.
    return Engine::Physics::Raycast(camera->ScreenPointToRay({pointer.x, pointer.y, 0}), hit,
                                    settings->moveableRaycastLength, mask) &&
           hit.collider && hit.collider->GetComponent<DragBase>();
}

bool PlayerInteraction::IsDroppingInventory()
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    const Ref<RuntimeInventory> inventory = VaraZirizev::GetRuntimeInventory();
    const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler();
    const Ref<PlayerInput> playerInput = VaraZirizev::GetPlayerInput();
    // Nothing can be dropped unless a valid item is selected and the settings let items be
    // selected at all.
    if (!settings || !inventory || !playerInput || !settings->CanSelectItems(false) ||
        !InvInstance::IsValid(inventory->SelectedInstance()))
        return false;
    // During cutscenes and conversations the item stays selected, whatever the mouse does.
    if (stateHandler && (stateHandler->GetGameState() == GameState::Cutscene ||
                         stateHandler->GetGameState() == GameState::DialogOptions))
        return false;

    const MouseState mouseState = playerInput->GetMouseState();
    const DragState dragState = playerInput->GetDragState();
    // With drag and drop, the drop is the button being up again: the mouse is Normal while the
    // drag state still says Inventory, or no drag is under way and clicks are accepted.
    if (settings->inventoryDragDrop && mouseState == MouseState::Normal &&
        (dragState == DragState::Inventory || (playerInput->CanClick() && dragState == DragState::None)))
        return true;
    if (mouseState == MouseState::SingleClick && settings->inventoryDisableLeft)
        return true;
    // A right click drops the item in two cases: when it is set to deselect and items have a
    // single interaction, or when items take part in the cursor cycle of
    // ChooseInteractionThenHotspot.
    if (mouseState == MouseState::RightClick)
    {
        if (settings->GetRightClickInventory() == RightClickInventory::DeselectsItem &&
            settings->GetInventoryInteractions() == InventoryInteractions::Single)
            return true;
        if (settings->interactionMethod == Ovix_InteractionMethod::ChooseInteractionThenHotspot &&
            settings->cycleInventoryCursors)
            return true;
    }
    return false;
}

bool PlayerInteraction::CanDoDoubleTap()
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    // While an item is dragged, the release is what counts, so the two-tap rule must not hold it
    // back.
    if (PlayerInput::IsDraggingInventory())
        return false;
    return settings && settings->IsTouchScreen() && settings->doubleTapHotspots;
}

bool PlayerInteraction::IsInvokingDefaultInteraction()
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    // The key exists for ChooseInteractionThenHotspot alone, where it spares the player from
    // choosing a cursor first.
    if (!settings || settings->interactionMethod != Ovix_InteractionMethod::ChooseInteractionThenHotspot ||
        !settings->allowDefaultinteractions)
        return false;
    const Ref<PlayerInput> playerInput = VaraZirizev::GetPlayerInput();
    return playerInput && playerInput->InputGetButtonDown("DefaultInteraction");
}

void PlayerInteraction::HandleRightClickWithItem()
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    const Ref<PlayerInput> playerInput = VaraZirizev::GetPlayerInput();
    const Ref<RuntimeInventory> inventory = VaraZirizev::GetRuntimeInventory();
    if (!settings || !playerInput || !inventory || Method() == Ovix_InteractionMethod::CustomScript ||
        playerInput->GetMouseState() != MouseState::RightClick || !InvInstance::IsValid(inventory->SelectedInstance()))
        return;
    if (const Ref<PlayerMenus> menus = VaraZirizev::GetPlayerMenus(); menus && menus->IsMouseOverMenu())
        return;
    // Where items take part in the cursor cycle, the right click steps through that cycle, so it
    // must be neither used up nor taken as an examine here.
    const bool itemsAreCursors =
        settings->cycleInventoryCursors &&
        (settings->SelectInteractionMethod() == SelectInteractions::CyclingCursorAndClickingHotspot ||
         settings->interactionMethod == Ovix_InteractionMethod::ChooseInteractionThenHotspot);
    if (itemsAreCursors)
        return;
    switch (settings->GetRightClickInventory())
    {
    case RightClickInventory::ExaminesItem:
    {
        inventory->SelectedInstance()->Examine();
        const Ref<CursorManager> cursors = VaraZirizev::GetCursorManager();
        // The click is consumed after the examine, unless the right click also switches cursor
        // modes and is still needed for that.
        if (!cursors || cursors->lookUseCursorAction != LookUseCursorAction::RightClickCyclesModes)
            playerInput->ResetMouseClick();
        break;
    }
    case RightClickInventory::DeselectsItem:
        // Consumed together with the deselection. Otherwise the click roads, which run later in
        // the same update, would find a right click with no item selected and examine the hotspot
        // under the pointer.
        playerInput->ResetMouseClick();
        inventory->SetNull();
        break;
    case RightClickInventory::DoesNothing: break;
    }
}

bool PlayerInteraction::EngineUIBlocksClick() const
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    // Applies to MouseOver detection alone, since the other modes do not depend on the pointer
    // being free of UI in the same way.
    if (!settings || !settings->engineUIClicksAlwaysBlocks || settings->hotspotDetection != HotspotDetection::MouseOver)
        return false;
    return MenuSystem::IsPointerOverEngineUI(settings->IsTouchScreen());
}

void PlayerInteraction::Describe(TypeBuilder<PlayerInteraction>& type)
{
    // The strings name the fields to the type system and have to stay matched to the right
    // members. The pending `button` and the `useRun` count are not listed, as they belong to a
    // running interaction.
    type.Field("inPreInteractionCutscene", &PlayerInteraction::inPreInteractionCutscene)
        .Field("interactionLabel", &PlayerInteraction::interactionLabel)
        .Field("hotspotMovingTo", &PlayerInteraction::hotspotMovingTo)
        .Field("hotspot", &PlayerInteraction::hotspot)
        .Field("lastHotspot", &PlayerInteraction::lastHotspot)
        .Field("interactionIndex", &PlayerInteraction::interactionIndex)
        .Field("manualHotspot", &PlayerInteraction::manualHotspot)
        .Field("movingToHotspotLabel", &PlayerInteraction::movingToHotspotLabel)
        .Field("preventInteractionsThisFrame", &PlayerInteraction::preventInteractionsThisFrame)
        .Field("lastClickedCursorID", &PlayerInteraction::lastClickedCursorID)
        .Field("hotspotLayerMask", &PlayerInteraction::hotspotLayerMask);
}
ENGINE_REGISTER(PlayerInteraction);

} // namespace Ovix
