/*
 * Picks and shows the pointer's picture from the game state, the interaction method, the selected
 * item and what lies under the pointer. UpdateCursor settles visibility and cycling input first;
 * DrawCursor then brings the selection up to date and hands over to a branch that ends in DrawIcon
 * or draws an item's texture itself. With hardware rendering UpdateCursor calls DrawCursor as
 * well, while software rendering needs a separate call for the drawing. The shared selection is an
 * index into the CursorManager's icons, with -1 for the main cursor and itemSelected for an
 * inventory item. Changes to it go through SetSelectedCursor, which also raises the event.
 */
#include "framework/interface/PlayerCursor.h"

#include "engine/gui/Gui.h"
#include "engine/platform/Platform.h"
#include "engine/render/Texture.h"
#include "engine/scene/Application.h"
#include "framework/characters/PlayerMovement.h"
#include "framework/core/EngineVersionHandler.h"
#include "framework/core/EventManager.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/Button.h"
#include "framework/gameplay/Hotspot.h"
#include "framework/gameplay/InvInstance.h"
#include "framework/gameplay/InvItem.h"
#include "framework/gameplay/PlayerInteraction.h"
#include "framework/gameplay/RuntimeInventory.h"
#include "framework/interface/CursorManager.h"
#include "framework/interface/MenuElement.h"
#include "framework/interface/MenuManager.h"
#include "framework/interface/OvixScreen.h"
#include "framework/interface/PlayerInput.h"
#include "framework/interface/PlayerMenus.h"

#include <cmath>

