/*
 * Shows interaction icons in a menu, in one of two modes that nearly the whole code branches on:
 * one fixed icon, `iconID`, bound to a single engine-UI button, or a scrolling list of icons bound
 * to UI slots. RecalculateSize fills the run-time state that the rest reads: `icon` for the fixed
 * mode, `iconIDs` and `listedIcons` for the list. The ids follow `offset` at once, while the icon
 * copies and labels hold the page of the last RecalculateSize. A click turns its slot into an icon
 * id and hands that to the player interaction.
 */
#include "framework/interface/menus/MenuInteraction.h"

#include "engine/gui/Gui.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiText.h"
#include "framework/core/AdvGame.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/Button.h"
#include "framework/gameplay/Hotspot.h"
#include "framework/gameplay/InvInstance.h"
#include "framework/gameplay/InvItem.h"
#include "framework/gameplay/PlayerInteraction.h"
#include "framework/interface/CursorManager.h"
#include "framework/interface/Menu.h"
#include "framework/interface/Ovix_ShiftInventory.h"
#include "framework/interface/PlayerInput.h"
#include "framework/interface/menus/UISlot.h"
#include "framework/save/Options.h"

#include <algorithm>

namespace Ovix
{

void MenuInteraction::Declare()
{
    // The base goes first, so that the values below win over the ones it sets.
    MenuElement::Declare();
    isVisible = true;
    isClickable = true;
    fixedIcon = true;
    maxSlots = 5;
    numSlots = 1;
    displayType = Ovix_DisplayType::IconOnly;
    anchor = Engine::TextAnchor::MiddleCenter;
    outlineSize = 2;
    // The same -1 that GetIconIDAtSlot gives for a slot without an icon.
    iconID = -1;
    SetSize({5, 5});
}

// With `ignoreEngineUI` the copy lets go of the fixed icon's button, so that it doesn't drive the
// button of the element it came from until LoadEngineUI links one.
std::shared_ptr<MenuElement> MenuInteraction::DuplicateSelf(bool /*fromEditor*/, bool ignoreEngineUI)
{
    auto copy = std::static_pointer_cast<MenuInteraction>(DuplicateAs<MenuInteraction>());
    if (ignoreEngineUI)
        copy->uiButton = {};
    return copy;
}

// The list mode leaves all binding to LinkSlots. The fixed mode finds one button and takes its
// text and picture from the button's children, so those two need the button first.
void MenuInteraction::LoadEngineUI(std::shared_ptr<Menu> menu, Ref<Engine::Canvas> canvas)
{
    if (!fixedIcon)
    {
        LinkSlots(menu, canvas, uiPointerState, false, false);
        return;
    }
    uiButton = LinkUIElement<Engine::Button>(canvas);
    if (!uiButton)
        return;
    uiText = uiButton->GetComponentInChildren<Engine::UiText>(true);
    uiImage = uiButton->GetComponentInChildren<Engine::Image>(true);
    CreateUIEvent(uiButton, menu, uiPointerState);
    CreateHoverSoundHandler(uiButton, menu, 0);
}

// With a fixed icon the slot number is ignored, here and in the two methods below: one button
// answers for the whole element.
Ref<GameObject> MenuInteraction::GetObjectToSelect(int slot)
{
    return fixedIcon ? ObjectOf(uiButton.Get()) : MenuSlotList::GetObjectToSelect(slot);
}

Ref<Engine::RectTransform> MenuInteraction::GetRectTransform(int slot)
{
    return fixedIcon ? RectTransformOf(uiButton.Get()) : MenuSlotList::GetRectTransform(slot);
}

bool MenuInteraction::IsSelectedByEventSystem(int slot)
{
    return fixedIcon ? IsFocused(uiButton.Get()) : MenuSlotList::IsSelectedByEventSystem(slot);
}

void MenuInteraction::SetUIInteractableState(bool state)
{
    if (!fixedIcon)
    {
        MenuSlotList::SetUIInteractableState(state);
        return;
    }
    if (uiButton)
        uiButton->SetInteractable(state);
}

// The list is hidden by allowing 0 visible slots, in the manner that `uiSelectableHideStyle` sets.
// A fixed icon's object is switched off whatever that style is.
void MenuInteraction::HideAllUISlots()
{
    if (!fixedIcon)
    {
        LimitUISlotVisibility(uiSlots, 0, uiSelectableHideStyle);
        return;
    }
    if (uiButton)
        uiButton->GetGameObject()->SetActive(false);
}

// Matching the target

void MenuInteraction::MatchInteractions(const std::shared_ptr<InvItem>& item)
{
    // A list is left alone, since it works out its own icons in OfferedIconIDs.
    if (!fixedIcon)
        return;
    // A null item, or one without interactions, hides the icon.
    const bool offered =
        item && std::any_of(item->interactions.begin(), item->interactions.end(),
                            [&](const InvInteraction& interaction) { return interaction.icon.id == iconID; });
    SetVisible(offered);
}

void MenuInteraction::MatchInteractions(const std::vector<std::shared_ptr<Button>>& buttons)
{
    if (!fixedIcon)
        return;
    // Disabled buttons don't count: with `iconID` 2 and the buttons 1 and 2, the latter disabled,
    // the icon is hidden.
    SetVisible(std::any_of(buttons.begin(), buttons.end(), [&](const std::shared_ptr<Button>& button) {
        return button && button->iconID == iconID && !button->isDisabled;
    }));
}

// Can show the icon but never hides it, so that it may be called for one button after another
// without a later mismatch undoing an earlier match. An icon already visible keeps its
// `isClickable` as it is.
void MenuInteraction::MatchUseInteraction(const Button& button)
{
    if (fixedIcon && button.iconID == iconID && !button.isDisabled && !IsVisible())
    {
        isClickable = true;
        SetVisible(true);
    }
}

void MenuInteraction::MatchInteraction(int _iconID)
{
    if (fixedIcon && _iconID == iconID && !IsVisible())
    {
        isClickable = true;
        SetVisible(true);
    }
}

// Lists ids in the order that the slots show them. Without a cursor manager the list is empty;
// without settings, or with automatic hiding off, it holds every cursor icon, whatever the target
// is.
std::vector<int> MenuInteraction::OfferedIconIDs() const
{
    std::vector<int> ids;
    const Ref<CursorManager> cursors = VaraZirizev::GetCursorManager();
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (!cursors)
        return ids;
    if (!settings || !settings->autoHideInteractionIcons)
    {
        for (const CursorIcon& cursorIcon : cursors->cursorIcons)
            ids.push_back(cursorIcon.id);
        return ids;
    }
    const std::shared_ptr<Menu> menu = ParentMenu();
    if (!menu)
        return ids;
    // The hotspot goes before the item when the menu has both. Ids aren't made unique: two enabled
    // buttons with icon 1 give 1 twice, and so two slots.
    if (const Ref<Hotspot> hotspot = menu->TargetHotspot())
    {
        for (const std::shared_ptr<Button>& button : hotspot->useButtons)
            if (button && !button->isDisabled)
                ids.push_back(button->iconID);
    }
    else if (const std::shared_ptr<InvInstance> item = menu->TargetInvInstance(); InvInstance::IsValid(item))
        for (const InvInteraction& interaction : item->GetInvItem()->interactions)
            ids.push_back(interaction.icon.id);
    return ids;
}

void MenuInteraction::RecalculateSize(MenuSource source)
{
    const Ref<CursorManager> cursors = VaraZirizev::GetCursorManager();
    const int language = Options::GetLanguage();
    if (fixedIcon)
    {
        // Cleared first, so that an id the cursor manager doesn't know leaves a blank icon rather
        // than the previous one.
        icon = {};
        if (const CursorIcon* found = cursors ? cursors->GetCursorIconFromID(iconID) : nullptr)
            icon.Copy(*found, true);
        numSlots = 1;
        labels = {icon.GetLabel(language)};
        // The default icon is the first in the cursor manager's list.
        isDefaultIcon = cursors && cursors->GetCursorIconFromID(iconID) != nullptr && !cursors->cursorIcons.empty() &&
                        cursors->cursorIcons.front().id == iconID;
    }
    else
    {
        // The order matters: the ids give the slot count, the count bounds the offset, and
        // GetIconIDAtSlot needs both the ids and the offset. With 7 ids, `maxSlots` 5 and offset
        // 2, slots 0 to 4 show the ids at 2 to 6.
        iconIDs = OfferedIconIDs();
        numSlots = std::min(static_cast<int>(iconIDs.size()), maxSlots);
        LimitOffset();
        listedIcons.clear();
        ResizeLabels(numSlots);
        for (int slot = 0; slot < numSlots; ++slot)
        {
            // An unknown id still adds a blank icon, which keeps `listedIcons` in step with the
            // slots. The label has to be read before the icon is moved away.
            CursorIcon shown;
            if (const CursorIcon* found = cursors ? cursors->GetCursorIconFromID(GetIconIDAtSlot(slot)) : nullptr)
                shown.Copy(*found, true);
            labels[static_cast<std::size_t>(slot)] = shown.GetLabel(language);
            listedIcons.push_back(std::move(shown));
        }
        ClearSpriteCache(uiSlots);
    }
    MenuElement::RecalculateSize(source);
}

// Measures slot 0 alone. Which of text and picture count follows `displayType`; an empty list has
// no picture to measure.
void MenuInteraction::AutoSize()
{
    const CursorIcon* shown = GetIconAtSlot(0);
    const Ref<Engine::Texture> picture = shown ? shown->Texture2D() : Ref<Engine::Texture>();
    if (displayType == Ovix_DisplayType::TextOnly)
        AutoSize(GetLabel(0, Options::GetLanguage()), {});
    else
        AutoSize(displayType == Ovix_DisplayType::IconAndText ? GetLabel(0, Options::GetLanguage()) : "", picture);
}

void MenuInteraction::OnMenuTurnOn(std::shared_ptr<Menu> menu)
{
    MenuElement::OnMenuTurnOn(std::move(menu));
    // The list may be shorter than when the menu was last scrolled. With 7 ids, 5 slots and offset
    // 4, 4 + 5 passes 7, so the offset drops to 2 and the last page is full.
    const int count = static_cast<int>(iconIDs.size());
    if (!fixedIcon && offset + numSlots > count)
        offset = std::max(0, count - numSlots);
    offset = std::max(0, offset);
}

int MenuInteraction::GetIconIDAtSlot(int _slot) const
{
    if (fixedIcon)
        return iconID;
    const int index = offset + _slot;
    // A negative slot needs its own test: at offset 2, slot -1 would give index 1, which is in the
    // list but not on the page.
    if (_slot < 0 || index < 0 || index >= static_cast<int>(iconIDs.size()))
        return -1;
    return iconIDs[static_cast<std::size_t>(index)];
}

// No offset is added, since `listedIcons` holds just the current page. The pointer leads into this
// element's own storage, and a list's pointers die with the next RecalculateSize.
const CursorIcon* MenuInteraction::GetIconAtSlot(int _slot) const
{
    if (fixedIcon)
        return &icon;
    if (_slot < 0 || _slot >= static_cast<int>(listedIcons.size()))
        return nullptr;
    return &listedIcons[static_cast<std::size_t>(_slot)];
}

std::string MenuInteraction::GetLabel(int slot, int languageNumber)
{
    if (fixedIcon)
        return slot == 0 ? icon.GetLabel(languageNumber) : std::string();
    return MenuSlotList::GetLabel(slot, languageNumber);
}

std::string MenuInteraction::GetHotspotLabelOverride(int slot, int languageNumber)
{
    // In a list bound to UI slots, the slot must exist and permit the override. A framework-drawn
    // list has no UI slots and skips this test.
    if (const UISlot* bound = Slot(slot);
        !fixedIcon && !uiSlots.empty() && (!bound || !bound->CanOverrideHotspotLabel()))
        return {};
    const std::shared_ptr<Menu> menu = ParentMenu();
    if (!menu)
        return {};
    std::string target;
    if (const Ref<Hotspot> hotspot = menu->TargetHotspot())
        target = hotspot->GetName(languageNumber);
    else if (const std::shared_ptr<InvInstance> item = menu->TargetInvInstance(); InvInstance::IsValid(item))
        target = item->GetInvItem()->GetLabel(languageNumber);
    // Without a named target there is nothing to join the icon's label to, so the hotspot label
    // isn't overridden.
    if (target.empty())
        return {};
    return AdvGame::CombineLanguageString(GetLabel(slot, languageNumber), target, languageNumber, true);
}

// Clicks and scrolling

bool MenuInteraction::ProcessClick(std::shared_ptr<Menu> menu, int slot, MouseState mouseState)
{
    if (const Ref<StateHandler> state = VaraZirizev::GetStateHandler(); state && state->IsInCutscene())
        return false;
    // A framework-drawn menu reacts to single clicks alone; for an engine-UI menu any mouse state
    // passes.
    if (menu && !menu->IsEngineUI() && mouseState != MouseState::SingleClick)
        return false;
    // Must stay ahead of the base call, which moves `menu` away. A slot beyond the list sends icon
    // id -1.
    if (const Ref<PlayerInteraction> interaction = VaraZirizev::GetPlayerInteraction())
        interaction->ClickInteractionIcon(menu, GetIconIDAtSlot(slot));
    MenuElement::ProcessClick(std::move(menu), slot, mouseState);
    return true;
}

void MenuInteraction::Shift(Ovix_ShiftInventory shiftType, int amount)
{
    if (fixedIcon)
    {
        MenuElement::Shift(shiftType, amount);
        return;
    }
    MenuElement::Shift(shiftType, maxSlots, static_cast<int>(iconIDs.size()), amount);
}

// With 7 ids and `maxSlots` 5, scrolling on is possible at offsets 0 and 1 but not at 2, where 2 +
// 5 reaches the end. Any shift type but ShiftPrevious is tested as scrolling on.
bool MenuInteraction::CanBeShifted(Ovix_ShiftInventory shiftType)
{
    if (fixedIcon || iconIDs.empty())
        return false;
    if (shiftType == Ovix_ShiftInventory::ShiftPrevious)
        return offset > 0;
    return offset + maxSlots < static_cast<int>(iconIDs.size());
}

// Showing

void MenuInteraction::PreDisplay(int slot, int languageNumber, bool isActive)
{
    const bool showsIcon = displayType != Ovix_DisplayType::TextOnly;
    const bool showsText = displayType != Ovix_DisplayType::IconOnly;
    // Getting the animated sprite needs a non-const icon. The cast is valid because the icon is a
    // member of this non-const element.
    CursorIcon* shown = const_cast<CursorIcon*>(GetIconAtSlot(slot));
    const Ref<Engine::Texture> override = overrideTexture && isActive ? activeTexture : Ref<Engine::Texture>();
    if (fixedIcon)
    {
        UpdateUISelectable(uiButton, uiSelectableHideStyle);
        if (showsText)
            ShowText(uiText.Get(), GetLabel(0, languageNumber));
        if (showsIcon && uiImage && shown)
            uiImage->sprite = shown->GetAnimatedSprite(isActive);
        return;
    }
    // Done once for the whole list, on its first slot, before any slot gets its contents.
    if (slot == 0)
        LimitUISlotVisibility(uiSlots, numSlots, uiSelectableHideStyle);
    UISlot* bound = Slot(slot);
    if (!bound)
        return;
    if (showsText)
        bound->SetText(GetLabel(slot, languageNumber));
    if (!showsIcon)
        return;
    if (override)
        bound->SetImage(override);
    else if (shown)
        bound->SetImageAsSprite(shown->GetAnimatedSprite(isActive));
}

void MenuInteraction::Display(const Engine::GuiStyle& style, int slot, float zoom, bool isActive)
{
    // The base draws first, then the picture, then the text, so that each lies over the one
    // before.
    MenuElement::Display(style, slot, zoom, isActive);
    const Rect rect = SlotScreenRect(slot, zoom);
    if (displayType != Ovix_DisplayType::TextOnly)
    {
        // With `overrideTexture` on but no texture set, the active slot falls back to its icon.
        if (overrideTexture && isActive && activeTexture)
            Engine::Gui::DrawTexture(rect, activeTexture, Engine::ScaleMode::ScaleToFit, true);
        else if (CursorIcon* shown = const_cast<CursorIcon*>(GetIconAtSlot(slot)))
            shown->DrawAsInteraction(rect, isActive);
    }
    if (displayType != Ovix_DisplayType::IconOnly)
        DrawSlotText(style, slot, zoom, isActive, GetLabel(slot, Options::GetLanguage()), textEffects, outlineSize,
                     anchor);
}

void MenuInteraction::Describe(TypeBuilder<MenuInteraction>& type)
{
    // The child text and picture, the icon copies and the id list aren't described: LoadEngineUI
    // and RecalculateSize produce them.
    type.Base<MenuSlotList>()
        .Field("uiButton", &MenuInteraction::uiButton)
        .Field("uiPointerState", &MenuInteraction::uiPointerState)
        .Field("fixedIcon", &MenuInteraction::fixedIcon)
        .Field("displayType", &MenuInteraction::displayType)
        .Field("anchor", &MenuInteraction::anchor)
        .Field("textEffects", &MenuInteraction::textEffects)
        .Field("outlineSize", &MenuInteraction::outlineSize)
        .Field("iconID", &MenuInteraction::iconID)
        .Field("uiSelectableHideStyle", &MenuInteraction::uiSelectableHideStyle)
        .Field("overrideTexture", &MenuInteraction::overrideTexture)
        .Field("activeTexture", &MenuInteraction::activeTexture);
}
ENGINE_REGISTER(MenuInteraction);

} // namespace Ovix
