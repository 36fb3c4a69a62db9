/*
 * Lists save profiles one page at a time, where offset plus slot gives the position in the listed
 * profiles. Sizing fixes the number of slots and clamps the offset, pre-display stores each label
 * and pushes it to the bound UI slot, and a click switches profile and may then run an action
 * list. In fixed mode there is a single slot tied to one profile ID, and scrolling is off.
 */
#include "framework/interface/menus/MenuProfilesList.h"

#include "framework/actionlists/ActionListAsset.h"
#include "framework/core/AdvGame.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/Menu.h"
#include "framework/interface/Ovix_ShiftInventory.h"
#include "framework/interface/PlayerInput.h"
#include "framework/interface/menus/UISlot.h"
#include "framework/save/Options.h"

namespace Ovix
{

void MenuProfilesList::Declare()
{
    // The base goes first, so the values below override whatever defaults it sets.
    MenuElement::Declare();
    isVisible = true;
    isClickable = true;
    maxSlots = 5;
    numSlots = 1;
    showActive = true;
    autoHandle = true;
    fixedOption = false;
    parameterID = -1;
    SetSize({20, 5});
}

std::shared_ptr<MenuElement> MenuProfilesList::DuplicateSelf(bool /*fromEditor*/, bool /*ignoreEngineUI*/)
{
    return DuplicateAs<MenuProfilesList>();
}

void MenuProfilesList::LoadEngineUI(std::shared_ptr<Menu> menu, Ref<Engine::Canvas> canvas)
{
    LinkSlots(menu, canvas, UIPointerState::PointerClick, true, false);
}

int MenuProfilesList::NumListed() const
{
    const Ref<Options> options = VaraZirizev::GetOptions();
    if (!options)
        return 0;
    // With three profiles and the active one left out, two are listed. The clamp keeps a count of
    // zero from becoming -1.
    return std::max(0, options->GetNumProfiles() - (showActive ? 0 : 1));
}

void MenuProfilesList::RecalculateSize(MenuSource source)
{
    if (fixedOption)
        numSlots = 1;
    else
    {
        numSlots = std::min(NumListed(), maxSlots);
        // The list may have shrunk since the last layout, so the old offset is pulled back to the
        // last page, and never below zero.
        offset = std::max(0, std::min(offset, LastPageOffset(NumListed())));
    }
    ResizeLabels(numSlots);
    if (!IsVisible())
        HideAllUISlots();
    MenuElement::RecalculateSize(source);
}

void MenuProfilesList::AutoSize()
{
    AutoSize(GetLabel(0, Options::GetLanguage()), backgroundTexture);
}

std::string MenuProfilesList::GetLabel(int slot, int /*languageNumber*/)
{
    const Ref<Options> options = VaraZirizev::GetOptions();
    // Without options there is nothing to look up, so a numbered placeholder is returned.
    if (!options)
        return fixedOption ? "Profile ID " + std::to_string(optionToShow) : "Profile " + std::to_string(slot);
    if (fixedOption)
        return options->GetProfileIDName(optionToShow);
    // The bound is the listed count, not the total, because a left-out active profile shortens the
    // range. With offset 5 and six listed, slot 0 is filled and slot 1 yields an empty label.
    if (slot < 0 || offset + slot >= NumListed())
        return {};
    return options->GetProfileName(offset + slot, showActive);
}

void MenuProfilesList::PreDisplay(int slot, int languageNumber, bool /*isActive*/)
{
    SetLabelAt(slot, GetLabel(slot, languageNumber));
    // Visibility covers the whole list at once, so it is handled on the first slot's pass only.
    if (slot == 0)
        LimitUISlotVisibility(uiSlots, numSlots, uiHideStyle);
    if (UISlot* bound = Slot(slot); bound && slot < numSlots)
        bound->SetText(MenuSlotList::GetLabel(slot, languageNumber));
}

void MenuProfilesList::Display(const Engine::GuiStyle& style, int slot, float zoom, bool isActive)
{
    MenuElement::Display(style, slot, zoom, isActive);
    DrawSlotText(style, slot, zoom, isActive, MenuSlotList::GetLabel(slot, 0), TextEffects::None, 2,
                 Engine::TextAnchor::MiddleCenter);
}

bool MenuProfilesList::ProcessClick(std::shared_ptr<Menu> menu, int slot, MouseState mouseState)
{
    if (const Ref<StateHandler> state = VaraZirizev::GetStateHandler();
        state && state->GetGameState() == GameState::Cutscene)
        return false;
    // Taken before the switch, so the action list receives the position that was clicked. With
    // offset 2, slot 1 gives 3; in fixed mode it is the profile ID itself.
    const int optionID = GetOptionID(slot);
    bool runList = true;
    if (autoHandle)
    {
        const Ref<Options> options = VaraZirizev::GetOptions();
        // A refused switch, or missing options, also keeps the action list from running. When
        // autoHandle is off, the list runs without any switch.
        runList = fixedOption ? Options::SwitchProfileID(optionToShow)
                              : options && options->SwitchProfile(offset + slot, showActive);
    }
    if (runList && actionListOnClick)
        AdvGame::RunActionListAsset(actionListOnClick, parameterID, optionID);
    MenuElement::ProcessClick(std::move(menu), slot, mouseState);
    return true;
}

void MenuProfilesList::Shift(Ovix_ShiftInventory shiftType, int amount)
{
    // A page that is not full already shows every listed profile, so there is nothing to scroll
    // to.
    if (!IsVisible() || fixedOption || numSlots < maxSlots)
        return;
    ShiftWithin(shiftType, amount, LastPageOffset(NumListed()));
}

bool MenuProfilesList::CanBeShifted(Ovix_ShiftInventory shiftType)
{
    if (fixedOption || numSlots == 0)
        return false;
    return CanShiftWithin(shiftType, LastPageOffset(NumListed()));
}

void MenuProfilesList::Describe(TypeBuilder<MenuProfilesList>& type)
{
    type.Base<MenuSlotList>()
        .Field("actionListOnClick", &MenuProfilesList::actionListOnClick)
        .Field("parameterID", &MenuProfilesList::parameterID)
        .Field("showActive", &MenuProfilesList::showActive)
        .Field("autoHandle", &MenuProfilesList::autoHandle)
        .Field("fixedOption", &MenuProfilesList::fixedOption)
        .Field("optionToShow", &MenuProfilesList::optionToShow);
}
ENGINE_REGISTER(MenuProfilesList);

} // namespace Ovix