namespace Ovix
{

namespace
{

/// The GUI depth of the cursor, over everything else that the framework draws but the fade.
constexpr int cursorDepth = -1;

bool ItemIsSelected()
{
    const Ref<RuntimeInventory> inventory = VaraZirizev::GetRuntimeInventory();
    return inventory && InvInstance::IsValid(inventory->SelectedInstance());
}

std::shared_ptr<InvInstance> SelectedItem()
{
    const Ref<RuntimeInventory> inventory = VaraZirizev::GetRuntimeInventory();
    // Null covers a missing inventory, no selection and a selection that is no longer valid, so
    // callers need just one test.
    return inventory && InvInstance::IsValid(inventory->SelectedInstance()) ? inventory->SelectedInstance() : nullptr;
}

bool InCutscene()
{
    const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler();
    return stateHandler && stateHandler->IsInCutscene();
}

Vector2 PointerPosition()
{
    const Ref<PlayerInput> input = VaraZirizev::GetPlayerInput();
    return input ? input->GetMousePosition() : Vector2{0, 0};
}

DragState CurrentDragState()
{
    const Ref<PlayerInput> input = VaraZirizev::GetPlayerInput();
    return input ? input->GetDragState() : DragState::None;
}

/// A square of the item cursor's size, centred on the pointer, in GUI pixels.
Rect ItemCursorRect(const CursorManager& cursors)
{
    // The size is a share of the screen's width, and y is flipped because the pointer counts from
    // the bottom while the GUI counts from the top. With size 0.06 on a 1000 by 800 screen and the
    // pointer at (500, 200), the side is 60 and the corner lies at (470, 570).
    const float side = cursors.inventoryCursorSize * float(OvixScreen::Width());
    const Vector2 pointer = PointerPosition();
    return {pointer.x - side / 2, float(OvixScreen::Height()) - pointer.y - side / 2, side, side};
}

/// The stack's own copy of its item's cursor icon, when it has a picture.
CursorIconBase* ItemCursorIcon(const std::shared_ptr<InvInstance>& instance)
{
    const std::shared_ptr<CursorIcon>& icon = instance ? instance->GetCursorIcon() : nullptr;
    // The raw pointer owns nothing: it is good only as long as the instance keeps its icon, so use
    // it within the draw and do not store it as an owner.
    return icon && icon->texture ? icon.get() : nullptr;
}

Ref<Engine::Texture> ItemTexture(const std::shared_ptr<InvInstance>& instance)
{
    return instance && instance->GetInvItem() ? instance->GetInvItem()->tex : Ref<Engine::Texture>{};
}

Ref<Engine::Texture> ItemActiveTexture(const std::shared_ptr<InvInstance>& instance)
{
    return instance && instance->GetInvItem() ? instance->GetInvItem()->activeTex : Ref<Engine::Texture>{};
}

/// The cursor icon that the menu element under the pointer names, when it names one with a picture.
CursorIcon* MenuElementCursorIcon(CursorManager& cursors)
{
    const Ref<PlayerMenus> playerMenus = VaraZirizev::GetPlayerMenus();
    if (!playerMenus || !playerMenus->IsMouseOverMenu())
        return nullptr;
    const std::shared_ptr<MenuElement>& element = playerMenus->MouseOverElement();
    if (!element || !element->changeCursor)
        return nullptr;
    // An ID without an icon, or an icon without a picture, counts as no request, and the caller
    // goes on to its own choice.
    CursorIcon* icon = cursors.GetCursorIconFromID(element->cursorID);
    return icon && icon->texture ? icon : nullptr;
}

/// Cycling stops over a hotspot that offers one interaction only.
bool OverSingleInteractionHotspot()
{
    const Ref<PlayerInteraction> interaction = VaraZirizev::GetPlayerInteraction();
    const Ref<Hotspot> hotspot = interaction ? interaction->GetActiveHotspot() : Ref<Hotspot>{};
    return hotspot && hotspot->IsSingleInteraction();
}

/// Selects the item that was selected last again; when that works the click is spent on it.
bool ReselectLastItem()
{
    const Ref<RuntimeInventory> inventory = VaraZirizev::GetRuntimeInventory();
    if (!inventory)
        return false;
    inventory->SelectItem(inventory->LastSelectedInstance(), SelectItemMode::Use);
    // Success is read from the inventory's state after the call, so a last item that has since
    // become invalid leaves the click unspent and lets the caller go on.
    if (!ItemIsSelected())
        return false;
    if (const Ref<PlayerInput> input = VaraZirizev::GetPlayerInput())
        input->ResetMouseClick();
    return true;
}

} // namespace

void PlayerCursor::Start()
{
    const Ref<CursorManager> cursors = VaraZirizev::GetCursorManager();
    if (cursors && cursors->cursorDisplay != CursorDisplay::Never && cursors->allowMainCursor &&
        !cursors->pointerIcon.texture)
        OvixDebug::LogWarning("Main cursor has no texture - please assign one in the Cursor Manager.");
    // Moves the selection from notStarted to the main cursor. It has to go through
    // SetSelectedCursor, which then raises the event but spares an item that is already selected.
    SetSelectedCursor(-1);
}

void PlayerCursor::OnDestroy()
{
    const Ref<CursorManager> cursors = VaraZirizev::GetCursorManager();
    if (!cursors)
        return;
    // The icons belong to the CursorManager and not to this object, so what they have cached has
    // to be dropped explicitly here.
    for (CursorIconBase* icon :
         {&cursors->waitIcon, &cursors->pointerIcon, &cursors->walkIcon, &cursors->mouseOverIcon})
    {
        icon->ClearCache();
        icon->ClearSprites();
    }
    for (CursorIcon& icon : cursors->cursorIcons)
    {
        icon.ClearCache();
        icon.ClearSprites();
    }
}

// The selection

void PlayerCursor::SetSelectedCursor(int value)
{
    // DrawCursor sets the selection again on each draw; this return keeps those repeats from
    // raising the event or touching the inventory.
    if (value == selectedCursor)
        return;
    // The first choice, as the cursor starts, leaves an item alone: a load may have selected one just before.
    const bool starting = selectedCursor == notStarted;
    // Stored before the inventory and the listeners are called, so whatever they call back already
    // reads the new selection, and setting the same value again ends at once.
    selectedCursor = value;
    // Choosing an icon or the main cursor gives up the selected item. The value itemSelected must
    // stay below -1, or choosing the item cursor would drop the very item it is to show.
    if (value >= -1 && !starting)
    {
        const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
        const Ref<RuntimeInventory> inventory = VaraZirizev::GetRuntimeInventory();
        if (settings && inventory && settings->CanSelectItems(false) && inventory->SelectedInstance())
            inventory->SetNull();
    }
    if (const Ref<EventManager> events = VaraZirizev::GetEventManager())
        events->Call_OnChangeCursorMode(value);
}

// Turns the index into the icon's ID, which need not be the same number: with IDs 4, 7 and 9,
// selection 1 gives 7. The result -1 stands for the main cursor, a selected item and an index
// beyond the list alike.
int PlayerCursor::GetSelectedCursorID() const
{
    const Ref<CursorManager> cursors = VaraZirizev::GetCursorManager();
    if (!cursors || selectedCursor < 0 || selectedCursor >= int(cursors->cursorIcons.size()))
        return -1;
    return cursors->cursorIcons[std::size_t(selectedCursor)].id;
}

void PlayerCursor::SetCursor(const CursorIcon* _icon)
{
    // Done here as well because SetSelectedCursor returns early when the index is unchanged and
    // otherwise asks the settings first; this call drops the item in either case.
    if (const Ref<RuntimeInventory> inventory = VaraZirizev::GetRuntimeInventory())
        inventory->SetNull();
    int index = -1;
    // The icon is found by address, not by ID or content. It has to be an element of the manager's
    // own list; a copy, like null, leaves the index at -1 and so selects the main cursor.
    if (const Ref<CursorManager> cursors = VaraZirizev::GetCursorManager(); cursors && _icon)
        for (std::size_t i = 0; i < cursors->cursorIcons.size(); ++i)
            if (&cursors->cursorIcons[i] == _icon)
                index = int(i);
    SetSelectedCursor(index);
}

void PlayerCursor::SetCursorFromID(int ID)
{
    const Ref<CursorManager> cursors = VaraZirizev::GetCursorManager();
    if (!cursors)
        return;
    // Passes the element's own address, as SetCursor requires. An unknown ID changes nothing, not
    // even the selected item, and with duplicate IDs the last match stays selected.
    for (const CursorIcon& icon : cursors->cursorIcons)
        if (icon.id == ID)
            SetCursor(&icon);
}

void PlayerCursor::SetSelectedCursorID(int _cursorID)
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    // Only stored here: DrawCursor turns it into a selection at its next draw. An ID that matches
    // no icon then gives the main cursor, and one below -1 ends the draw unless an item is
    // selected.
    if (settings && settings->interactionMethod == Ovix_InteractionMethod::CustomScript)
        manualCursorID = _cursorID;
    else
        OvixDebug::LogWarning(
            "The cursor ID can only be set manually if the 'Interaction method' is set to 'Custom Script'");
}

