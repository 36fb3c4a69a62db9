// The menus' frame: input, the appear rules, the elements' slots, clicks, navigation and drawing.

#include "engine/gui/Gui.h"
#include "engine/input/KeyEvent.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/OnScreenKeyboard.h"
#include "framework/actionlists/ActionListManager.h"
#include "framework/audio/Sound.h"
#include "framework/camera/MainCamera.h"
#include "framework/characters/Char.h"
#include "framework/characters/Player.h"
#include "framework/core/EventManager.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/SceneSettings.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/DetectHotspots.h"
#include "framework/gameplay/Hotspot.h"
#include "framework/gameplay/InvInstance.h"
#include "framework/gameplay/MatchingInvInteractionData.h"
#include "framework/gameplay/PlayerInteraction.h"
#include "framework/gameplay/RuntimeDocuments.h"
#include "framework/gameplay/RuntimeInventory.h"
#include "framework/interface/Dialog.h"
#include "framework/interface/InputMap.h"
#include "framework/interface/Menu.h"
#include "framework/interface/MenuElement.h"
#include "framework/interface/MenuManager.h"
#include "framework/interface/OvixScreen.h"
#include "framework/interface/PlayerCursor.h"
#include "framework/interface/PlayerInput.h"
#include "framework/interface/PlayerMenus.h"
#include "framework/interface/menus/MenuCrafting.h"
#include "framework/interface/menus/MenuDrag.h"
#include "framework/interface/menus/MenuInput.h"
#include "framework/interface/menus/MenuInventoryBox.h"
#include "framework/save/Options.h"
#include "framework/save/SceneChanger.h"

namespace Ovix
{

namespace
{

using MenuList = std::vector<std::shared_ptr<Menu>>;

bool IsInGameplay(GameState state)
{
    return Menu::IsInGameplay(state);
}

// False when there is no action list manager, so menus that wait on this test then behave as if
// nothing blocks gameplay.
bool IsGameplayBlocked()
{
    const Ref<ActionListManager> actionListManager = VaraZirizev::GetActionListManager();
    return actionListManager && actionListManager->IsGameplayBlocked();
}

// Null both when nothing is under the pointer and when there is no player interaction, so callers
// need a single null test.
Ref<Hotspot> HotspotUnderPointer()
{
    const Ref<PlayerInteraction> playerInteraction = VaraZirizev::GetPlayerInteraction();
    return playerInteraction ? playerInteraction->GetActiveHotspot() : Ref<Hotspot>{};
}

// The pointer in GUI pixels with y running down. Engine-UI placement flips it with the screen
// height before use.
Vector2 InvertedPointer()
{
    const Ref<PlayerInput> playerInput = VaraZirizev::GetPlayerInput();
    return playerInput ? playerInput->GetInvertedMouse() : Vector2{};
}

// True implies that the runtime inventory exists; ApplyInteractionMenuRule relies on this when it
// dereferences the inventory after a true result.
bool IsItemSelected()
{
    const Ref<RuntimeInventory> inventory = VaraZirizev::GetRuntimeInventory();
    return inventory && InvInstance::IsValid(inventory->SelectedInstance());
}

bool DragAndDrop()
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    return settings && settings->InventoryDragDrop();
}

/// A selected item is being dragged by the pointer.
bool ItemIsDragged()
{
    const Ref<PlayerInput> playerInput = VaraZirizev::GetPlayerInput();
    return playerInput && playerInput->GetDragState() == DragState::Inventory && IsItemSelected();
}

bool NothingIsDragged()
{
    const Ref<PlayerInput> playerInput = VaraZirizev::GetPlayerInput();
    return !playerInput || playerInput->GetDragState() == DragState::None;
}

/// A framework-drawn menu takes the pointer's clicks while the hold drags nothing, or drags the menu itself: a hold
/// that moves the player, pans the camera or carries an object passes over it.
bool DragLeavesMenuAlone(const Menu& menu)
{
    const Ref<PlayerInput> playerInput = VaraZirizev::GetPlayerInput();
    if (!playerInput)
        return true;
    switch (playerInput->GetDragState())
    {
    case DragState::None: return true;
    case DragState::Menu:
    {
        // The dragged element is looked up among this menu's own elements, so a hold that drags
        // one menu does not count as a click on another that it passes over.
        const std::shared_ptr<MenuDrag>& dragged = playerInput->activeDragElement;
        return dragged && std::find(menu.elements.begin(), menu.elements.end(), dragged) != menu.elements.end();
    }
    default: return false;
    }
}

/// The item under the pointer in an inventory box, or null.
std::shared_ptr<InvInstance> HoveredItem()
{
    // The validity test turns an empty or invalid hover instance into null, so callers can compare
    // against null alone.
    const Ref<RuntimeInventory> inventory = VaraZirizev::GetRuntimeInventory();
    return inventory && InvInstance::IsValid(inventory->HoverInstance()) ? inventory->HoverInstance() : nullptr;
}

InputMethod CurrentInputMethod()
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    return settings ? settings->inputMethod : InputMethod::MouseAndKeyboard;
}

/// Turn on with its fade, only when off.
void TurnOnIfOff(Menu& menu)
{
    if (menu.IsOff())
        menu.TurnOn(true);
}

/// Off with a fade, or at once while paused.
void OffOrForceOffWhilePaused(Menu& menu, GameState state)
{
    if (state == GameState::Paused)
        menu.ForceOff(false);
    else
        menu.TurnOff(true);
}

/// The engine-UI screen point (y up) of a world position seen by the main camera.
std::optional<Vector2> WorldToScreen(Vector3 world)
{
    // Without a camera the result is empty, and callers then leave the menu where it was instead
    // of moving it to a made-up point.
    const Ref<MainCamera> mainCamera = VaraZirizev::GetMainCamera();
    const Ref<Engine::Camera> camera = mainCamera ? mainCamera->Camera() : Ref<Engine::Camera>{};
    if (!camera)
        return std::nullopt;
    const Vector3 screen = camera->WorldToScreenPoint(world);
    return Vector2(screen.x, screen.y);
}

} // namespace

// The state handler's frame.

void PlayerMenus::CheckForInput()
{
    // Menus are walked in the reverse of the order in which UpdateAllMenus updates them: custom
    // menus first, then duplicates, then the rest, each list from its end. The menu updated last
    // therefore gets the first chance at a click.
    for (MenuList* list : {&customMenus, &dupSpeechMenus, &menus})
        for (std::size_t i = list->size(); i-- > 0;)
        {
            // A click handled below may shorten the list being walked. If five menus shrink to two
            // during the step for index 4, indices 3 and 2 are skipped here and the walk resumes
            // at 1.
            if (i >= list->size())
                continue;
            // A copy of the pointer, so the menu outlives a click that removes it from the list.
            const std::shared_ptr<Menu> menu = (*list)[i];
            if (menu && menu->IsEnabled() && !menu->ignoreMouseClicks)
                CheckClicks(menu);
        }
}

