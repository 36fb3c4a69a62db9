/*
 * Holds an on/off state, shows it with a label and stores it in the subtitles option or a Boolean
 * variable. PreDisplay reads the state from its source, rebuilds the cached text when needed and
 * passes both to a bound engine toggle. ProcessClick goes the other way: it takes or flips the
 * state, writes the source and then runs the click's action list. Display draws the text that
 * PreDisplay prepared, so PreDisplay has to run first.
 */
#include "framework/interface/menus/MenuToggle.h"

#include "engine/gui/Gui.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiText.h"
#include "framework/actionlists/ActionListAsset.h"
#include "framework/core/AdvGame.h"
#include "framework/core/GVar.h"
#include "framework/core/GlobalVariables.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/RuntimeLanguages.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/Menu.h"
#include "framework/interface/PlayerInput.h"
#include "framework/save/Options.h"

namespace Ovix
{

namespace
{

// Language 0 is the text as written, and a negative line ID means that it has no translation
// entry; both return the text unchanged, as does a missing language manager.
std::string Translated(const std::string& text, int lineID, int languageNumber)
{
    if (languageNumber <= 0 || lineID < 0)
        return text;
    const Ref<RuntimeLanguages> languages = VaraZirizev::GetRuntimeLanguages();
    return languages ? languages->GetTranslation(text, lineID, languageNumber) : text;
}

} // namespace

void MenuToggle::Declare()
{
    MenuElement::Declare();
    label = "Toggle";
    isClickable = true;
    numSlots = 1;
    SetSize({15, 5});
    toggleType = Ovix_ToggleType::CustomScript;
    isOn = false;
    appendState = true;
    onText = "On";
    offText = "Off";
}

std::shared_ptr<MenuElement> MenuToggle::DuplicateSelf(bool /*fromEditor*/, bool /*ignoreEngineUI*/)
{
    return DuplicateAs<MenuToggle>();
}

void MenuToggle::LoadEngineUI(std::shared_ptr<Menu> menu, Ref<Engine::Canvas> canvas)
{
    uiToggle = LinkUIElement<Engine::Toggle>(canvas);
    // Without a bound toggle the framework draws the element, and ProcessClick flips the state
    // itself.
    if (!uiToggle)
        return;
    uiText = uiToggle->GetComponentInChildren<Engine::UiText>(true);
    // The toggle's own change, by pointer or pad, is the click; a value shown by PreDisplay raises none.
    ClickOnChange(uiToggle->onValueChanged, menu, false);
    CreateHoverSoundHandler(uiToggle, std::move(menu), 0);
}

std::string MenuToggle::StateText(int languageNumber) const
{
    return isOn ? Translated(onText, onTextLineID, languageNumber) : Translated(offText, offTextLineID, languageNumber);
}

std::string MenuToggle::GetLabel(int /*slot*/, int languageNumber)
{
    std::string text = ShownLabel(label, languageNumber);
    if (!appendState)
        return text;
    // The separator needs something before it: a label "Subtitles" gives "Subtitles : On", an
    // empty label just "On".
    if (!text.empty())
        text += " : ";
    return text + StateText(languageNumber);
}

void MenuToggle::CalculateValue()
{
    switch (toggleType)
    {
    case Ovix_ToggleType::Subtitles: isOn = Options::AreSubtitlesOn(); return;
    case Ovix_ToggleType::Variable:
    {
        const std::shared_ptr<GVar> variable = GlobalVariables::GetVariable(varID);
        // Only the integer 1 counts as on; 0 or 2 reads as off. A missing variable or one of
        // another type logs the warning and leaves `isOn` as it was.
        if (variable && variable->type == VariableType::Boolean)
            isOn = variable->IntegerValue() == 1;
        else
            OvixDebug::LogWarning("Cannot link MenuToggle " + title + " to Variable " + std::to_string(varID) +
                                  " as it is not a Boolean.");
        return;
    }
    // There is no source to read, so the state stays as the last click or outside code left it.
    case Ovix_ToggleType::CustomScript: return;
    }
}

void MenuToggle::PreDisplay(int slot, int languageNumber, bool /*isActive*/)
{
    // The state has to be read first, as it is part of the key that decides whether the text is
    // rebuilt.
    CalculateValue();
    // The text is put together again only when the label, the language or the state changed.
    ShownLabelCached(label, languageNumber);
    // The label call above comes before this line so that the version read here belongs to the
    // current label. Its returned text is not needed.
    const Shown shown{ShownLabelVersion(), languageNumber, isOn};
    if (shown != composed)
    {
        fullText = GetLabel(slot, languageNumber);
        composed = shown;
    }
    if (!uiToggle)
        return;
    // Setting the toggle silently matters: its change event is bound to a click, which would write
    // the source and run the action list.
    if (uiToggle->IsOn() != isOn)
        uiToggle->SetIsOnWithoutNotify(isOn);
    ShowText(uiText.Get(), fullText);
    UpdateUISelectable(uiToggle, uiSelectableHideStyle);
}

void MenuToggle::Display(const Engine::GuiStyle& style, int slot, float zoom, bool isActive)
{
    MenuElement::Display(style, slot, zoom, isActive);
    const Rect rect = SlotScreenRect(slot, zoom);
    if (const Ref<Engine::Texture> texture = isOn ? onTexture : offTexture)
    {
        // The picture is a square as high as the slot, at its right end: in a slot of 100 by 20 it
        // is 20 by 20 and starts at 80. Without a texture for the present state only the text is
        // drawn.
        const float side = rect.height;
        Engine::Gui::DrawTexture(Rect{rect.x + rect.width - side, rect.y, side, side}, texture);
    }
    // The text is drawn after the picture and over the full slot, so it lies on top where they
    // meet.
    Engine::Gui::Label(rect, fullText, TextStyle(style, zoom, isActive));
}

bool MenuToggle::ProcessClick(std::shared_ptr<Menu> menu, int slot, MouseState mouseState)
{
    if (!menu || !menu->IsClickable())
        return false;
    // A bound toggle has already changed by the time its event arrives, so its state is copied;
    // flipping `isOn` as well could contradict it. A framework-drawn one changes only here.
    isOn = uiToggle ? uiToggle->IsOn() : !isOn;
    switch (toggleType)
    {
    case Ovix_ToggleType::Variable:
        if (const std::shared_ptr<GVar> variable = GlobalVariables::GetVariable(varID))
        {
            if (variable->type == VariableType::Boolean)
            {
                // The values 1 and 0 are the ones that CalculateValue reads back. A variable that
                // is not a Boolean stays untouched.
                variable->SetIntegerValue(isOn ? 1 : 0);
                variable->Upload(VariableLocation::Global);
            }
        }
        break;
    case Ovix_ToggleType::Subtitles: Options::SetSubtitles(isOn); break;
    case Ovix_ToggleType::CustomScript: break;
    }
    // The list runs after the new state is stored, so its actions already find the new value.
    if (actionListOnClick)
        AdvGame::RunActionListAsset(actionListOnClick);
    return MenuElement::ProcessClick(std::move(menu), slot, mouseState);
}

void MenuToggle::AutoSize()
{
    // The size is measured for the label with its present state text in the current language, so
    // the on and off states can give different widths.
    MenuElement::AutoSize(GetLabel(0, Options::GetLanguage()), backgroundTexture);
}

Component* MenuToggle::BoundComponent() const
{
    return uiToggle.Get();
}

void MenuToggle::Describe(TypeBuilder<MenuToggle>& type)
{
    // The composed text, its key and the bound engine parts are left out, since PreDisplay and
    // LoadEngineUI supply them.
    type.Base<MenuElement>()
        .Field("label", &MenuToggle::label)
        .Field("toggleType", &MenuToggle::toggleType)
        .Field("varID", &MenuToggle::varID)
        .Field("isOn", &MenuToggle::isOn)
        .Field("appendState", &MenuToggle::appendState)
        .Field("onText", &MenuToggle::onText)
        .Field("onTextLineID", &MenuToggle::onTextLineID)
        .Field("offText", &MenuToggle::offText)
        .Field("offTextLineID", &MenuToggle::offTextLineID)
        .Field("onTexture", &MenuToggle::onTexture)
        .Field("offTexture", &MenuToggle::offTexture)
        .Field("actionListOnClick", &MenuToggle::actionListOnClick)
        .Field("uiSelectableHideStyle", &MenuToggle::uiSelectableHideStyle);
}
ENGINE_REGISTER(MenuToggle);

} // namespace Ovix