void PlayerCursor::CycleCursors()
{
    const Ref<CursorManager> cursors = VaraZirizev::GetCursorManager();
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (!cursors || !settings || OverSingleInteractionHotspot())
        return;

    const int count = int(cursors->cursorIcons.size());
    // Any negative selection starts the search at index 0. With three icons of which the middle
    // one has dontCycle, the steps are 0, then 2, then on to the item or the main cursor below.
    for (int next = std::max(selectedCursor, -1) + 1; next < count; ++next)
        if (!cursors->cursorIcons[std::size_t(next)].dontCycle)
        {
            SetSelectedCursor(next);
            return;
        }

    // The last item takes its turn after the final icon. The selection is not moved here; the next
    // DrawCursor sees the selected item and sets itemSelected itself. Without the test for 0 or
    // more, a list with nothing to cycle would jump from the main cursor to the item.
    if (selectedCursor >= 0 && settings->cycleInventoryCursors && ReselectLastItem())
        return;
    SetSelectedCursor(-1);
}

void PlayerCursor::CycleCursorsBack()
{
    const Ref<CursorManager> cursors = VaraZirizev::GetCursorManager();
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (!cursors || !settings || OverSingleInteractionHotspot())
        return;

    // Searches downwards from start, which may be -1: the loop is then skipped and the main cursor
    // comes out, as it does for an empty list or one where all icons have dontCycle.
    const auto previousFrom = [&](int start) {
        for (int index = start; index >= 0; --index)
            if (!cursors->cursorIcons[std::size_t(index)].dontCycle)
                return index;
        return -1;
    };
    const int last = int(cursors->cursorIcons.size()) - 1;
    // Backwards the item lies between the main cursor and the last icon, the mirror of its place
    // in CycleCursors. If no item can be selected again, the search goes on with the last icon.
    if (selectedCursor == -1 && settings->cycleInventoryCursors && ReselectLastItem())
    {
        SetSelectedCursor(itemSelected);
        return;
    }
    // Both the main cursor and a selected item lead to the last icon that may be cycled to.
    // Otherwise the search starts one below the present index, capped so that it stays inside a
    // list that has become shorter: with three icons, selection 2 starts at 1 and a stale 7 starts
    // at 2.
    if (selectedCursor < 0)
        SetSelectedCursor(previousFrom(last));
    else
        SetSelectedCursor(previousFrom(std::min(selectedCursor, last + 1) - 1));
}

// Software rendering is required because two icons need two positions, and the hardware branch of
// DrawIcon ignores the offset and sets a single device image.
bool PlayerCursor::CanDisplayIconsSideBySide() const
{
    const Ref<CursorManager> cursors = VaraZirizev::GetCursorManager();
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    return cursors && settings && cursors->lookUseCursorAction == LookUseCursorAction::DisplayBothSideBySide &&
           cursors->cursorRendering == CursorRendering::Software &&
           settings->interactionMethod == Ovix_InteractionMethod::ContextSensitive;
}

// Tests the same setting as CanDisplayIconsSideBySide for a different value, so the two are never
// true together and DrawContextIcons may ask them in turn.
bool PlayerCursor::CanCycleContextSensitiveMode() const
{
    const Ref<CursorManager> cursors = VaraZirizev::GetCursorManager();
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    return cursors && settings && cursors->lookUseCursorAction == LookUseCursorAction::RightClickCyclesModes &&
           settings->interactionMethod == Ovix_InteractionMethod::ContextSensitive;
}

bool PlayerCursor::CanCurrentlyCycleCursor() const
{
    const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler();
    const Ref<CursorManager> cursors = VaraZirizev::GetCursorManager();
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (!stateHandler || !settings)
        return false;
    // Gameplay needs no further permission, nor a CursorManager. Outside it the game must be
    // paused, the manager must allow cycling then, and the interaction method or the inventory
    // must offer something to cycle.
    if (stateHandler->IsInGameplay())
        return true;
    if (!cursors || !cursors->allowCursorCyclingWhenPaused || !stateHandler->IsPaused())
        return false;
    return settings->interactionMethod == Ovix_InteractionMethod::ContextSensitive ||
           settings->GetInventoryInteractions() == InventoryInteractions::Multiple;
}

// Switches the device's own cursor. This is separate from showCursor, which decides whether
// DrawCursor shows anything.
void PlayerCursor::SetCursorVisibility(bool state)
{
    Engine::Application::GetPlatform().SetCursorVisible(state);
}

// Each frame

void PlayerCursor::UpdateCursor()
{
    const Ref<CursorManager> cursors = VaraZirizev::GetCursorManager();
    if (!cursors)
    {
        // With no manager there are no icons to draw, so the device's cursor is left on for the
        // player.
        SetCursorVisibility(true);
        return;
    }
    // Uses canShowHardwareCursor as the last DrawCursor left it, so a change in the cursor lock
    // reaches the device's cursor one update after the draw that noticed it.
    if (cursors->cursorRendering == CursorRendering::Software)
        UpdateSystemCursor();
    // Has to come before DrawCursor, which reads showCursor to choose between drawing and clearing
    // the image.
    showCursor = DecideShowCursor();
    UpdateCyclingInputs();
    // Here drawing means giving the device an image, which does not depend on a GUI pass, so it
    // can follow at once and also sees any cycling done just above.
    if (cursors->cursorRendering == CursorRendering::Hardware)
    {
        SetCursorVisibility(showCursor);
        DrawCursor();
    }
}