// One frame of the menus. The update collects its findings in the found... flags and publishes
// them near the end, so code that reads isMouseOverMenu and its companions during the pass sees
// the previous frame's values. Lists are updated in the order menus, duplicates, custom menus, and
// a later hit overwrites an earlier one.
void PlayerMenus::UpdateAllMenus()
{
    if (keyboard && selectedInputBox)
        selectedInputBox->SetLabel(keyboard->Text());

    // Read before any menu is updated, because UpdateElements and SetHoveredItem consult it to
    // decide on hover sounds and on whether a hovered item may change.
    interactionMenuIsOn = AreInteractionMenusOn();
    const int language = Options::GetLanguage();

    // The boxes set the hovered item afresh as they are updated; it is kept only under an open interaction menu.
    if (!(interactionMenuIsOn && isMouseOverInteractionMenu))
    {
        // The old hover is remembered before it is cleared; afterwards HoveredItem would return
        // null and the previous item would be lost.
        oldHoverInstance = HoveredItem();
        if (const Ref<RuntimeInventory> inventory = VaraZirizev::GetRuntimeInventory(); inventory && oldHoverInstance)
            inventory->ClearHoverItem();
    }

    // Every flag is found afresh each frame, or hover and pad control would stick once set.
    foundMouseOverMenu = false;
    foundMouseOverInteractionMenu = false;
    foundMouseOverInventory = false;
    foundCanKeyboardControl = false;
    elementIdentifier = {};
    hotspotLabelOverride.clear();

    UpdateMenus(menus, language, false);
    UpdateDuplicates(language);
    UpdateMenus(customMenus, language, false);

    // Runs after the three lists, so it sees which menus their appear rules have left on in this
    // frame, and before the flags are published, because it sets foundCanKeyboardControl.
    CheckForDirectNav();
    UpdatePauseBackground(ArePauseMenusOn());

    // Publishing happens in one step after all lists are done, so no reader sees a half-collected
    // result.
    isMouseOverMenu = foundMouseOverMenu;
    isMouseOverInteractionMenu = foundMouseOverInteractionMenu;
    isMouseOverInventory = foundMouseOverInventory;
    canKeyboardControl = foundCanKeyboardControl;

    // The event is raised on a change of element, slot or menu, not on each frame. Resting on slot
    // 2 of an element raises it once; moving to slot 3 changes the identity and raises it again.
    if (mouseOverMenu && (elementIdentifier != lastElementIdentifier || menuIdentifier != lastMenuIdentifier))
    {
        // An engine-UI menu that is under direct navigation is left out here, so its hover does
        // not raise the event from this place.
        const bool uiReportsItself =
            mouseOverMenu->IsEngineUI() && mouseOverMenu->CanCurrentlyKeyboardControl(CurrentGameStateForMenus());
        if (!uiReportsItself)
            if (const Ref<EventManager> eventManager = VaraZirizev::GetEventManager())
                eventManager->Call_OnMouseOverMenuElement(mouseOverMenu, mouseOverElement, mouseOverElementSlot);
    }
    // Stored after the comparison above and after UpdateElements has used the old value to decide
    // on hover sounds. Storing it earlier would make each hover look unchanged.
    lastElementIdentifier = elementIdentifier;
    lastMenuIdentifier = menuIdentifier;

    // A second pass that only places the menus. The first pass may have turned menus on or changed
    // the hovered item after an earlier menu had been placed, and this lets the positions catch up
    // within the same frame.
    for (std::size_t i = 0; i < menus.size(); ++i)
        if (const std::shared_ptr<Menu> menu = menus[i])
            UpdateMenu(menu, language, true, menu->IsEnabled());
}

void PlayerMenus::UpdateMenus(std::vector<std::shared_ptr<Menu>>& list, int languageNumber, bool justPosition)
{
    // The size is read on each step and the entry is copied, since updating a menu can change the
    // list.
    for (std::size_t i = 0; i < list.size(); ++i)
    {
        const std::shared_ptr<Menu> menu = list[i];
        if (!menu)
            continue;
        // IsEnabled is evaluated before the appear rule runs inside UpdateMenu. A menu that the
        // rule turns on in this call therefore has its elements updated from the next call on.
        UpdateMenu(menu, languageNumber, justPosition, menu->IsEnabled());
        // Forgets a hovered menu once it is off, so that the same menu counts as newly hovered
        // when it opens again.
        if (!menu->IsEnabled() && !menu->IsOn() && menuIdentifier.valid && menuIdentifier.menuID == menu->ID())
            menuIdentifier = {};
    }
}

