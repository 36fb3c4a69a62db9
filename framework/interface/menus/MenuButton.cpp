/*
 * Implements a menu button whose click does one of several jobs, chosen by `buttonClickType`.
 * Initialise finds the element that a scrolling button moves, and LoadEngineUI links an engine-UI
 * button where the canvas has one. In use, PreDisplay refreshes visibility and text before Display
 * draws them, while ProcessClick carries out the job and starts the click flash that the display
 * steps fade. ProcessContinuousClick serves the two jobs that can act on more than a single click.
 */
#include "framework/interface/menus/MenuButton.h"

#include "engine/gui/Gui.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"
#include "framework/actionlists/ActionListAsset.h"
#include "framework/actionlists/ActionListAssetManager.h"
#include "framework/core/AdvGame.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/RuntimeLanguages.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/Menu.h"
#include "framework/interface/MenuSystem.h"
#include "framework/interface/PlayerInput.h"
#include "framework/interface/PlayerMenus.h"
#include "framework/interface/menus/MenuJournal.h"
#include "framework/save/Options.h"

namespace Ovix
{

void MenuButton::Declare()
{
    // The base defaults go first, so that the values below override them.
    MenuElement::Declare();
    label = "Button";
    isClickable = true;
    numSlots = 1;
    SetSize({10, 5});
    buttonClickType = Ovix_ButtonClickType::TurnOffMenu;
    parameterID = -1;
    shiftAmount = 1;
    uiPointerState = UIPointerState::PointerClick;
}

std::shared_ptr<MenuElement> MenuButton::DuplicateSelf(bool /*fromEditor*/, bool /*ignoreEngineUI*/)
{
    return DuplicateAs<MenuButton>();
}

void MenuButton::Initialise(std::shared_ptr<Menu> menu)
{
    // Looked up by name once, for the two scrolling types only. It has to happen before the base
    // call, which is handed `menu` by move. A name that is not found leaves the pointer empty, and
    // ShiftElement reports that on a click.
    if (menu && (buttonClickType == Ovix_ButtonClickType::OffsetElementSlot ||
                 buttonClickType == Ovix_ButtonClickType::OffsetJournal))
        elementToShift = menu->GetElementWithName(inventoryBoxTitle);
    MenuElement::Initialise(std::move(menu));
}

void MenuButton::LoadEngineUI(std::shared_ptr<Menu> menu, Ref<Engine::Canvas> canvas)
{
    uiButton = LinkUIElement<Engine::Button>(canvas);
    if (!uiButton)
        return;
    uiText = uiButton->GetComponentInChildren<Engine::UiText>(true);
    // Passes `menu` as a copy because the next call moves it away.
    CreateUIEvent(uiButton, menu, uiPointerState, 0, true);
    CreateHoverSoundHandler(uiButton, std::move(menu), 0);
}

void MenuButton::SetUIInteractableState(bool state)
{
    // Remembered so that PreDisplay can tell a button that was switched off on purpose.
    disabledUI = !state;
    MenuElement::SetUIInteractableState(state);
}

std::string MenuButton::GetHotspotLabelOverride(int /*slot*/, int languageNumber)
{
    // A linked button that cannot be pressed offers no hotspot label.
    if (uiButton && !uiButton->Interactable())
        return {};
    // Language 0 is the original text, and a negative ID means that no translation exists, so both
    // return the label as written.
    if (languageNumber <= 0 || hotspotLabelID < 0)
        return hotspotLabel;
    const Ref<RuntimeLanguages> languages = VaraZirizev::GetRuntimeLanguages();
    return languages ? languages->GetTranslation(hotspotLabel, hotspotLabelID, languageNumber) : hotspotLabel;
}

std::string MenuButton::GetLabel(int /*slot*/, int languageNumber)
{
    return ShownLabel(label, languageNumber);
}

bool MenuButton::ScrollsAnElement() const
{
    // A looping journal is left out because it can always be shifted, so its button always has an
    // effect.
    return buttonClickType == Ovix_ButtonClickType::OffsetElementSlot ||
           (buttonClickType == Ovix_ButtonClickType::OffsetJournal && !loopJournal);
}

void MenuButton::UpdateEffectiveVisibility()
{
    if (!onlyShowWhenEffective || !ScrollsAnElement() || !elementToShift)
        return;
    // Asks about this button's own direction, so at the end of a list the forward button can hide
    // while the back button stays.
    const bool effective = elementToShift->CanBeShifted(shiftInventory);
    // Without this return the menu would be recalculated on each display, not just when the
    // visibility changes.
    if (effective == isVisible)
        return;
    SetVisible(effective);
    if (const std::shared_ptr<Menu> menu = ParentMenu())
        menu->Recalculate();
}

void MenuButton::PreDisplay(int /*slot*/, int languageNumber, bool /*isActive*/)
{
    UpdateEffectiveVisibility();
    Assign(fullText, ShownLabelCached(label, languageNumber));
    // Fades the flash from 1 to 0 over one second, so 0.25 seconds after a click it stands at
    // 0.75. Unscaled time keeps it fading while the game is paused through its time scale.
    clickAlpha = std::max(0.f, clickAlpha - Time::UnscaledDeltaTime());
    if (!uiButton)
        return;
    // A button disabled through SetUIInteractableState is skipped under this hide style, so that
    // the refresh does not touch the state set there.
    if (!(uiSelectableHideStyle == UISelectableHideStyle::DisableInteractability && disabledUI))
        UpdateUISelectable(uiButton, uiSelectableHideStyle);
    ShowText(uiText.Get(), fullText);
}

void MenuButton::Display(const Engine::GuiStyle& style, int slot, float zoom, bool isActive)
{
    MenuElement::Display(style, slot, zoom, isActive);
    const Rect rect = SlotScreenRect(slot, zoom);
    if (clickTexture && clickAlpha > 0)
    {
        const Color previous = Engine::Gui::GetColor();
        // Multiplied into the current alpha so that the flash follows a fading menu: 0.5 for the
        // menu and 0.5 for the flash draw at 0.25.
        Engine::Gui::SetColor(Color{previous.r, previous.g, previous.b, previous.a * clickAlpha});
        Engine::Gui::DrawTexture(rect, clickTexture);
        // Put back before the label is drawn, which would otherwise fade along with the flash.
        Engine::Gui::SetColor(previous);
    }
    Engine::Gui::Label(rect, fullText, TextStyle(style, zoom, isActive));
}

bool MenuButton::ProcessClick(std::shared_ptr<Menu> menu, int slot, MouseState mouseState)
{
    if (!menu)
        return false;
    // An engine-UI button passes the live pointer state, which on a release or a pad's submit is not a single click.
    if (!menu->IsEngineUI() && mouseState != MouseState::SingleClick)
        return false;
    if (!menu->IsClickable())
        return false;
    // Set only after the checks above, so a rejected click shows no flash.
    clickAlpha = 1;

    switch (buttonClickType)
    {
    case Ovix_ButtonClickType::TurnOffMenu: menu->TurnOff(doFade); break;
    case Ovix_ButtonClickType::Crossfade:
        if (const std::shared_ptr<Menu> target = PlayerMenus::GetMenuWithName(switchMenuTitle))
        {
            if (const Ref<PlayerMenus> playerMenus = VaraZirizev::GetPlayerMenus())
                playerMenus->CrossFade(target);
        }
        else
            OvixDebug::LogWarning("Cannot find any menu of name '" + switchMenuTitle + "'");
        break;
    case Ovix_ButtonClickType::OffsetElementSlot: ShiftElement(*menu); break;
    case Ovix_ButtonClickType::RunActionList:
        if (actionList)
        {
            const Ref<ActionListAssetManager> lists = VaraZirizev::GetActionListAssetManager();
            // A list that may not run twice is ended first, so the click restarts it instead of
            // adding a second run.
            if (!actionList->canRunMultipleInstances && lists && lists->IsListRunning(actionList))
                lists->EndAssetList(actionList);
            AdvGame::RunActionListAsset(actionList, parameterID, parameterValue);
        }
        break;
    case Ovix_ButtonClickType::CustomScript: MenuSystem::OnElementClick(menu, shared_from_this(), slot, 1); break;
    case Ovix_ButtonClickType::OffsetJournal:
        // Only a journal's own Shift takes the loop flag. An element of another kind, or none at
        // all, goes to ShiftElement, which warns when it is missing.
        if (const auto journal = std::dynamic_pointer_cast<MenuJournal>(elementToShift))
        {
            journal->Shift(shiftInventory, loopJournal, shiftAmount);
            journal->RecalculateSize(menu->menuSource);
            menu->Recalculate();
        }
        else
            ShiftElement(*menu);
        break;
    case Ovix_ButtonClickType::SimulateInput:
        if (const Ref<PlayerInput> playerInput = VaraZirizev::GetPlayerInput())
            playerInput->SimulateInput(simulateInput, inputAxis, simulateValue);
        break;
    }
    // Comes last because `menu` is moved into it, and the jobs above still need it.
    return MenuElement::ProcessClick(std::move(menu), slot, mouseState);
}

void MenuButton::ShiftElement(Menu& menu)
{
    if (!elementToShift)
    {
        OvixDebug::LogWarning("Cannot find '" + inventoryBoxTitle + "' inside '" + menu.title + "'");
        return;
    }
    elementToShift->Shift(shiftInventory, shiftAmount);
    // The size depends on what the shifted element now shows, and the menu's layout on that size,
    // so the order is shift, element, menu.
    elementToShift->RecalculateSize(menu.menuSource);
    menu.Recalculate();
}

bool MenuButton::ProcessContinuousClick(std::shared_ptr<Menu> menu, MouseState mouseState)
{
    // Returns true when the held or repeated click was used here, and false when it should have no
    // effect through this path.
    if (buttonClickType == Ovix_ButtonClickType::CustomScript && allowContinuousClick)
    {
        MenuSystem::OnElementClick(std::move(menu), shared_from_this(), 0, static_cast<int>(mouseState));
        return true;
    }
    if (buttonClickType != Ovix_ButtonClickType::SimulateInput)
        return false;
    // A linked button that reacts to a full click sends its input through ProcessClick, so sending
    // it here as well would repeat it.
    if (uiButton && uiPointerState == UIPointerState::PointerClick)
        return false;
    if (const Ref<PlayerInput> playerInput = VaraZirizev::GetPlayerInput())
        playerInput->SimulateInput(simulateInput, inputAxis, simulateValue);
    return true;
}

void MenuButton::AutoSize()
{
    // Measures the translated label, since the same button may need a different width in another
    // language.
    MenuElement::AutoSize(TranslateLabel(label, Options::GetLanguage()), backgroundTexture);
}

Component* MenuButton::BoundComponent() const
{
    return uiButton.Get();
}

void MenuButton::Describe(TypeBuilder<MenuButton>& type)
{
    // `elementToShift` is not registered: only its name is, in `inventoryBoxTitle`, and Initialise
    // finds the element again from that.
    type.Base<MenuElement>()
        .Field("label", &MenuButton::label)
        .Field("hotspotLabel", &MenuButton::hotspotLabel)
        .Field("hotspotLabelID", &MenuButton::hotspotLabelID)
        .Field("buttonClickType", &MenuButton::buttonClickType)
        .Field("actionList", &MenuButton::actionList)
        .Field("parameterID", &MenuButton::parameterID)
        .Field("parameterValue", &MenuButton::parameterValue)
        .Field("doFade", &MenuButton::doFade)
        .Field("switchMenuTitle", &MenuButton::switchMenuTitle)
        .Field("inventoryBoxTitle", &MenuButton::inventoryBoxTitle)
        .Field("shiftInventory", &MenuButton::shiftInventory)
        .Field("shiftAmount", &MenuButton::shiftAmount)
        .Field("onlyShowWhenEffective", &MenuButton::onlyShowWhenEffective)
        .Field("loopJournal", &MenuButton::loopJournal)
        .Field("inputAxis", &MenuButton::inputAxis)
        .Field("simulateInput", &MenuButton::simulateInput)
        .Field("simulateValue", &MenuButton::simulateValue)
        .Field("allowContinuousClick", &MenuButton::allowContinuousClick)
        .Field("uiPointerState", &MenuButton::uiPointerState)
        .Field("uiSelectableHideStyle", &MenuButton::uiSelectableHideStyle)
        .Field("clickTexture", &MenuButton::clickTexture);
}
ENGINE_REGISTER(MenuButton);

} // namespace Ovix