void PlayerCursor::UpdateSystemCursor()
{
    const Ref<CursorManager> cursors = VaraZirizev::GetCursorManager();
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (!cursors || !settings)
        return;
    const bool drawsMainCursor = cursors->allowMainCursor && cursors->pointerIcon.texture;
    const bool drawsItem = ItemIsSelected() && cursors->inventoryHandling != InventoryHandling::ChangeHotspotLabel;
    SetCursorVisibility(canShowHardwareCursor && CurrentDragState() != DragState::Moveable && !drawsMainCursor &&
                        !drawsItem && settings->inputMethod == InputMethod::MouseAndKeyboard && !InCutscene());
}

bool PlayerCursor::DecideShowCursor() const
{
    if (forceOffCursor)
        return false;
    const Ref<CursorManager> cursors = VaraZirizev::GetCursorManager();
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler();
    if (!cursors || !settings || !stateHandler)
        return false;
    const GameState state = stateHandler->GetGameState();
    // The rules run in order and the first that fits decides. In a cutscene the wait icon's
    // picture alone counts, whatever cursorDisplay says.
    if (state == GameState::Cutscene)
        return bool(cursors->waitIcon.texture);
    // Without a touch screen, menus and conversations are settled here: the cursor shows unless
    // keys or a pad drive them. The pause rule below is therefore reached only with a touch
    // screen.
    if ((state == GameState::DialogOptions || state == GameState::Paused) && !settings->IsTouchScreen())
    {
        const Ref<MenuManager> menus = VaraZirizev::GetMenuManager();
        const bool keyboardControl = menus && (state == GameState::Paused ? menus->keyboardControlWhenPaused
                                                                          : menus->keyboardControlWhenDialogOptions);
        return !keyboardControl;
    }
    if (state == GameState::Paused &&
        (cursors->cursorDisplay == CursorDisplay::Always || cursors->cursorDisplay == CursorDisplay::OnlyWhenPaused))
        return true;
    if (CurrentDragState() == DragState::Moveable && cursors->hideCursorWhenDraggingMoveables)
        return false;
    // A touch screen that is paused gets here when cursorDisplay asks for no cursor in pauses, and
    // is answered with false.
    return state == GameState::Normal || state == GameState::DialogOptions;
}

void PlayerCursor::UpdateCyclingInputs()
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    const Ref<CursorManager> cursors = VaraZirizev::GetCursorManager();
    const Ref<PlayerInput> input = VaraZirizev::GetPlayerInput();
    const Ref<PlayerInteraction> interaction = VaraZirizev::GetPlayerInteraction();
    if (!settings || !cursors || !input)
        return;
    // Read once before the branches, since some of them spend the click with ResetMouseClick.
    const bool rightClick = input->GetMouseState() == MouseState::RightClick;
    switch (settings->interactionMethod)
    {
    case Ovix_InteractionMethod::ChooseHotspotThenInteraction:
        if (!interaction ||
            settings->SelectInteractionMethod() != SelectInteractions::CyclingCursorAndClickingHotspot ||
            !CanCurrentlyCycleCursor())
            return;
        // The right button cycles here without asking cursors->cycleCursors, unlike in the next
        // method. If both directions are pressed in one frame, forward wins.
        if (rightClick || input->InputGetButtonDown("CycleCursors"))
            interaction->SetNextInteraction();
        else if (input->InputGetButtonDown("CycleCursorsBack"))
            interaction->SetPreviousInteraction();
        return;
    case Ovix_InteractionMethod::ChooseInteractionThenHotspot:
        if (!CanCurrentlyCycleCursor())
            return;
        if (input->InputGetButtonDown("CycleCursors") || (cursors->cycleCursors && rightClick))
            CycleCursors();
        else if (input->InputGetButtonDown("CycleCursorsBack"))
            CycleCursorsBack();
        return;
    case Ovix_InteractionMethod::ContextSensitive:
    {
        if (!CanCycleContextSensitiveMode() || !rightClick || !CanCurrentlyCycleCursor())
            return;
        const Ref<Hotspot> hotspot = interaction ? interaction->GetActiveHotspot() : Ref<Hotspot>{};
        const Ref<RuntimeInventory> inventory = VaraZirizev::GetRuntimeInventory();
        // An item counts only when no hotspot is active and no item is selected. A list of look
        // actions is enough, because ShowContextIcons treats each item as usable.
        const bool overLookableItem = !hotspot && inventory && !InvInstance::IsValid(inventory->SelectedInstance()) &&
                                      inventory->hoverItem() && inventory->hoverItem()->lookActionList;
        // Switching makes sense only with both a use and a look to choose from; a hotspot with one
        // of them leaves the mode and the click alone.
        if ((hotspot && hotspot->HasContextUse() && hotspot->HasContextLook()) || overLookableItem)
        {
            // The mode is kept from one hotspot to the next: after a switch to look,
            // DrawContextIcons shows the look icon on the next hotspot that has both as well.
            contextCycleExamine = !contextCycleExamine;
            input->ResetMouseClick();
        }
        return;
    }
    case Ovix_InteractionMethod::CustomScript: return;
    }
}

