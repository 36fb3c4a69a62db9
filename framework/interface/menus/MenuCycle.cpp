/*
 * Steps through a set of options on a button or a dropdown, and keeps the choice in a global
 * variable, in the language options or with a custom script. The member selected is the index that
 * all the methods share. PreDisplay first pulls it from its source through CalculateValue, then
 * rebuilds the text and updates the bound widgets; ProcessClick moves it and writes it back. A
 * variable cycle must pass through OnMenuTurnOn first, which turns varID into linkedVariable.
 */
#include "framework/interface/menus/MenuCycle.h"

#include "engine/gui/Gui.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"
#include "framework/actionlists/ActionListAsset.h"
#include "framework/core/AdvGame.h"
#include "framework/core/GVar.h"
#include "framework/core/GlobalVariables.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/RuntimeLanguages.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/Menu.h"
#include "framework/interface/MenuSystem.h"
#include "framework/interface/PlayerInput.h"
#include "framework/interface/SpeechManager.h"
#include "framework/save/Options.h"

namespace Ovix
{

namespace
{

// Without a speech manager the answer is false, so voice and text are treated as sharing one
// language.
bool SeparateLanguages()
{
    const Ref<SpeechManager> speechManager = VaraZirizev::GetSpeechManager();
    return speechManager && speechManager->separateVoiceAndTextLanguages;
}

} // namespace

void MenuCycle::Declare()
{
    MenuElement::Declare();
    label = "Cycle";
    isClickable = true;
    numSlots = 1;
    SetSize({15, 5});
    cycleType = Ovix_CycleType::CustomScript;
    selected = 0;
    optionsArray = {"Option 1", "Option 2"};
    cycleUIBasis = CycleUIBasis::Button;
}

std::shared_ptr<MenuElement> MenuCycle::DuplicateSelf(bool /*fromEditor*/, bool /*ignoreEngineUI*/)
{
    return DuplicateAs<MenuCycle>();
}

void MenuCycle::LoadEngineUI(std::shared_ptr<Menu> menu, Ref<Engine::Canvas> canvas)
{
    if (cycleUIBasis == CycleUIBasis::Dropdown)
    {
        uiDropdown = LinkUIElement<Engine::Dropdown>(canvas);
        if (!uiDropdown)
            return;
        // Forgets what an earlier dropdown was given. Otherwise FillDropdown could find the same
        // texts in shownOptions and leave the newly linked one unfilled.
        shownOptions.clear();
        composed = {};
        ClickOnChange(uiDropdown->onValueChanged, menu, true);
        // The menu is moved only in this last use; the call above still needs its own copy.
        CreateHoverSoundHandler(uiDropdown, std::move(menu), 0);
        return;
    }
    uiButton = LinkUIElement<Engine::Button>(canvas);
    if (!uiButton)
        return;
    uiText = uiButton->GetComponentInChildren<Engine::UiText>(true);
    uiRawImage = uiButton->GetComponentInChildren<Engine::RawImage>(true);
    CreateUIEvent(uiButton, menu, UIPointerState::PointerClick, 0, false);
    CreateHoverSoundHandler(uiButton, std::move(menu), 0);
}

Ref<Engine::Selectable> MenuCycle::Selectable() const
{
    if (uiDropdown)
        return uiDropdown;
    return uiButton;
}

// A PopUp variable brings its own list of values. An Integer variable, like the other cycle types,
// is counted by optionsArray.
int MenuCycle::GetNumOptions() const
{
    if (cycleType == Ovix_CycleType::Variable && linkedVariable && linkedVariable->type == VariableType::PopUp)
        return linkedVariable->GetNumPopUpValues();
    return static_cast<int>(optionsArray.size());
}

std::string MenuCycle::OptionLabel(int index, int languageNumber) const
{
    if (cycleType == Ovix_CycleType::Variable && linkedVariable && linkedVariable->type == VariableType::PopUp)
        return linkedVariable->GetPopUpForIndex(index, languageNumber);
    // An index outside the array gives an empty label, which covers an empty option list, where
    // selected is 0.
    if (index < 0 || index >= static_cast<int>(optionsArray.size()))
        return {};
    return optionsArray[static_cast<std::size_t>(index)];
}

// Refreshes selected from whatever owns the value. A custom-script cycle has no outside source, so
// its index stays as the last click or the script left it.
void MenuCycle::CalculateValue()
{
    if (cycleType == Ovix_CycleType::Variable)
    {
        const int count = GetNumOptions();
        // Clamps the index but doesn't write to the variable: with three options, a value of 7
        // shows option 2 and -1 shows option 0. The count is checked first because std::clamp
        // needs an upper bound no lower than the lower one.
        if (linkedVariable)
            selected = count > 0 ? std::clamp(linkedVariable->IntegerValue(), 0, count - 1) : 0;
        return;
    }
    if (cycleType != Ovix_CycleType::Language)
        return;
    if (const Ref<RuntimeLanguages> languages = VaraZirizev::GetRuntimeLanguages())
        if (optionsArray != languages->Languages())
            optionsArray = languages->Languages();
    // ApplyLanguage makes the matching choice when writing. A cycle that sets both languages shows
    // the text language.
    selected = splitLanguageType == SplitLanguageType::VoiceOnly && SeparateLanguages() ? Options::GetVoiceLanguage()
                                                                                        : Options::GetLanguage();
}

std::string MenuCycle::GetLabel(int /*slot*/, int languageNumber)
{
    std::string option = OptionLabel(selected, languageNumber);
    // A dropdown shows the bare option, while a button puts the label in front, as in "Cycle :
    // Option 1".
    if (uiDropdown)
        return option;
    return ShownLabel(label, languageNumber) + " : " + option;
}

void MenuCycle::PreDisplay(int slot, int languageNumber, bool /*isActive*/)
{
    // Must come first: the index and the option count both go into the comparison below.
    CalculateValue();
    // The text is put together again only when the label, the language or the choice changed.
    ShownLabelCached(label, languageNumber);
    const Shown shown{ShownLabelVersion(), languageNumber, selected, GetNumOptions()};
    const bool changed = shown != composed;
    if (changed)
    {
        cycleText = GetLabel(slot, languageNumber);
        composed = shown;
    }
    // There may be fewer textures than options. An option without one leaves the current
    // background in place.
    if (selected >= 0 && selected < static_cast<int>(optionTextures.size()))
    {
        const Ref<Engine::Texture> texture = optionTextures[static_cast<std::size_t>(selected)];
        backgroundTexture = texture;
        if (uiRawImage && uiRawImage->texture != texture)
            uiRawImage->texture = texture;
    }
    if (uiDropdown)
    {
        // The options go in before the value, because the value is an index into them.
        if (changed)
            FillDropdown(languageNumber);
        if (uiDropdown->Value() != selected)
            uiDropdown->SetValueWithoutNotify(selected);
        UpdateUISelectable(uiDropdown, uiSelectableHideStyle);
        return;
    }
    if (!uiButton)
        return;
    ShowText(uiText.Get(), cycleText);
    UpdateUISelectable(uiButton, uiSelectableHideStyle);
}

// Rebuilds the dropdown only if a text differs from what it was last given. When just the
// selection has moved, the comparison finds the lists equal and the widget's options are left
// alone.
void MenuCycle::FillDropdown(int languageNumber)
{
    const int count = GetNumOptions();
    bool same = static_cast<int>(shownOptions.size()) == count;
    for (int i = 0; same && i < count; ++i)
        same = shownOptions[static_cast<std::size_t>(i)] == OptionLabel(i, languageNumber);
    if (same)
        return;
    shownOptions.clear();
    for (int i = 0; i < count; ++i)
        shownOptions.push_back(OptionLabel(i, languageNumber));
    uiDropdown->ClearOptions();
    uiDropdown->AddOptions(shownOptions);
}

// Draws the text that PreDisplay put together, so PreDisplay has to run before it. The label comes
// after the texture to stay readable on top.
void MenuCycle::Display(const Engine::GuiStyle& style, int slot, float zoom, bool isActive)
{
    MenuElement::Display(style, slot, zoom, isActive);
    const Rect rect = SlotScreenRect(slot, zoom);
    if (backgroundTexture && !singleSlotBackgrounds)
        Engine::Gui::DrawTexture(rect, backgroundTexture);
    Engine::Gui::Label(rect, cycleText, TextStyle(style, zoom, isActive));
}

bool MenuCycle::ProcessClick(std::shared_ptr<Menu> menu, int slot, MouseState mouseState)
{
    if (!menu || !menu->IsClickable())
        return false;
    const int count = GetNumOptions();
    // A dropdown already holds the new choice, so it is read rather than advanced. A button steps
    // on and wraps: with three options, 2 goes to 0. The count check avoids a division by zero.
    if (uiDropdown)
        selected = uiDropdown->Value();
    else
        selected = count > 0 ? (selected + 1) % count : 0;

    switch (cycleType)
    {
    case Ovix_CycleType::Variable:
        if (linkedVariable)
        {
            linkedVariable->SetIntegerValue(selected);
            linkedVariable->Upload(VariableLocation::Global);
        }
        break;
    case Ovix_CycleType::CustomScript:
        MenuSystem::OnElementClick(menu, shared_from_this(), slot, static_cast<int>(mouseState));
        break;
    case Ovix_CycleType::Language: ApplyLanguage(); break;
    }
    // Started after the value is stored, so the list's actions work with the new choice.
    if (actionListOnClick)
        AdvGame::RunActionListAsset(actionListOnClick);
    return MenuElement::ProcessClick(std::move(menu), slot, mouseState);
}

// Writes the selected index to the text language, the voice language or both. When the two aren't
// separated, splitLanguageType has no effect and only SetLanguage is called.
void MenuCycle::ApplyLanguage()
{
    const Ref<SpeechManager> speechManager = VaraZirizev::GetSpeechManager();
    // Index 0 stands for the original text. When that is to be ignored, the choice moves on to 1,
    // so with three languages a button goes from 2 to 1 instead of 0. With a single language there
    // is nothing to move to, and 0 stays.
    if (selected == 0 && speechManager && speechManager->ignoreOriginalText && GetNumOptions() > 1)
        selected = 1;
    if (!SeparateLanguages())
    {
        Options::SetLanguage(selected);
        return;
    }
    // TextOnly passes only this test and VoiceOnly only the next; the remaining setting passes
    // both and changes the two together.
    if (splitLanguageType != SplitLanguageType::VoiceOnly)
        Options::SetLanguage(selected);
    if (splitLanguageType != SplitLanguageType::TextOnly)
        Options::SetVoiceLanguage(selected);
}

void MenuCycle::OnMenuTurnOn(std::shared_ptr<Menu> menu)
{
    MenuElement::OnMenuTurnOn(std::move(menu));
    if (cycleType != Ovix_CycleType::Variable)
        return;
    // Looked up each time the menu turns on, so a changed varID takes effect then.
    linkedVariable = GlobalVariables::GetVariable(varID);
    if (!linkedVariable)
    {
        OvixDebug::LogWarning("Cannot find the variable with ID=" + std::to_string(varID) +
                              " to link to the Cycle element '" + title + "'");
        return;
    }
    if (linkedVariable->type != VariableType::Integer && linkedVariable->type != VariableType::PopUp)
    {
        OvixDebug::LogWarning("Cannot link the variable '" + linkedVariable->label + "' to Cycle element '" + title +
                              "' because it is not an Integer or PopUp.");
        // Dropping the link makes the other methods treat the cycle as unlinked: it still steps
        // through optionsArray, but a click writes to no variable.
        linkedVariable = nullptr;
    }
}

void MenuCycle::AutoSize()
{
    MenuElement::AutoSize(GetLabel(0, Options::GetLanguage()), backgroundTexture);
}

Component* MenuCycle::BoundComponent() const
{
    // Null when neither a dropdown nor a button was linked.
    return Selectable().Get();
}

void MenuCycle::Describe(TypeBuilder<MenuCycle>& type)
{
    // varID is registered but linkedVariable isn't, as OnMenuTurnOn finds the variable again from
    // its ID.
    type.Base<MenuElement>()
        .Field("label", &MenuCycle::label)
        .Field("cycleType", &MenuCycle::cycleType)
        .Field("splitLanguageType", &MenuCycle::splitLanguageType)
        .Field("varID", &MenuCycle::varID)
        .Field("selected", &MenuCycle::selected)
        .Field("optionsArray", &MenuCycle::optionsArray)
        .Field("optionTextures", &MenuCycle::optionTextures)
        .Field("cycleUIBasis", &MenuCycle::cycleUIBasis)
        .Field("actionListOnClick", &MenuCycle::actionListOnClick)
        .Field("uiSelectableHideStyle", &MenuCycle::uiSelectableHideStyle);
}
ENGINE_REGISTER(MenuCycle);

} // namespace Ovix
