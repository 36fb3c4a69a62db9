/*
 * Lists the options of a conversation, one in each slot, and runs the option whose slot is
 * clicked. OnMenuTurnOn settles which conversation is listed, and RecalculateSize copies its
 * labels, icons and chosen flags into arrays indexed by slot. PreDisplay hands those arrays to
 * bound engine-UI slots, and Display draws from them. OptionSlot turns a slot into the
 * conversation's option by adding the scroll offset, both when the arrays are filled and when a
 * click is run. The arrays hold the state of the last RecalculateSize, while a click goes straight
 * to the conversation.
 */
#include "framework/interface/menus/MenuDialogList.h"

#include "engine/gui/Gui.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/ButtonDialog.h"
#include "framework/interface/Conversation.h"
#include "framework/interface/Menu.h"
#include "framework/interface/Ovix_ShiftInventory.h"
#include "framework/interface/PlayerInput.h"
#include "framework/interface/menus/UISlot.h"
#include "framework/save/Options.h"

namespace Ovix
{

void MenuDialogList::Declare()
{
    // The base runs first, so that the values set below win over its defaults.
    MenuElement::Declare();
    isVisible = true;
    isClickable = true;
    fixedOption = false;
    optionToShow = 1;
    maxSlots = 5;
    numSlots = 5;
    displayType = ConversationDisplayType::TextOnly;
    anchor = Engine::TextAnchor::MiddleLeft;
    markAlreadyChosen = false;
    showIndexNumbers = false;
    resetOffsetWhenRestart = true;
    SetSize({20, 5});
}

std::shared_ptr<MenuElement> MenuDialogList::DuplicateSelf(bool /*fromEditor*/, bool /*ignoreEngineUI*/)
{
    return DuplicateAs<MenuDialogList>();
}

void MenuDialogList::LoadEngineUI(std::shared_ptr<Menu> menu, Ref<Engine::Canvas> canvas)
{
    LinkSlots(menu, canvas, UIPointerState::PointerClick, true, false);
}

// Without an override the player's active conversation is read afresh on each call, so the list
// follows the player into another conversation. Null when there is neither an override nor player
// input.
Ref<Conversation> MenuDialogList::ShownConversation() const
{
    if (overrideConversation)
        return overrideConversation;
    const Ref<PlayerInput> input = VaraZirizev::GetPlayerInput();
    return input ? input->activeConversation : Ref<Conversation>();
}

void MenuDialogList::OnMenuTurnOn(std::shared_ptr<Menu> menu)
{
    MenuElement::OnMenuTurnOn(std::move(menu));
    // Kept so that the list goes back to its first option only when the conversation has changed;
    // turning the menu on again for the same one keeps the scroll position. A linked conversation
    // wins over the active one, and the override stays as it was when there is neither a link nor
    // player input.
    const Ref<Conversation> before = overrideConversation;
    if (linkedConversation)
        overrideConversation = linkedConversation;
    else if (const Ref<PlayerInput> input = VaraZirizev::GetPlayerInput())
        overrideConversation = input->activeConversation;
    if (overrideConversation != before && resetOffsetWhenRestart)
        offset = 0;
    LimitOffset();
}

std::shared_ptr<ButtonDialog> MenuDialogList::GetDialogueOption(int slotIndex) const
{
    const Ref<Conversation> conversation = ShownConversation();
    return conversation ? conversation->GetOption(OptionSlot(slotIndex)) : nullptr;
}

// Counts from 1 for the player: with an offset of 2, slot 0 holds option 2 and reads "3. ".
// RecalculateSize passes the option's number, not the slot's, so the numbers stay with their
// options as the list scrolls.
std::string MenuDialogList::AddIndexNumber(const std::string& _label, int _i)
{
    return std::to_string(_i + 1) + ". " + _label;
}

// With 7 options, maxSlots 5 and offset 2, numSlots is 5 and slots 0 to 4 hold options 2 to 6.
// With no conversation the counts and arrays are emptied, so that nothing from the last one is
// left to show.
void MenuDialogList::RecalculateSize(MenuSource source)
{
    const Ref<Conversation> conversation = ShownConversation();
    if (!conversation)
    {
        numOptions = 0;
        numSlots = 0;
        labels.clear();
        icons.clear();
        chosens.clear();
        MenuElement::RecalculateSize(source);
        return;
    }
    // The slots count the options that can show, so that an option of an item not carried leaves no gap.
    numOptions = conversation->GetNumShowableOptions();
    numSlots = fixedOption ? 1 : std::min(numOptions, maxSlots);
    // The offset is limited after numOptions is known, since MaxSlotsForOffset returns it, and
    // before the loop, since OptionSlot adds the offset to each slot.
    LimitOffset();
    ResizeLabels(numSlots);
    icons.assign(static_cast<std::size_t>(std::max(0, numSlots)), {});
    chosens.assign(static_cast<std::size_t>(std::max(0, numSlots)), false);
    for (int slot = 0; slot < numSlots; ++slot)
    {
        const int optionSlot = OptionSlot(slot);
        std::string label = conversation->GetOptionName(optionSlot);
        if (showIndexNumbers && !fixedOption)
            label = AddIndexNumber(label, optionSlot);
        labels[static_cast<std::size_t>(slot)] = std::move(label);
        if (const CursorIconBase* icon = conversation->GetOptionIcon(optionSlot))
            icons[static_cast<std::size_t>(slot)].Copy(*icon);
        chosens[static_cast<std::size_t>(slot)] = conversation->OptionHasBeenChosen(optionSlot);
    }
    // The icons have just been rebuilt, so sprites cached in the bound slots may belong to other
    // options.
    ClearSpriteCache(uiSlots);
    MenuElement::RecalculateSize(source);
}

void MenuDialogList::AutoSize()
{
    if (displayType == ConversationDisplayType::IconOnly)
        AutoSize("", testIcon);
    else
        AutoSize(GetLabel(0, Options::GetLanguage()),
                 displayType == ConversationDisplayType::IconAndText ? testIcon : Ref<Engine::Texture>());
}

// Acts only while the game waits for a dialogue choice. Menus that are not engine UI must also
// report a single click, so holding or releasing the button does not run an option; engine-UI
// menus pass with whatever state they send.
bool MenuDialogList::ProcessClick(std::shared_ptr<Menu> menu, int slot, MouseState mouseState)
{
    const Ref<StateHandler> state = VaraZirizev::GetStateHandler();
    if (!state || state->GetGameState() != GameState::DialogOptions)
        return false;
    if (menu && !menu->IsEngineUI() && mouseState != MouseState::SingleClick)
        return false;
    const Ref<PlayerInput> input = VaraZirizev::GetPlayerInput();
    const Ref<Conversation> active = input ? input->activeConversation : Ref<Conversation>();
    // These branches reach the same conversation as ShownConversation, so the option run is taken
    // from the conversation listed. The option runs before the base handles the click.
    if (linkedConversation && linkedConversation == overrideConversation)
        linkedConversation->RunOption(OptionSlot(slot));
    else if (!overrideConversation && active)
        active->RunOption(OptionSlot(slot));
    else if (overrideConversation)
        overrideConversation->RunOption(OptionSlot(slot));
    MenuElement::ProcessClick(std::move(menu), slot, mouseState);
    return true;
}

void MenuDialogList::Shift(Ovix_ShiftInventory shiftType, int amount)
{
    MenuElement::Shift(shiftType, maxSlots, numOptions, amount);
}

// Scrolling on is possible while options lie past the last slot: with 7 options and maxSlots 5,
// offset 1 gives 6, below 7, so one more step is allowed; offset 2 gives 7 and ends it. A fixed
// option never scrolls.
bool MenuDialogList::CanBeShifted(Ovix_ShiftInventory shiftType)
{
    if (fixedOption || numOptions == 0)
        return false;
    if (shiftType == Ovix_ShiftInventory::ShiftPrevious)
        return offset > 0;
    return offset + maxSlots < numOptions;
}

void MenuDialogList::PreDisplay(int slot, int languageNumber, bool isActive)
{
    // Visibility is set for the whole row of slots at once, so doing it for the first slot is
    // enough.
    if (slot == 0)
        LimitUISlotVisibility(uiSlots, numSlots, uiHideStyle);
    UISlot* bound = Slot(slot);
    if (!bound)
        return;
    if (displayType != ConversationDisplayType::TextOnly && slot < static_cast<int>(icons.size()))
        bound->SetImageAsSprite(icons[static_cast<std::size_t>(slot)].GetAnimatedSprite(isActive));
    if (displayType != ConversationDisplayType::IconOnly)
        bound->SetText(GetLabel(slot, languageNumber));
    // The colour is put back for options not yet chosen because a bound slot is reused: after a
    // scroll it may hold a new option while still wearing the colour of a chosen one.
    if (IsChosen(slot))
        bound->SetColour(isActive ? alreadyChosenFontHighlightedColour : alreadyChosenFontColour);
    else
        bound->RestoreColour();
}

void MenuDialogList::Display(const Engine::GuiStyle& style, int slot, float zoom, bool isActive)
{
    MenuElement::Display(style, slot, zoom, isActive);
    const Rect rect = SlotScreenRect(slot, zoom);
    if (displayType != ConversationDisplayType::TextOnly && slot < static_cast<int>(icons.size()))
    {
        // The icon is a square on the shorter side, at the slot's top left: a slot of 200 by 30
        // gives an icon of 30 by 30.
        const float side = std::min(rect.width, rect.height);
        icons[static_cast<std::size_t>(slot)].DrawAsInteraction(Rect{rect.x, rect.y, side, side}, isActive);
    }
    if (displayType == ConversationDisplayType::IconOnly)
        return;
    Engine::GuiStyle textStyle = style;
    if (IsChosen(slot))
    {
        // Drawn as the element's own colours would be, but in the already-chosen ones.
        textStyle.textColor = isActive ? alreadyChosenFontHighlightedColour : alreadyChosenFontColour;
        Engine::GuiStyle chosenStyle = TextStyle(textStyle, zoom, isActive);
        // Set again after TextStyle, so that the already-chosen colour holds whatever colour
        // TextStyle picked.
        chosenStyle.textColor = textStyle.textColor;
        chosenStyle.alignment = anchor;
        Engine::Gui::Label(rect, GetLabel(slot, 0), chosenStyle);
        return;
    }
    DrawSlotText(style, slot, zoom, isActive, GetLabel(slot, 0), textEffects, outlineSize, anchor);
}

// The override, numOptions, icons and chosens are not listed, as OnMenuTurnOn and RecalculateSize
// fill them at run time.
void MenuDialogList::Describe(TypeBuilder<MenuDialogList>& type)
{
    type.Base<MenuSlotList>()
        .Field("textEffects", &MenuDialogList::textEffects)
        .Field("outlineSize", &MenuDialogList::outlineSize)
        .Field("displayType", &MenuDialogList::displayType)
        .Field("testIcon", &MenuDialogList::testIcon)
        .Field("anchor", &MenuDialogList::anchor)
        .Field("fixedOption", &MenuDialogList::fixedOption)
        .Field("optionToShow", &MenuDialogList::optionToShow)
        .Field("markAlreadyChosen", &MenuDialogList::markAlreadyChosen)
        .Field("alreadyChosenFontColour", &MenuDialogList::alreadyChosenFontColour)
        .Field("alreadyChosenFontHighlightedColour", &MenuDialogList::alreadyChosenFontHighlightedColour)
        .Field("showIndexNumbers", &MenuDialogList::showIndexNumbers)
        .Field("resetOffsetWhenRestart", &MenuDialogList::resetOffsetWhenRestart)
        .Field("linkedConversation", &MenuDialogList::linkedConversation);
}
ENGINE_REGISTER(MenuDialogList);

} // namespace Ovix