// Drawing

void PlayerCursor::ClearActiveIcons()
{
    // With these at null, the next DrawIcon takes its icon as changed, so it restarts the
    // animation and sends the image to the device even if the texture is the same as before.
    activeIcon = nullptr;
    activeLookIcon = nullptr;
    lastCursorName.clear();
}

void PlayerCursor::DrawCursor()
{
    const Ref<CursorManager> cursors = VaraZirizev::GetCursorManager();
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (!cursors || !settings)
        return;
    if (!showCursor)
    {
        // The flag makes the clearing happen once for each time the cursor is hidden, so the
        // device and the listeners are not told again on each draw.
        if (!isDrawingHiddenCursor)
        {
            isDrawingHiddenCursor = true;
            ClearActiveIcons();
            Engine::Application::GetPlatform().SetCursorImage(nullptr, {0, 0});
            if (const Ref<EventManager> events = VaraZirizev::GetEventManager())
                events->Call_OnSetHardwareCursor({}, {0, 0});
        }
        return;
    }
    isDrawingHiddenCursor = false;

    // Leaves before any icon is chosen. The cleared flag makes UpdateSystemCursor hide the
    // device's cursor too, until a later draw gets past this point and sets it again.
    if (EngineVersionHandler::CursorLock() && settings->hideLockedCursor)
    {
        canShowHardwareCursor = false;
        return;
    }
    Engine::Gui::SetDepth(cursorDepth);
    canShowHardwareCursor = true;

    const Ref<PlayerInteraction> interaction = VaraZirizev::GetPlayerInteraction();
    const Ref<Hotspot> hotspot = interaction ? interaction->GetActiveHotspot() : Ref<Hotspot>{};
    const bool itemSelectedNow = ItemIsSelected();
    switch (settings->interactionMethod)
    {
    case Ovix_InteractionMethod::CustomScript:
        // A selected item goes before the manual ID, even one below -1 that would otherwise draw
        // nothing.
        if (itemSelectedNow)
            SetSelectedCursor(itemSelected);
        else if (manualCursorID < -1)
            return;
        else
        {
            // The manual cursor is an icon's ID, the selection an index into the icons.
            const CursorIcon* icon = cursors->GetCursorIconFromID(manualCursorID);
            // Subtracting the start of the list turns the pointer into an index: the third element
            // gives 2. This holds only while GetCursorIconFromID returns an element of cursorIcons
            // itself and not a copy.
            SetSelectedCursor(icon ? int(icon - cursors->cursorIcons.data()) : -1);
        }
        break;
    case Ovix_InteractionMethod::ContextSensitive:
        // The selection is worked out anew on each draw in this method: the item first, then the
        // hotspot's first use icon, then the main cursor. A value set elsewhere does not last.
        if (itemSelectedNow)
            SetSelectedCursor(itemSelected);
        else if (hotspot && hotspot->HasContextUse())
        {
            const CursorIcon* icon = cursors->GetCursorIconFromID(hotspot->GetFirstUseIcon());
            SetSelectedCursor(icon ? int(icon - cursors->cursorIcons.data()) : -1);
        }
        else
            SetSelectedCursor(-1);
        break;
    case Ovix_InteractionMethod::ChooseInteractionThenHotspot:
    case Ovix_InteractionMethod::ChooseHotspotThenInteraction:
        // In these two methods the selection belongs to the player's cycling, so it is left alone
        // unless an item takes over.
        if (itemSelectedNow)
            SetSelectedCursor(itemSelected);
        break;
    }

    // Comes before the item and hotspot branches, so neither shows through in a cutscene. A menu
    // element under the pointer may still replace the wait icon with its own.
    if (InCutscene() && cursors->waitIcon.texture)
    {
        CursorIcon* elementIcon = MenuElementCursorIcon(*cursors);
        DrawIcon(elementIcon ? *elementIcon : cursors->waitIcon, false);
        return;
    }
    // Tested before the hotspot because DrawItemSelection needs the hotspot as well, to tell
    // whether the item can be used on it.
    if (selectedCursor == itemSelected)
    {
        DrawItemSelection(hotspot);
        return;
    }
    if (hotspot)
    {
        DrawOverHotspot(hotspot);
        return;
    }
    if (settings->interactionMethod == Ovix_InteractionMethod::ContextSensitive &&
        cursors->allowInteractionCursorForInventory)
        if (const Ref<RuntimeInventory> inventory = VaraZirizev::GetRuntimeInventory())
            if (const std::shared_ptr<InvItem> hovered = inventory->hoverItem())
            {
                ShowContextIcons(*hovered);
                return;
            }
    // Nothing lies under the pointer here, so the icon stands still if animation is kept for
    // hotspots. DrawOverHotspot passes true instead.
    if (settings->interactionMethod == Ovix_InteractionMethod::ChooseInteractionThenHotspot && selectedCursor >= 0)
        DrawSelectedInteraction(!cursors->onlyAnimateOverHotspots);
    else
        DrawMainCursor();
}