// Updates the run-time copies and drops those that have finished. The index advances only past an
// entry that stays: with A, B, C and B finished, C moves to index 1 and is handled next without a
// step.
void PlayerMenus::UpdateDuplicates(int languageNumber)
{
    // Duplicates that are off are kept while the game is paused, because ApplySubtitleRule turns
    // off subtitles without showWhenPaused during a pause and they must be able to return when it
    // ends.
    const bool paused = CurrentGameStateForMenus() == GameState::Paused;
    for (std::size_t i = 0; i < dupSpeechMenus.size();)
    {
        const std::shared_ptr<Menu> duplicate = dupSpeechMenus[i];
        if (!duplicate)
        {
            dupSpeechMenus.erase(dupSpeechMenus.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        UpdateMenu(duplicate, languageNumber, false, true);
        if (duplicate->IsOff() && !paused)
        {
            // The canvas object is destroyed before the entry is erased, while the duplicate can
            // still be reached to find it.
            if (duplicate->IsEngineUI() && duplicate->runtimeCanvas)
                Engine::Destroy(duplicate->runtimeCanvas->GetGameObject());
            // Searched for again instead of erased by index, as the update above may have moved or
            // removed the entry. If it is already gone, nothing is erased.
            const auto found = std::find(dupSpeechMenus.begin(), dupSpeechMenus.end(), duplicate);
            if (found != dupSpeechMenus.end())
                dupSpeechMenus.erase(found);
            continue;
        }
        ++i;
    }
}

// Updates just the loading menus, without the hover reset, the navigation and the mouse-over event
// of UpdateAllMenus.
void PlayerMenus::UpdateLoadingMenus()
{
    const int language = Options::GetLanguage();
    for (std::size_t i = 0; i < menus.size(); ++i)
        if (const std::shared_ptr<Menu> menu = menus[i]; menu && menu->appearType == AppearType::WhileLoading)
            UpdateMenu(menu, language, false, menu->IsEnabled());
}

void PlayerMenus::DrawMenus()
{
    // Drawing needs all of these managers; if one is missing, as can happen while a scene is being
    // set up or taken down, nothing is drawn at all.
    if (!VaraZirizev::GetPlayerInteraction() || !VaraZirizev::GetPlayerInput() || !VaraZirizev::GetMenuSystem() ||
        !VaraZirizev::GetStateHandler() || !VaraZirizev::GetSettingsManager())
        return;
    // Reset on each draw, so a cursor change lasts only as long as DrawMenu finds an active slot
    // that asks for it.
    elementOverCursorID = -1;
    if (const Ref<MenuManager> menuManager = VaraZirizev::GetMenuManager())
        Engine::Gui::SetDepth(menuManager->globalDepth);
    // Drawn ahead of the menus, so the menus appear over the darkened scene and not under it.
    if (pauseTexture && pauseAlpha > 0)
    {
        // The GUI colour is shared drawing state. It is put back afterwards, or the pause alpha
        // would tint the menus drawn next.
        const Color previous = Engine::Gui::GetColor();
        Engine::Gui::SetColor({previous.r, previous.g, previous.b, pauseAlpha});
        Engine::Gui::DrawTexture(
            {0, 0, static_cast<float>(OvixScreen::Width()), static_cast<float>(OvixScreen::Height())}, pauseTexture);
        Engine::Gui::SetColor(previous);
    }
    // A local copy of the pointer: handling one key may deselect the box and clear the member, and
    // the remaining keys of this loop still need a valid object.
    if (const std::shared_ptr<MenuInput> input = selectedInputBox)
        for (const Engine::KeyEvent& key : Engine::Gui::KeyEvents())
        {
            std::string character;
            // Keys that type nothing, such as the arrows, carry a zero character. They reach the
            // box with an empty string and are told apart by their key name.
            if (key.character != 0)
                Text::AppendCodePoint(character, key.character);
            input->CheckForInput(std::string(key.KeyName()), character, key.shift, selectedInputBoxMenuName);
        }
    ForEachMenu([this](const std::shared_ptr<Menu>& menu) { DrawMenu(menu); });
}

void PlayerMenus::DrawLoadingMenus()
{
    for (std::size_t i = 0; i < menus.size(); ++i)
        if (const std::shared_ptr<Menu> menu = menus[i]; menu && menu->appearType == AppearType::WhileLoading)
            DrawMenu(menu);
}

void PlayerMenus::DrawMenu(const std::shared_ptr<Menu>& menu)
{
    // Engine-UI menus are rendered through their canvas, so drawing them here as well would show
    // them twice.
    if (menu->IsEngineUI() || !menu->IsEnabled())
        return;
    // Fade progress counts towards hidden: a progress of 0.25 gives an alpha of 0.75. Transitions
    // without a fade stay at full alpha.
    const float alpha =
        menu->transitionType == MenuTransition::Fade || menu->transitionType == MenuTransition::FadeAndPan
            ? 1 - menu->GetFadeProgress()
            : 1;
    const Color previous = Engine::Gui::GetColor();
    // The menu's alpha multiplies the current one, so a menu at 0.75 under a GUI alpha of 0.8 is
    // drawn at 0.6.
    Engine::Gui::SetColor({previous.r, previous.g, previous.b, previous.a * alpha});
    // Paired with EndDisplay below. An early return between the two would leave the display open
    // and the GUI colour changed.
    menu->StartDisplay();
    for (std::size_t i = 0; i < menu->visibleElements.size(); ++i)
    {
        const std::shared_ptr<MenuElement> element = menu->visibleElements[i];
        if (!element)
            continue;
        // The styles are members shared by all elements, so they are set for this element before
        // its slots read them.
        SetStyles(*element);
        for (int slot = 0; slot < element->GetNumSlots(); ++slot)
        {
            const bool active = menu->IsVisible() && element->isClickable &&
                                SlotIsInteractive(*menu, *element, slot, CurrentGameStateForMenus());
            element->Display(active ? highlightedStyle : normalStyle, slot, menu->GetZoom(), active);
            // With several active slots the one drawn last decides the cursor, which matches what
            // the player sees on top.
            if (active && element->changeCursor)
                elementOverCursorID = element->cursorID;
        }
    }
    // The outline marks the selected element only while the menu can be navigated directly; under
    // pointer control the selection has no meaning for the player.
    if (menu->selected_element && menu->CanCurrentlyKeyboardControl(CurrentGameStateForMenus()))
        menu->DrawOutline(menu->selected_element);
    menu->EndDisplay();
    Engine::Gui::SetColor(previous);
}

// One menu.

void PlayerMenus::UpdateMenu(const std::shared_ptr<Menu>& menu, int languageNumber, bool justPosition,
                             bool updateElements)
{
    if (!menu)
        return;
    // Placement comes first and is not forced, so a disabled menu is skipped. A menu that the
    // appear rule turns on further down is therefore not yet placed by this call.
    UpdateMenuPosition(menu, InvertedPointer(), false);
    if (justPosition)
        return;
    // The transition advances before the appear rule is applied, so the rule judges the menu by
    // its current fade state.
    menu->HandleTransition();
    if (menu->autoSizeEveryFrame && !menu->IsEngineUI() && menu->IsEnabled())
        menu->Recalculate();
    // updateElements goes in by reference. The interaction rule clears it when the player has left
    // the target's vicinity, which makes the next test skip the elements.
    ApplyAppearRule(menu, CurrentGameStateForMenus(), updateElements);
    if (updateElements)
        UpdateElements(menu, languageNumber, false);
}

// Records the hover at menu level with no element. UpdateElements calls this before its slot loop,
// which then refines the record if a slot is hit; if none is, the result is a menu without an
// element. It works only for mouse and keyboard input.
void PlayerMenus::RecordHoveredMenu(const std::shared_ptr<Menu>& menu)
{
    if (CurrentInputMethod() != InputMethod::MouseAndKeyboard || !menu->IsPointInside(InvertedPointer()) ||
        menu->ignoreMouseClicks)
        return;
    mouseOverMenu = menu;
    mouseOverElement = nullptr;
    mouseOverElementSlot = 0;
    menuIdentifier = {true, menu->ID(), 0, 0};
}

// Decides for each frame whether the menu should be on. Most cases call TurnOn or TurnOff
// repeatedly while their condition holds. A case may also mark the menu as hovered, which ends up
// in isMouseOverMenu. Only the interaction case touches updateElements.
void PlayerMenus::ApplyAppearRule(const std::shared_ptr<Menu>& menu, GameState state, bool& updateElements)
{
    Menu& m = *menu;
    const bool paused = state == GameState::Paused;
    const bool inGameplay = IsInGameplay(state);
    const bool pointerInside = m.IsPointInside(InvertedPointer());
    // A menu that ignores mouse clicks does not count as hovered, so the pointer is treated as
    // being on whatever lies behind it.
    const auto markHovered = [&] {
        if (pointerInside && !m.ignoreMouseClicks)
            foundMouseOverMenu = true;
    };
    const Ref<PlayerInput> playerInput = VaraZirizev::GetPlayerInput();

    switch (m.appearType)
    {
    // Manual menus are not turned on or off here; only their hover is tracked.
    case AppearType::Manual:
        if (m.IsVisible() && !m.isLocked)
            markHovered();
        break;

    case AppearType::MouseOver:
    {
        // While a moveable object is being dragged the menu does not open, and an open one closes,
        // so a drag across the edge of the screen does not trigger it.
        const bool dragging = playerInput && playerInput->GetDragState() == DragState::Moveable;
        // A menu with pauseWhenEnabled is still accepted in the Paused state. Without that
        // exception it would be closed by the very pause that goes with its being open.
        if ((inGameplay || (paused && m.pauseWhenEnabled)) && !m.isLocked && pointerInside && !dragging)
        {
            TurnOnIfOff(m);
            markHovered();
        }
        else if (!m.pauseWhenEnabled && paused)
            m.ForceOff(false);
        else
            m.TurnOff(true);
        break;
    }

    case AppearType::DuringConversation:
        if (m.IsEnabled() && !m.isLocked)
            markHovered();
        // Both tests are needed: a conversation can be in progress while the state is something
        // other than DialogOptions, such as while a line is playing.
        if (playerInput && playerInput->IsInConversation() && state == GameState::DialogOptions)
            m.TurnOn(true);
        else
            OffOrForceOffWhilePaused(m, state);
        break;

    case AppearType::OnInputKey:
    {
        if (m.IsEnabled() && !m.isLocked)
            markHovered();
        // Without a toggle key there is nothing to ask for, and the menu keeps its present state.
        if (!playerInput || m.toggleKey.empty())
            break;
        // When a script supplies the button readings through the delegate, the input map need not
        // know the button, so its absence there is not reported.
        const bool delegated = playerInput->InputGetButtonDownDelegate.HasSubscribers();
        if (!delegated && !InputMap::Button(m.toggleKey, InputMap::Reading::Down).has_value())
        {
            const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
            if (!(settings && settings->IsTouchScreen()))
                OvixDebug::LogWarning("No '" + m.toggleKey +
                                      "' button exists - please define one in the Input Manager.");
            // Even for an undefined button the player input is asked, so a press reported by it
            // still toggles the menu.
            if (!playerInput->InputGetButtonDown(m.toggleKey))
                break;
        }
        else if (!playerInput->InputGetButtonDown(m.toggleKey))
            break;
        // One press toggles. An enabled menu closes; otherwise it opens, by way of CrossFade when
        // the game is already paused.
        if (m.IsEnabled())
            m.TurnOff(true);
        else if (paused)
            CrossFade(menu);
        else
            m.TurnOn(true);
        break;
    }

    case AppearType::OnInteraction: ApplyInteractionMenuRule(menu, state, updateElements); break;

    case AppearType::OnHotspot:
    {
        const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
        const Ref<Hotspot> hotspot = HotspotUnderPointer();
        if (settings && settings->interactionMethod == Ovix_InteractionMethod::ContextSensitive && !m.isLocked &&
            !IsItemSelected() && hotspot)
        {
            // All interactions are hidden first and then the matching ones are shown again, so
            // nothing remains from the hotspot hovered before. Recalculate comes last, since the
            // set of visible elements has changed.
            m.HideInteractions();
            if (const std::shared_ptr<Button> useButton = hotspot->GetFirstUseButton())
                m.MatchUseInteraction(*useButton);
            if (hotspot->lookButton && !hotspot->lookButton->isDisabled && hotspot->provideLookInteraction)
                m.MatchLookInteraction();
            m.Recalculate();
        }
        // A menu that is not duplicated follows the current label, whatever it comes from. A
        // duplicate is bound to one item or hotspot and shows only while that target is hovered,
        // as the branches below decide.
        if (!m.GetsDuplicated())
        {
            if (GetHotspotLabel().empty() || m.isLocked || state == GameState::Cutscene)
                m.TurnOff(true);
            else
            {
                m.TurnOn(true);
                // UpdateMenu placed menus before this rule ran, when this one may still have been
                // off. Forcing a placement here keeps it from showing for a frame where it last
                // stood.
                if (m.IsEngineUI())
                    UpdateMenuPosition(menu, InvertedPointer(), true);
            }
        }
        else if (state == GameState::Cutscene)
            m.TurnOff(true);
        else if (m.TargetInvInstance())
        {
            if (m.TargetInvInstance() == HoveredItem())
                m.TurnOn(true);
            else
                m.TurnOff(true);
        }
        else if (m.TargetHotspot() && m.TargetHotspot() == hotspot)
            m.TurnOn(true);
        else
            m.TurnOff(true);
        break;
    }

    case AppearType::WhenSpeechPlays: ApplySubtitleRule(menu, state); break;

    case AppearType::DuringGameplay:
        if (inGameplay && !m.isLocked)
        {
            TurnOnIfOff(m);
            if (m.IsOn())
                markHovered();
        }
        else if (paused || state == GameState::DialogOptions)
            m.TurnOff(true);
        else if (m.IsOn() && IsGameplayBlocked())
            m.TurnOff(true);
        break;

    case AppearType::OnContainer:
        if (playerInput && playerInput->activeContainer && !m.isLocked)
        {
            // In a pause the menu is kept only if it is itself a blocking one; a pause from
            // elsewhere closes it.
            if (inGameplay || (paused && m.IsBlocking()))
            {
                // Visibility is read before TurnOn, so the frame that opens the menu does not yet
                // count as a hover.
                if (m.IsVisible())
                    markHovered();
                m.TurnOn(true);
            }
            else
                m.TurnOff(true);
        }
        else
            m.TurnOff(true);
        break;

    case AppearType::WhileLoading:
    {
        const Ref<SceneChanger> sceneChanger = VaraZirizev::GetSceneChanger();
        const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
        // Either sign is enough: a scene change in progress, or the loading scene itself being
        // active. The lock plays no part here.
        if ((sceneChanger && sceneChanger->IsLoading()) || (settings && settings->IsInLoadingScene()))
            m.TurnOn(true);
        else
            m.TurnOff(true);
        break;
    }

    case AppearType::DuringCutscene:
        if (state == GameState::Cutscene && !m.isLocked)
        {
            TurnOnIfOff(m);
            if (m.IsOn() && pointerInside)
                foundMouseOverMenu = true;
        }
        else if (paused)
            m.TurnOff(true);
        else if (m.IsOn() && !IsGameplayBlocked())
            m.TurnOff(true);
        break;

    case AppearType::WhileInventorySelected:
        if (IsItemSelected())
            m.TurnOn(true);
        else
            m.TurnOff(true);
        break;

    case AppearType::ExceptWhenPaused:
        if (!paused && !m.isLocked)
        {
            TurnOnIfOff(m);
            if (m.IsOn())
                markHovered();
        }
        else if (paused)
            m.TurnOff(true);
        break;

    case AppearType::DuringGameplayAndConversations:
        if (!m.isLocked && (state == GameState::Normal || state == GameState::DialogOptions))
        {
            TurnOnIfOff(m);
            if (m.IsOn())
                markHovered();
        }
        else if (paused)
            m.TurnOff(true);
        else if (m.IsOn() && IsGameplayBlocked())
            m.TurnOff(true);
        break;

    case AppearType::OnViewDocument:
    {
        const Ref<RuntimeDocuments> runtimeDocuments = VaraZirizev::GetRuntimeDocuments();
        // The menu needs an active document and no lock, and in a pause it must be a blocking menu
        // itself.
        if (!runtimeDocuments || !runtimeDocuments->ActiveDocument() || m.isLocked || (paused && !m.IsBlocking()))
        {
            m.TurnOff(true);
            break;
        }
        if (m.IsVisible())
            markHovered();
        m.TurnOn(true);
        break;
    }
    }
}

// Applies the rules for menus that offer interactions with a hotspot or item. First comes the
// vicinity test, then one of two schemes: where the player may click off the menu, a click outside
// closes it; otherwise the movement of the pointer does. The tests of the second scheme are
// ordered, and the first one that returns decides.
void PlayerMenus::ApplyInteractionMenuRule(const std::shared_ptr<Menu>& menu, GameState state, bool& updateElements)
{
    Menu& m = *menu;
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (!settings)
        return;
    const bool paused = state == GameState::Paused;
    const bool inGameplay = IsInGameplay(state);
    const Ref<Hotspot> hotspot = HotspotUnderPointer();
    const Ref<PlayerInput> playerInput = VaraZirizev::GetPlayerInput();

    if (settings->hotspotDetection == HotspotDetection::PlayerVicinity &&
        settings->closeInteractionMenusIfPlayerLeavesVicinity && m.TargetHotspot())
        if (const Ref<Player> player = VaraZirizev::GetPlayer();
            player && player->hotspotDetector && !player->hotspotDetector->IsHotspotInTrigger(m.TargetHotspot()))
        {
            // Its elements would show the hotspot that the player has just walked away from.
            m.TurnOff(true);
            updateElements = false;
            return;
        }

    const bool itemHovered = HoveredItem() != nullptr;
    // An item's menu opened while the game was already paused, for example from a pausing
    // inventory, may stay open in that pause. One opened during normal play and then paused gives
    // false here and is not kept on this ground.
    const bool pausedForItem = paused && m.TargetInvInstance() && m.GetGameStateWhenTurnedOn() == GameState::Paused;
    const bool pointerInside = m.IsPointInside(InvertedPointer());
    const bool acceptsClicks = !m.ignoreMouseClicks;
    const bool touch = settings->IsTouchScreen();

    if (settings->CanClickOffInteractionMenu())
    {
        if (m.IsEnabled() && (inGameplay || m.pauseWhenEnabled || pausedForItem))
        {
            interactionMenuPauses = m.pauseWhenEnabled;
            // The pointer inside the menu rules out closing, so a click on one of its elements is
            // not mistaken for a click off it.
            if (pointerInside && acceptsClicks)
                foundMouseOverInteractionMenu = true;
            else if (playerInput && playerInput->GetMouseState() == MouseState::SingleClick)
            {
                if (ShouldCloseInteractionMenu())
                {
                    // The click is used up by closing the menu. Left in place, the same click
                    // could also act on the hotspot or ground behind it.
                    playerInput->ResetMouseClick();
                    m.TurnOff(true);
                }
            }
        }
        else if (paused)
            m.ForceOff(false);
        else if (!hotspot)
            m.TurnOff(true);
        return;
    }

    if (!m.IsEnabled())
    {
        if (paused)
        {
            if (!pausedForItem)
                m.ForceOff(false);
        }
        else if (!hotspot)
            m.TurnOff(true);
        return;
    }
    if (!(inGameplay || m.pauseWhenEnabled || pausedForItem))
        return;
    // From here on the pointer is outside the menu or the menu ignores clicks; the tests below
    // depend on this return.
    if (pointerInside && acceptsClicks)
    {
        foundMouseOverInteractionMenu = true;
        return;
    }

    const bool chooseHotspotFirst = settings->interactionMethod == Ovix_InteractionMethod::ChooseHotspotThenInteraction;
    const SelectInteractions selection = settings->SelectInteractionMethod();
    if (!pointerInside && acceptsClicks && !hotspot && !itemHovered)
    {
        if (!(chooseHotspotFirst && settings->cancelInteractions != CancelInteractions::CursorLeavesMenuOrHotspot))
            m.TurnOff(true);
        return;
    }
    // Reached with the pointer on a hotspot or item outside the menu. The fade-in exception gives
    // the menu time to appear: the pointer is still on the thing that opened it, and without the
    // exception the menu would close at once.
    if (!pointerInside && acceptsClicks && chooseHotspotFirst &&
        settings->cancelInteractions == CancelInteractions::CursorLeavesMenu &&
        selection == SelectInteractions::ClickingMenu && !m.IsFadingIn())
    {
        m.TurnOff(true);
        return;
    }
    // With nothing hovered, only a menu that ignores clicks gets this far, since the earlier tests
    // return for the others. Once its hotspot or item is left, there is nothing to cycle through.
    if (!hotspot && !itemHovered && chooseHotspotFirst &&
        selection == SelectInteractions::CyclingMenuAndClickingHotspot)
    {
        m.TurnOff(true);
        return;
    }
    // While cycling, the menu stays for as long as something is under the pointer.
    if (selection == SelectInteractions::CyclingMenuAndClickingHotspot && (hotspot || itemHovered))
        return;
    if (!hotspot || touch)
        return;
    const Ref<RuntimeInventory> inventory = VaraZirizev::GetRuntimeInventory();
    const bool selected = IsItemSelected();
    // A hotspot's menu gives way when an inventory item is hovered, or when the selected item is
    // not the hovered one. A true `selected` implies that the inventory exists, so it can be
    // dereferenced.
    if ((!selected && itemHovered) || (selected && inventory->SelectedInstance() != inventory->HoverInstance()))
        m.TurnOff(true);
}

// Decides for a click outside the menu. With a mouse it closes the menu in any case. On a touch
// screen a tap on empty space closes it, while a tap on a hotspot or item does so only if the
// setting allows.
bool PlayerMenus::ShouldCloseInteractionMenu() const
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (!settings || !settings->IsTouchScreen())
        return true;
    if (!HotspotUnderPointer() && !HoveredItem())
        return true;
    return settings->closeInteractionMenuIfTapHotspot;
}

void PlayerMenus::ApplySubtitleRule(const std::shared_ptr<Menu>& menu, GameState state)
{
    Menu& m = *menu;
    // A pause does not turn a subtitle on. One with showWhenPaused is left exactly as it is, and
    // others are turned off.
    if (state == GameState::Paused)
    {
        if (!m.showWhenPaused)
            m.TurnOff(true);
        return;
    }
    // A duplicate keeps the line it was made for. A shared menu takes the latest line from the
    // dialog on each call and falls back to its stored one when there is no dialog.
    std::shared_ptr<Speech> speech = m.speech;
    if (!m.GetsDuplicated())
        if (const Ref<Dialog> dialog = VaraZirizev::GetDialog())
            speech = dialog->GetLatestSpeech();
    if (m.GetsDuplicated() && !m.isDuplicate)
    {
        // The run-time copy of a per-line menu never shows; its duplicates do.
        m.TurnOff(false);
        return;
    }
    if (!speech || !speech->MenuCanShow(m))
    {
        m.TurnOff(true);
        return;
    }
    // Set only when the line has changed, so a line that runs over many frames is assigned once.
    if (!m.GetsDuplicated() && m.speech != speech)
        m.SetSpeech(speech);
    if (SubtitlesWouldShow(m))
        m.TurnOn(true);
    else
        m.TurnOff(true);
}

// Tells whether an element takes a dragged item. CheckClicks uses it to find where a drop may
// land, and UpdateElements to decide whether a slot sounds during an item drag. A HotspotBased box
// and a crafting output do not take items.
bool PlayerMenus::CanElementBeDroppedOnto(const MenuElement& element)
{
    if (const auto* box = dynamic_cast<const MenuInventoryBox*>(&element))
        return box->inventoryBoxType == Ovix_InventoryBoxType::Default ||
               box->inventoryBoxType == Ovix_InventoryBoxType::CustomScript ||
               box->inventoryBoxType == Ovix_InventoryBoxType::Container;
    if (const auto* crafting = dynamic_cast<const MenuCrafting*>(&element))
        return crafting->craftingType == CraftingElementType::Ingredients;
    return false;
}

void PlayerMenus::SetHoveredItem(const std::shared_ptr<Menu>& menu, const std::shared_ptr<MenuElement>& element,
                                 int slot, GameState state)
{
    const Ref<RuntimeInventory> inventory = VaraZirizev::GetRuntimeInventory();
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (!inventory || !settings)
        return;
    // Paused counts here, so items can be hovered in an inventory that pauses the game.
    const bool inGameplay = state == GameState::Normal || state == GameState::Paused;
    if (const auto crafting = std::dynamic_pointer_cast<MenuCrafting>(element))
    {
        if (!inGameplay)
            return;
        // The box, its menu and the hovered item are recorded together, because UpdateMenuPosition
        // later uses them to place an item's menu on the right slot.
        inventory->SetHoverItem(crafting->GetInstance(slot), *crafting);
        activeCrafting = crafting;
        activeInventoryBoxMenu = menu;
        foundMouseOverInventory = true;
        return;
    }
    const auto box = std::dynamic_pointer_cast<MenuInventoryBox>(element);
    if (!box)
        return;
    // During dialogue options items are hoverable only if one of the two settings permits it; in a
    // cutscene they are not.
    const bool conversationAllows =
        state == GameState::DialogOptions &&
        (settings->allowInventoryInteractionsDuringConversations || settings->allowGameplayDuringConversations);
    if (!inGameplay && !conversationAllows)
        return;
    if (settings->interactionMethod == Ovix_InteractionMethod::ChooseInteractionThenHotspot &&
        settings->GetInventoryInteractions() == InventoryInteractions::Single &&
        !InvInstance::IsValid(inventory->SelectedInstance()))
        if (const Ref<PlayerCursor> cursor = VaraZirizev::GetPlayerCursor())
            cursor->ResetSelectedCursor();
    if (box->inventoryBoxType == Ovix_InventoryBoxType::HotspotBased)
    {
        // The slot is the position on screen, and the offset is how far the box has been scrolled.
        // Slot 2 with an offset of 3 selects entry 5 of the matching list.
        const int index = slot + box->GetOffset();
        if (const std::shared_ptr<InvInstance> item = menu->TargetInvInstance(); InvInstance::IsValid(item))
        {
            if (const std::shared_ptr<MatchingInvInteractionData> matching = item->GetMatchingInvInteractionData(false))
                matching->SetSelectItemMode(index);
        }
        else if (const Ref<Hotspot> hotspot = menu->TargetHotspot())
        {
            MatchingInvInteractionData matching = hotspot->GetMatchingInvInteractionData(false);
            matching.SetSelectItemMode(index);
        }
        return;
    }
    foundMouseOverInventory = true;
    // The inventory is marked as hovered, but the hovered item itself is left alone while an
    // interaction menu has the player's attention. Changing it would pull the item away from under
    // the open menu.
    if (isMouseOverInteractionMenu ||
        (interactionMenuIsOn && settings->selectInteractions == SelectInteractions::ClickingMenu &&
         settings->CanClickOffInteractionMenu()))
        return;
    const std::shared_ptr<InvInstance> hovered = box->GetInstance(slot);
    // Compared before SetHoverItem replaces the old value, so the interaction is restored once as
    // the pointer arrives at a new item and not on each frame that it rests there.
    if (hovered != inventory->HoverInstance() && InvInstance::IsValid(hovered))
        hovered->RestoreInteraction();
    inventory->SetHoverItem(hovered, *box);
    activeInventoryBox = box;
    activeInventoryBoxMenu = menu;
    // Reaching an item while interaction menus are still on closes them, as they belong to the
    // previous target.
    if (interactionMenuIsOn)
        SetInteractionMenus(false, {}, nullptr);
}

void PlayerMenus::UpdateElements(const std::shared_ptr<Menu>& menu, int languageNumber, bool justDisplay)
{
    if (!menu)
        return;
    // A menu that fades without a transition is passed over, and one fading out is refreshed only
    // if it asks for that. Otherwise its contents could change while it disappears.
    if (menu->IsFading() && !menu->HasTransition())
        return;
    if (menu->IsFadingOut() && !menu->updateWhenFadeOut)
        return;

    // Must come before the loop: it clears the hovered element, which the loop then fills in.
    RecordHoveredMenu(menu);
    const GameState state = CurrentGameStateForMenus();
    const Ref<EventManager> eventManager = VaraZirizev::GetEventManager();

    for (std::size_t e = 0; e < menu->elements.size(); ++e)
    {
        const std::shared_ptr<MenuElement> element = menu->elements[e];
        if (!element)
            continue;
        // UI objects stay on screen until they are hidden. With no slots the loop below does not
        // run, so nothing else here would hide them.
        if ((element->GetNumSlots() == 0 || !element->IsVisible()) && menu->IsEngineUI())
            element->HideAllUISlots();

        // The count is read on each step: a click or a label may change it.
        for (int slot = 0; slot < element->GetNumSlots(); ++slot)
        {
            // Slots are not interactive during a cutscene in this pass, though SlotIsInteractive
            // itself can allow it. Drawing and clicks call that method directly and are not bound
            // by this extra test.
            const bool interactive = state != GameState::Cutscene && SlotIsInteractive(*menu, *element, slot, state);
            element->PreDisplay(slot, languageNumber, interactive);
            if (justDisplay)
                continue;

            // Tested at slot 0 alone, or an element with four slots would be clicked four times
            // for one press. The shortcut button therefore clicks the first slot.
            if (slot == 0 && element->IsVisible() && element->isClickable && menu->IsVisible() &&
                !element->alternativeInputButton.empty())
                if (const Ref<PlayerInput> playerInput = VaraZirizev::GetPlayerInput();
                    playerInput && playerInput->InputGetButtonDown(element->alternativeInputButton))
                    CheckClick(menu, element, slot, MouseState::SingleClick);

            if (!menu->IsEngineUI())
                if (const std::shared_ptr<MenuInput> input = std::dynamic_pointer_cast<MenuInput>(element))
                {
                    // The first box that is interactive, or that needs no selection, takes the
                    // keyboard while no other has it. A box that requires selection gives it up
                    // again once its first slot is no longer interactive.
                    if (!selectedInputBox && (interactive || !input->requireSelection))
                    {
                        selectedInputBox = input;
                        selectedInputBoxMenuName = menu->title;
                    }
                    else if (selectedInputBox == input && slot == 0 && !interactive && input->requireSelection)
                        DeselectInputBox();
                }

            if (element->IsVisible() && interactive)
            {
                const SlotIdentity identity{true, menu->ID(), element->ID, slot};
                const bool canKeyboardControl = menu->CanCurrentlyKeyboardControl(state);
                // Menus under direct navigation make no hover sound here, and while an interaction
                // menu is open only the interaction menus do.
                if (!canKeyboardControl && (!interactionMenuIsOn || menu->appearType == AppearType::OnInteraction))
                {
                    // A slot sounds as the pointer comes to it unless a hold drags something past it, other than
                    // an item to a place that takes it.
                    const bool dragAllows =
                        NothingIsDragged() || (ItemIsDragged() && CanElementBeDroppedOnto(*element));
                    if (identity != lastElementIdentifier && dragAllows)
                        if (const Ref<Engine::AudioClip> clip = element->GetHoverSound(slot))
                            if (const Ref<SceneSettings> sceneSettings = VaraZirizev::GetSceneSettings())
                                sceneSettings->PlayDefaultSound(clip, false);
                }
                // Later hits overwrite earlier ones, so of several overlapping slots the one
                // updated last is kept. A menu that ignores clicks does not claim the hover.
                if (!menu->ignoreMouseClicks)
                {
                    elementIdentifier = identity;
                    mouseOverMenu = menu;
                    mouseOverElement = element;
                    mouseOverElementSlot = slot;
                }
                if (state != GameState::Cutscene)
                    SetHoveredItem(menu, element, slot, state);
            }

            if (interactive && eventManager)
            {
                // A script's label takes precedence over the element's own. An empty one leaves an
                // earlier slot's label in place, so the last label with text is the one shown.
                std::string label =
                    eventManager->Call_OnRequestMenuElementHotspotLabel(menu, element, slot, languageNumber);
                if (label.empty())
                    label = element->GetHotspotLabelOverride(slot, languageNumber);
                if (!label.empty())
                    hotspotLabelOverride = std::move(label);
            }
        }
    }
}

// Moves an enabled menu to where its position type wants it. `force` lets a menu be placed while
// it is not enabled and lets a subtitle be placed again above its speaker. If the hotspot,
// speaker, player or camera needed is missing, the menu stays where it is.
void PlayerMenus::UpdateMenuPosition(const std::shared_ptr<Menu>& menu, Vector2 invertedMouse, bool force)
{
    if (!menu || (!menu->IsEnabled() && !force))
        return;
    if (menu->appearType == AppearType::WhenSpeechPlays && !menu->GetsDuplicated())
        if (const Ref<Dialog> dialog = VaraZirizev::GetDialog())
        {
            // A shared subtitle menu does not move for a line that it may not show, so it stays
            // put while it fades out.
            const std::shared_ptr<Speech> latest = dialog->GetLatestSpeech();
            if (!latest || !latest->MenuCanShow(*menu))
                return;
        }

    // Without `moveWithCharacter` a subtitle menu is placed above its speaker only as it turns on.
    const bool followsSpeaker = force || menu->moveWithCharacter;
    // A line without a speaker, such as narration, gives no point, and the menu is then not moved.
    const auto speakerPoint = [&]() -> std::optional<Vector3> {
        const std::shared_ptr<Speech> speech = menu->speech;
        if (speech && speech->speaker)
            return speech->speaker->GetTransform()->Position();
        return std::nullopt;
    };

    if (menu->IsEngineUI())
    {
        // A manually placed menu needs no canvas to move, so only the other types give the
        // warning.
        if (!menu->runtimeCanvas)
        {
            if (menu->uiPositionType != UIPositionType::Manual)
                OvixDebug::LogWarning("Cannot move UI menu " + menu->title + " as no Canvas is assigned!");
            return;
        }
        // Canvas coordinates run upwards and the pointer's run downwards: on a screen 1080 high, a
        // pointer at y 100 becomes 980.
        const Vector2 pointerUp(invertedMouse.x, static_cast<float>(OvixScreen::Height()) - invertedMouse.y);
        switch (menu->uiPositionType)
        {
        // Neither type is moved here. A frozen menu must keep the place where it appeared, and
        // updating it would make it follow the cursor.
        case UIPositionType::Manual:
        case UIPositionType::AppearAtCursorAndFreeze: break;
        case UIPositionType::FollowCursor:
            // A world-space canvas is placed by a point in the scene, so the pointer goes through
            // the camera; other canvases take the screen point directly.
            if (menu->runtimeCanvas->renderMode == Engine::RenderMode::WorldSpace)
            {
                const Ref<MainCamera> mainCamera = VaraZirizev::GetMainCamera();
                if (const Ref<Engine::Camera> camera = mainCamera ? mainCamera->Camera() : Ref<Engine::Camera>{})
                    menu->SetCentre3D(camera->ScreenToWorldPoint(
                        {invertedMouse.x, static_cast<float>(OvixScreen::Height()) + 1 - invertedMouse.y, 10}));
            }
            else
                menu->SetCentre(pointerUp);
            break;
        case UIPositionType::OnHotspot:
            // A target hotspot takes precedence over an item. The item branch also needs a hovered
            // or navigated menu and a known inventory menu, since the slot's place is asked from
            // that menu.
            if (const Ref<Hotspot> hotspot = menu->TargetHotspot())
                MoveUIMenuToHotspot(*menu, *hotspot);
            else if (const std::shared_ptr<InvInstance> item = menu->TargetInvInstance();
                     InvInstance::IsValid(item) && (isMouseOverMenu || canKeyboardControl) && activeInventoryBoxMenu)
            {
                // An item's menu sits on that item's slot; the slot's centre is in GUI pixels, y down.
                const std::shared_ptr<MenuElement> list =
                    activeInventoryBox ? std::static_pointer_cast<MenuElement>(activeInventoryBox) : activeCrafting;
                const int slot = activeInventoryBox ? activeInventoryBox->GetItemSlot(item)
                                 : activeCrafting   ? activeCrafting->GetItemSlot(item)
                                                    : 0;
                // With neither a box nor a crafting element recorded there is no slot to sit on,
                // and the menu keeps its place.
                if (list)
                {
                    const Vector2 centre = activeInventoryBoxMenu->GetSlotCentre(list, slot);
                    menu->SetCentre({centre.x, static_cast<float>(OvixScreen::Height()) - centre.y});
                }
            }
            break;
        case UIPositionType::AboveSpeakingCharacter:
            if (!followsSpeaker)
                break;
            if (const std::optional<Vector3> world = speakerPoint())
                if (const std::optional<Vector2> screen = WorldToScreen(*world))
                    menu->SetCentre(*screen);
            break;
        case UIPositionType::AbovePlayer:
            if (const Ref<Player> player = VaraZirizev::GetPlayer())
                if (const std::optional<Vector2> screen = WorldToScreen(player->GetTransform()->Position()))
                    menu->SetCentre(*screen);
            break;
        }
        return;
    }

    const Ref<MainCamera> mainCamera = VaraZirizev::GetMainCamera();
    // Framework menus are placed in fractions of the screen, not in pixels. Without a main camera
    // the point is divided by the screen size, so 960 of 1920 gives 0.5; the lower bound of 1
    // avoids a division by zero.
    const auto toMenuSpace = [&](Vector2 guiPoint) {
        return mainCamera ? mainCamera->ConvertToMenuSpace(guiPoint)
                          : Vector2(guiPoint.x / std::max(1, OvixScreen::Width()),
                                    guiPoint.y / std::max(1, OvixScreen::Height()));
    };
    // World positions arrive with y up, while menu space expects y down, so they are flipped
    // before conversion.
    const auto screenToGui = [](Vector2 screen) {
        return Vector2(screen.x, static_cast<float>(OvixScreen::Height()) - screen.y);
    };
    switch (menu->positionType)
    {
    case Ovix_PositionType::FollowCursor:
        // The manual position acts as an offset in percent around 50. A value of 50 adds nothing,
        // 60 shifts the menu by 0.1 of the screen to the right or down, and 30 by 0.2 the other
        // way.
        menu->SetCentre(toMenuSpace(invertedMouse) +
                        Vector2((menu->manualPosition.x - 50) / 100, (menu->manualPosition.y - 50) / 100));
        break;
    case Ovix_PositionType::OnHotspot:
        if (const Ref<Hotspot> hotspot = menu->TargetHotspot())
            MoveMenuToHotspot(*menu, *hotspot);
        break;
    case Ovix_PositionType::AboveSpeakingCharacter:
        if (!followsSpeaker)
            break;
        if (const std::optional<Vector3> world = speakerPoint())
            if (const std::optional<Vector2> screen = WorldToScreen(*world))
                menu->SetCentre(toMenuSpace(screenToGui(*screen)));
        break;
    case Ovix_PositionType::AbovePlayer:
        if (const Ref<Player> player = VaraZirizev::GetPlayer())
            if (const std::optional<Vector2> screen = WorldToScreen(player->GetTransform()->Position()))
                menu->SetCentre(toMenuSpace(screenToGui(*screen)));
        break;
    // Other position types do not track anything, so there is nothing to do for them on each
    // frame.
    default: break;
    }
}

void PlayerMenus::MoveUIMenuToHotspot(Menu& menu, const Hotspot& hotspot)
{
    // The screen point already has y up, as the canvas expects, so it is used without a flip,
    // unlike in MoveMenuToHotspot.
    if (const std::optional<Vector2> screen = WorldToScreen(hotspot.GetIconPosition()))
        menu.SetCentre(*screen);
}

void PlayerMenus::MoveMenuToHotspot(Menu& menu, const Hotspot& hotspot)
{
    const std::optional<Vector2> screen = WorldToScreen(hotspot.GetIconPosition());
    if (!screen)
        return;
    // Flipped to y down first, because both the camera's conversion and the fallback division work
    // on GUI points.
    const Vector2 gui(screen->x, static_cast<float>(OvixScreen::Height()) - screen->y);
    const Ref<MainCamera> mainCamera = VaraZirizev::GetMainCamera();
    menu.SetCentre(mainCamera ? mainCamera->ConvertToMenuSpace(gui)
                              : Vector2(gui.x / static_cast<float>(std::max(1, OvixScreen::Width())),
                                        gui.y / static_cast<float>(std::max(1, OvixScreen::Height()))));
}

// Clicks.

void PlayerMenus::CheckClicks(const std::shared_ptr<Menu>& menu)
{
    // The same test as in UpdateElements, so a menu whose contents are not being refreshed takes
    // no clicks either.
    if (menu->IsFading() && !menu->HasTransition())
        return;
    RecordHoveredMenu(menu);
    const Ref<PlayerInput> playerInput = VaraZirizev::GetPlayerInput();
    if (!playerInput)
        return;
    const GameState state = CurrentGameStateForMenus();

    for (std::size_t e = 0; e < menu->elements.size(); ++e)
    {
        const std::shared_ptr<MenuElement> element = menu->elements[e];
        if (!element || !element->IsVisible())
            continue;
        for (int slot = 0; slot < element->GetNumSlots(); ++slot)
        {
            if (!SlotIsInteractive(*menu, *element, slot, state))
                continue;
            // Read again for each slot, because CheckClick resets the mouse click when it has
            // handled one. A value read once before the loops would let one press act on several
            // slots.
            const MouseState mouseState = playerInput->GetMouseState();
            // The branches are ordered. A click or hold on a framework-drawn menu comes first,
            // then the start of an item drag from engine UI, then a drop, and last a hold on
            // engine UI. Ordinary engine-UI clicks are not handled in this chain.
            if (!menu->IsEngineUI() && mouseState != MouseState::Normal && DragLeavesMenuAlone(*menu))
            {
                if (mouseState == MouseState::SingleClick || mouseState == MouseState::LetGo ||
                    mouseState == MouseState::RightClick)
                {
                    // A click on anything other than an input box takes the keyboard away from the
                    // selected one, before the click itself is processed.
                    if (selectedInputBox && !std::dynamic_pointer_cast<MenuInput>(element))
                        DeselectInputBox();
                    CheckClick(menu, element, slot, mouseState);
                }
                else if (mouseState == MouseState::HeldDown)
                    CheckContinuousClick(menu, element, MouseState::HeldDown);
            }
            else if (menu->IsEngineUI() && !IsItemSelected() && HoveredItem() && DragAndDrop() &&
                     mouseState == MouseState::HeldDown && playerInput->GetDragState() == DragState::None)
            {
                // This starts dragging the item. The pick-up arms the click delay, as every click from engine UI
                // does: after a press too soon to register a click, a delay already run out would have the same
                // frame take the item, not yet dragged, for one let go on nothing.
                playerInput->ResetClick();
                // The state is HeldDown at this point, but picking up an item is the work of a
                // single click, so that is what is passed on.
                CheckClick(menu, element, slot, MouseState::SingleClick);
            }
            else if (PlayerInteraction::IsDroppingInventory())
            {
                // An element that does not take items is skipped, and the search goes on, so a
                // target further along can still receive the drop.
                if (!CanElementBeDroppedOnto(*element))
                    continue;
                if (!menu->IsEngineUI())
                {
                    DeselectInputBox();
                    CheckClick(menu, element, slot, MouseState::SingleClick);
                }
                else if (DragAndDrop())
                {
                    // Held: the drop may rebuild the menus.
                    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
                    const std::shared_ptr<MenuElement> target = element;
                    // Goes straight to the element, so the touch-release filter of CheckClick and
                    // the resets after a click do not apply to this drop.
                    target->ProcessClick(menu, slot, MouseState::SingleClick);
                }
            }
            else if (menu->IsEngineUI() && mouseState == MouseState::HeldDown)
                CheckContinuousClick(menu, element, MouseState::HeldDown);
        }
    }
}

void PlayerMenus::CheckClick(const std::shared_ptr<Menu>& menu, const std::shared_ptr<MenuElement>& element, int slot,
                             MouseState mouseState)
{
    if (!menu || !element || mouseState == MouseState::Normal)
        return;
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    // In this mode a tap acts when the finger lifts, not when it lands. With drag and drop on, a
    // selected or hovered item is excepted, since there the press must start the drag.
    const bool touchReleaseMode = settings && settings->IsTouchScreen() && settings->touchUpWhenPaused &&
                                  !(settings->InventoryDragDrop() && (IsItemSelected() || HoveredItem()));

    // Returns without resetting the mouse click. The press is ignored, and the later LetGo is
    // turned into the single click below.
    if (mouseState == MouseState::SingleClick && touchReleaseMode)
        return;
    // Outside touch release mode a release matters only to interaction menus. With
    // ReleaseClickInteractions it acts as a single click, or stays a release when an item is
    // selected; without that setting it is passed on unchanged.
    if (mouseState == MouseState::LetGo)
    {
        if (touchReleaseMode)
            mouseState = MouseState::SingleClick;
        else if (menu->appearType != AppearType::OnInteraction)
            return;
        else if (settings && settings->ReleaseClickInteractions())
            mouseState = IsItemSelected() ? MouseState::LetGo : MouseState::SingleClick;
    }

    // Copies, not the references: the click may rebuild or unregister the lists that these point into.
    const std::shared_ptr<Menu> heldMenu = menu;              // NOLINT(performance-unnecessary-copy-initialization)
    const std::shared_ptr<MenuElement> heldElement = element; // NOLINT(performance-unnecessary-copy-initialization)
    // The resets below come after processing, so the element still sees the input as it was. They
    // then use the click up for the slots and menus that follow.
    heldElement->ProcessClick(heldMenu, slot, mouseState);
    if (const Ref<PlayerInput> playerInput = VaraZirizev::GetPlayerInput())
        playerInput->ResetMouseClick();
    ResetInventoryBoxes();
}

bool PlayerMenus::CheckContinuousClick(const std::shared_ptr<Menu>& menu, const std::shared_ptr<MenuElement>& element,
                                       MouseState mouseState)
{
    if (!menu || !element || !menu->IsClickable())
        return false;
    // Copies, as for a click.
    const std::shared_ptr<Menu> heldMenu = menu;              // NOLINT(performance-unnecessary-copy-initialization)
    const std::shared_ptr<MenuElement> heldElement = element; // NOLINT(performance-unnecessary-copy-initialization)
    return heldElement->ProcessContinuousClick(heldMenu, mouseState);
}

void PlayerMenus::SimulateClick(std::string_view menuName, const std::shared_ptr<MenuElement>& element, int slot)
{
    // A script's click is the player's single click, and so does nothing in touch release mode.
    if (const std::shared_ptr<Menu> menu = GetMenuWithName(menuName))
        CheckClick(menu, element, slot, MouseState::SingleClick);
}

// The single test for whether a slot is under the player's control, shared by updating, drawing
// and clicking so that the highlighted slot is also the one that reacts. Depending on input method
// and game state it asks either the pointer or the current selection.
bool PlayerMenus::SlotIsInteractive(const Menu& menu, const MenuElement& element, int slot, GameState state) const
{
    if (!menu.IsVisible() || !element.isClickable || !element.IsVisible())
        return false;
    const InputMethod inputMethod = CurrentInputMethod();
    // With mouse and keyboard the selection counts only while this menu can be navigated directly.
    // Touch input does not use the selection at all.
    const bool keyboardSelection =
        inputMethod == InputMethod::KeyboardOrController ||
        (inputMethod == InputMethod::MouseAndKeyboard && menu.CanCurrentlyKeyboardControl(state));
    const auto pointerTest = [&] {
        // For keyboard or controller input this is false, so wherever the switch below falls back
        // to the pointer, no slot is interactive under that method.
        if (inputMethod != InputMethod::MouseAndKeyboard && inputMethod != InputMethod::TouchScreen)
            return false;
        // shared_from_this needs the element to be owned by a shared_ptr already. The const is
        // cast away because the lookup takes a pointer to a non-const element.
        const std::shared_ptr<MenuElement> shared = std::const_pointer_cast<MenuElement>(element.shared_from_this());
        return menu.IsPointerOverSlot(shared, slot, InvertedPointer());
    };
    if (!keyboardSelection)
        return pointerTest();

    // Engine-UI menus keep their selection in the event system, so selected_element and
    // selected_slot are not consulted for them.
    if (menu.IsEngineUI())
        return const_cast<MenuElement&>(element).IsSelectedByEventSystem(slot);
    const bool selectedHere = menu.selected_element.get() == &element && menu.selected_slot == slot;
    const Ref<MenuManager> menuManager = VaraZirizev::GetMenuManager();
    const Ref<PlayerInput> playerInput = VaraZirizev::GetPlayerInput();
    switch (state)
    {
    case GameState::Normal:
        // During normal play the selection counts only if direct control is enabled for gameplay
        // and the menu can act without pausing the game; otherwise the pointer decides.
        if (playerInput && playerInput->CanKeyboardControlMenusDuringGameplay() && menu.CanPause() &&
            !menu.pauseWhenEnabled)
            return selectedHere;
        return pointerTest();
    case GameState::Paused: return menuManager && menuManager->keyboardControlWhenPaused ? selectedHere : pointerTest();
    case GameState::DialogOptions:
        return menuManager && menuManager->keyboardControlWhenDialogOptions ? selectedHere : pointerTest();
    // In a cutscene there is no fallback to the pointer here: the menu must allow cutscene clicks
    // and the slot must be the selected one.
    case GameState::Cutscene: return menu.CanClickInCutscenes() && selectedHere;
    }
    return false;
}

// Offers navigation input to the menus in the same order as CheckForInput does. The first menu
// found on and navigable ends the search, so menus after it get no input and one press does not
// move two selections.
void PlayerMenus::CheckForDirectNav()
{
    const GameState state = CurrentGameStateForMenus();
    const Ref<PlayerInput> playerInput = VaraZirizev::GetPlayerInput();
    for (MenuList* list : {&customMenus, &dupSpeechMenus, &menus})
        for (std::size_t i = list->size(); i-- > 0;)
        {
            // The flag is cleared at the start of UpdateAllMenus. Calling this without that reset
            // would end it here at once.
            if (foundCanKeyboardControl)
                return;
            // Handling input may shorten the list, as in CheckForInput.
            if (i >= list->size())
                continue;
            const std::shared_ptr<Menu> menu = (*list)[i];
            if (!menu)
                continue;
            // While an interaction menu is being cycled, navigation input is withheld, so the same
            // keys do not also move a selection.
            if (menu->IsEnabled() && !IsCyclingInteractionMenu() && playerInput)
                playerInput->InputControlMenu(menu);
            if (menu->IsOn() && menu->CanCurrentlyKeyboardControl(state))
                foundCanKeyboardControl = true;
        }
}

GameState PlayerMenus::CurrentGameStateForMenus()
{
    // Falls back to normal play when there is no state handler, so callers always get a usable
    // state.
    const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler();
    return stateHandler ? stateHandler->GetGameState() : GameState::Normal;
}

} // namespace Ovix