void PlayerCursor::DrawSelectedInteraction(bool canAnimate)
{
    const Ref<CursorManager> cursors = VaraZirizev::GetCursorManager();
    // The index may be negative or out of date against the list, so it is checked before use and
    // the main cursor stands in.
    if (!cursors || selectedCursor < 0 || selectedCursor >= int(cursors->cursorIcons.size()))
    {
        DrawMainCursor();
        return;
    }
    DrawIcon({0, 0}, cursors->cursorIcons[std::size_t(selectedCursor)], false, canAnimate);
}

void PlayerCursor::DrawOverHotspot(const Ref<Hotspot>& hotspot)
{
    const Ref<CursorManager> cursors = VaraZirizev::GetCursorManager();
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    const Ref<PlayerInteraction> interaction = VaraZirizev::GetPlayerInteraction();
    if (!cursors || !settings)
        return;
    if (settings->interactionMethod == Ovix_InteractionMethod::ContextSensitive)
    {
        if (cursors->allowInteractionCursor)
            ShowContextIcons(hotspot);
        else
            DrawMainCursor();
        return;
    }
    // The icon comes from the interaction that PlayerInteraction has cycled to, not from
    // selectedCursor, which this method does not use for its choice.
    if (settings->interactionMethod == Ovix_InteractionMethod::ChooseHotspotThenInteraction &&
        settings->SelectInteractionMethod() == SelectInteractions::CyclingCursorAndClickingHotspot && interaction)
    {
        if (CursorIcon* icon = cursors->GetCursorIconFromID(interaction->GetActiveUseButtonIconID()))
            DrawIcon(*icon, false);
        else
            DrawMainCursor();
        return;
    }
    const bool severalInteractions = !hotspot->IsSingleInteraction();
    if (!cursors->allowInteractionCursor || severalInteractions || selectedCursor < 0)
    {
        if (cursors->mouseOverIcon.texture)
            DrawIcon(cursors->mouseOverIcon, false);
        else
            DrawMainCursor();
        return;
    }
    DrawSelectedInteraction(true);
}

void PlayerCursor::ShowContextIcons(const Ref<Hotspot>& hotspot)
{
    DrawContextIcons(hotspot->HasContextUse(), hotspot->GetFirstUseIcon(), hotspot->HasContextLook(), true);
}

void PlayerCursor::ShowContextIcons(const InvItem& item)
{
    // An item can always be used: a click selects it when it has no use of its own.
    const Ref<CursorManager> cursors = VaraZirizev::GetCursorManager();
    // An item is no hotspot, so its icons move only when onlyAnimateOverHotspots is off, while the
    // hotspot overload always allows it.
    DrawContextIcons(true, item.useIconID, bool(item.lookActionList), cursors && !cursors->onlyAnimateOverHotspots);
}

void PlayerCursor::DrawContextIcons(bool hasUse, int useIconID, bool hasLook, bool canAnimate)
{
    const Ref<CursorManager> cursors = VaraZirizev::GetCursorManager();
    if (!cursors)
        return;
    // Null when no icon has that ID. A look is then passed over below, leaving the use icon or the
    // main cursor.
    CursorIcon* lookIcon = cursors->GetCursorIconFromID(cursors->lookCursor_ID);
    if (hasUse)
    {
        CursorIcon* useIcon = cursors->GetCursorIconFromID(useIconID);
        if (hasLook && lookIcon)
        {
            if (CanDisplayIconsSideBySide() && useIcon)
            {
                // Half an icon's width to each side of the pointer.
                const float offset = useIcon->size * float(OvixScreen::Width()) * 0.5f;
                // With size 0.05 on a screen 1000 pixels wide the offset is 25, so the icons'
                // centres lie 50 pixels apart, one icon's width.
                DrawIcon({-offset, 0}, *useIcon, false, canAnimate);
                // Passing true for isLook gives this icon its own slot in DrawIcon. In a shared
                // slot the two would replace each other on each draw and their animations would be
                // reset each time.
                DrawIcon({offset, 0}, *lookIcon, true, canAnimate);
                return;
            }
            // contextCycleExamine is switched by a right click in UpdateCyclingInputs. It counts
            // only where both icons exist, so a hotspot with just a use still shows its use icon.
            if (CanCycleContextSensitiveMode() && contextCycleExamine)
            {
                DrawIcon({0, 0}, *lookIcon, true, canAnimate);
                return;
            }
        }
        if (useIcon)
            DrawIcon({0, 0}, *useIcon, false, canAnimate);
        else
            DrawMainCursor();
        return;
    }
    if (hasLook && lookIcon)
    {
        DrawIcon({0, 0}, *lookIcon, true, canAnimate);
        return;
    }
    DrawMainCursor();
}

void PlayerCursor::DrawMainCursor()
{
    const Ref<CursorManager> cursors = VaraZirizev::GetCursorManager();
    const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler();
    // Many branches fall back to this method, so the display settings are checked here and not by
    // each caller; drawing nothing is a normal outcome.
    if (!cursors || !stateHandler || !showCursor || cursors->cursorDisplay == CursorDisplay::Never ||
        !cursors->allowMainCursor || InCutscene())
        return;
    if (cursors->cursorDisplay == CursorDisplay::OnlyWhenPaused && !stateHandler->IsPaused())
        return;

    // Placed before the walk and pointer icons, so a menu element's own cursor replaces both.
    if (CursorIcon* elementIcon = MenuElementCursorIcon(*cursors))
    {
        DrawIcon(*elementIcon, false);
        return;
    }
    const Ref<PlayerMenus> playerMenus = VaraZirizev::GetPlayerMenus();
    const bool overMenus = playerMenus && (playerMenus->IsMouseOverMenu() || playerMenus->IsInteractionMenuOn());
    bool showWalk = cursors->allowWalkCursor && cursors->walkIcon.texture && !overMenus && stateHandler->IsInGameplay();
    // The navigation mesh is asked last, and only when the walk icon could be shown at all. A zero
    // vector from ClickPoint counts as no place to walk to.
    if (showWalk && cursors->onlyWalkWhenOverNavMesh)
    {
        const Ref<PlayerMovement> movement = VaraZirizev::GetPlayerMovement();
        showWalk = movement && movement->ClickPoint(PointerPosition(), true) != Vector3{0, 0, 0};
    }
    if (showWalk)
        DrawIcon(cursors->walkIcon, false);
    else if (cursors->pointerIcon.texture)
        DrawIcon(cursors->pointerIcon, false);
}

void PlayerCursor::DrawItemSelection(const Ref<Hotspot>& hotspot)
{
    const Ref<CursorManager> cursors = VaraZirizev::GetCursorManager();
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    const Ref<PlayerInteraction> interaction = VaraZirizev::GetPlayerInteraction();
    const Ref<RuntimeInventory> inventory = VaraZirizev::GetRuntimeInventory();
    const std::shared_ptr<InvInstance> instance = SelectedItem();
    if (!cursors || !settings || !instance)
        return;

    // An interaction chosen by cycling while the pointer is off any hotspot ends the item's turn:
    // the index is reset, the item dropped, and this draw shows nothing.
    if (settings->SelectInteractionMethod() == SelectInteractions::CyclingCursorAndClickingHotspot &&
        settings->cycleInventoryCursors && !hotspot && interaction && interaction->InteractionIndex() >= 0)
    {
        interaction->ResetInteractionIndex();
        if (inventory)
            inventory->SetNull();
        return;
    }
    // With drag and drop an item is shown only while it is being dragged; a selection without a
    // drag looks like the ordinary cursor.
    if (settings->InventoryDragDrop() && CurrentDragState() != DragState::Inventory)
    {
        DrawMainCursor();
        return;
    }

    const bool labelShowing = interaction && !interaction->InteractionLabel().empty();
    const std::shared_ptr<InvItem> hovered = inventory ? inventory->hoverItem() : nullptr;
    const bool handled = settings->activeWhenUnhandled ||
                         (hotspot && hotspot->HasInventoryInteraction(instance->GetInvItem())) ||
                         (hovered && instance->GetInvItem()->DoesHaveInventoryInteraction(*hovered));
    // All four must hold. Pulse over a hotspot that accepts the item is active only while a label
    // shows; the same item with the effect set to None is drawn plainly.
    const bool active = settings->inventoryActiveEffect != InventoryActiveEffect::None && instance->CanBeAnimated() &&
                        labelShowing && handled;
    const bool drawsItem = cursors->inventoryHandling != InventoryHandling::ChangeHotspotLabel;
    if (active)
    {
        if (drawsItem)
            DrawActiveInventoryCursor(instance);
    }
    else if (drawsItem)
    {
        // Either picture will do, so the warning needs both to be absent; DrawInventoryCursor then
        // draws nothing.
        if (!ItemCursorIcon(instance) && !ItemTexture(instance))
            OvixDebug::LogWarning("Cannot change cursor to display the selected Inventory item because the item '" +
                                  (instance->GetInvItem() ? instance->GetInvItem()->label : std::string()) +
                                  "' has no associated graphic.");
        DrawInventoryCursor(instance);
    }
    // When items only change the hotspot label, the cursor still needs a picture, so the
    // mouse-over icon or the main cursor is drawn as if no item were held.
    if (!drawsItem)
    {
        if (hotspot && cursors->mouseOverIcon.texture &&
            settings->interactionMethod != Ovix_InteractionMethod::ContextSensitive)
            DrawIcon(cursors->mouseOverIcon, false);
        else
            DrawMainCursor();
    }

    // Drawn after the item so that the number lies on top, in the same square. A count of 1 is not
    // written out.
    if (instance->TransferCount() >= 2)
    {
        const Rect square = ItemCursorRect(*cursors);
        Engine::Gui::Label(square, std::to_string(instance->TransferCount()), cursors->GetDisplayCountStyle());
    }
}

void PlayerCursor::DrawInventoryCursor(const std::shared_ptr<InvInstance>& instance)
{
    const Ref<CursorManager> cursors = VaraZirizev::GetCursorManager();
    if (!cursors)
        return;
    // The item's own cursor icon goes before its inventory texture, and its size and click offset
    // then come from the icon and not from ItemCursorRect.
    if (CursorIconBase* icon = ItemCursorIcon(instance); icon && icon->texture)
    {
        DrawIcon(*icon, false);
        return;
    }
    if (const Ref<Engine::Texture> texture = ItemTexture(instance))
    {
        Engine::Gui::DrawTexture(ItemCursorRect(*cursors), texture, Engine::ScaleMode::ScaleToFit);
        RecordCursorTexture(texture);
    }
}

void PlayerCursor::DrawActiveInventoryCursor(const std::shared_ptr<InvInstance>& instance)
{
    const Ref<CursorManager> cursors = VaraZirizev::GetCursorManager();
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (!cursors || !settings)
        return;
    // An item with its own cursor icon looks the same active or not: the two effects below apply
    // to plain textures only.
    if (CursorIconBase* icon = ItemCursorIcon(instance); icon && icon->texture)
    {
        DrawIcon(*icon, false);
        return;
    }
    const Rect square = ItemCursorRect(*cursors);
    const Ref<Engine::Texture> activeTexture = ItemActiveTexture(instance);
    if (settings->inventoryActiveEffect == InventoryActiveEffect::Simple)
    {
        if (activeTexture)
            Engine::Gui::DrawTexture(square, activeTexture, Engine::ScaleMode::ScaleToFit);
        RecordCursorTexture(activeTexture);
        return;
    }

    // Pulse: up from 0 to 1 and back, at the settings' speed.
    if (pulseDirection == 0)
        pulseDirection = 1;
    // Scaling by the frame's time keeps the pace the same at any frame rate. At speed 2 and 0.02
    // seconds a frame each step is 0.04, so the way up takes about 25 frames, half a second.
    // Clamping at the ends stops a long frame from pushing the opacity past 0 or 1.
    pulse += float(pulseDirection) * settings->inventoryPulseSpeed * Time::DeltaTime();
    if (pulse >= 1)
    {
        pulse = 1;
        pulseDirection = -1;
    }
    else if (pulse <= 0)
    {
        pulse = 0;
        pulseDirection = 1;
    }
    // The normal texture goes first at full strength and the active one over it with pulse as its
    // opacity: at 0.25 a quarter of the active picture shows. Swapping the two would hide the
    // effect.
    if (const Ref<Engine::Texture> texture = ItemTexture(instance))
        Engine::Gui::DrawTexture(square, texture, Engine::ScaleMode::ScaleToFit);
    if (activeTexture)
        Engine::Gui::DrawTexture(square, activeTexture, Engine::ScaleMode::ScaleToFit, true,
                                 Color::white.WithAlpha(pulse));
    RecordCursorTexture(activeTexture);
}

void PlayerCursor::DrawIcon(Vector2 offset, CursorIconBase& icon, bool isLook, bool canAnimate)
{
    const Ref<CursorManager> cursors = VaraZirizev::GetCursorManager();
    if (!cursors)
        return;
    // A reference to the field itself, so the assignment below is remembered for the next draw.
    // Use and look icons are tracked apart because both can be drawn in one pass.
    const CursorIconBase*& active = isLook ? activeLookIcon : activeIcon;
    const bool changed = active != &icon;
    if (changed)
    {
        active = &icon;
        // An icon that comes into use starts its animation afresh; one that stays in use must not
        // be reset, or it would never get past its start.
        icon.Reset();
    }

    if (cursors->cursorRendering == CursorRendering::Hardware)
    {
        Ref<Engine::Texture> texture;
        if (icon.isAnimated && icon.numFrames > 0)
        {
            // Fetched before the name is compared, so an unchanged frame skips only the device
            // call and the event, not the call that supplies the animation's texture.
            texture = icon.GetAnimatedTexture(canAnimate);
            if (!changed && icon.GetName() == lastCursorName)
                return;
            lastCursorName = icon.GetName();
        }
        else
        {
            // A still icon that is already showing need not be sent to the device again on each
            // draw. A newly active icon is sent even if it shares the texture.
            if (!changed && icon.texture == currentCursorTexture)
                return;
            texture = icon.texture;
            lastCursorName.clear();
        }
        if (!texture)
            return;
        // The icon's click offset is a share of its size from its centre; the device wants pixels from the corner.
        const Vector2 size{float(texture->Width()), float(texture->Height())};
        // For a 64 by 64 texture, a click offset of (0, 0) gives (32, 32), the middle; (-0.5,
        // -0.5) gives the corner (0, 0), and 0.25 across gives 48.
        const Engine::Vector2Int hotspot{int(std::lround(size.x * (0.5f + icon.clickOffset.x))),
                                         int(std::lround(size.y * (0.5f + icon.clickOffset.y)))};
        Engine::Application::GetPlatform().SetCursorImage(texture.Get(), hotspot);
        // Listeners get the offset as the icon's share of its size, not the pixel position that
        // the device was given.
        if (const Ref<EventManager> events = VaraZirizev::GetEventManager())
            events->Call_OnSetHardwareCursor(texture, icon.clickOffset);
        RecordCursorTexture(texture);
        return;
    }
    // The offset for icons side by side takes effect only here, in software rendering.
    RecordCursorTexture(icon.Draw(PointerPosition() + offset, canAnimate));
}

void PlayerCursor::Describe(TypeBuilder<PlayerCursor>&) {}
ENGINE_REGISTER(PlayerCursor);

} // namespace Ovix
