/*
 * A text box that either wraps an engine-UI input field or edits its own label from key presses.
 * For the second kind, ProcessClick selects the box through PlayerMenus, and CheckForInput takes
 * each key, filters it with AcceptsKey, turns it into text with KeyAsText and adds it to the
 * label. With a linked field the key path is closed and the field holds the text. GetContents is
 * the one place that chooses between the two sources.
 */
#include "framework/interface/menus/MenuInput.h"

#include "engine/gui/Gui.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/RuntimeLanguages.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/Menu.h"
#include "framework/interface/PlayerMenus.h"
#include "framework/save/Options.h"

namespace Ovix
{

namespace
{

bool IsEnterKey(std::string_view key)
{
    return key == "KeypadEnter" || key == "Return" || key == "Enter";
}

bool IsPeriodKey(std::string_view key)
{
    return key == "Period" || key == "KeypadPeriod";
}

// Tells a typed character such as "A" from a named key such as "Space" or "Alpha7".
bool IsSingleCharacter(std::string_view key)
{
    return Text::Length(key) == 1;
}

} // namespace

void MenuInput::Declare()
{
    MenuElement::Declare();
    label = "Element";
    isClickable = true;
    numSlots = 1;
    SetSize({10, 5});
    inputType = Ovix_InputType::AlphaNumeric;
    characterLimit = 10;
    allowSpaces = false;
    requireSelection = false;
}

std::shared_ptr<MenuElement> MenuInput::DuplicateSelf(bool /*fromEditor*/, bool /*ignoreEngineUI*/)
{
    return DuplicateAs<MenuInput>();
}

void MenuInput::LoadEngineUI(std::shared_ptr<Menu> menu, Ref<Engine::Canvas> canvas)
{
    uiInput = LinkUIElement<Engine::InputField>(canvas);
    if (!uiInput)
        return;
    CreateHoverSoundHandler(uiInput, std::move(menu), 0);
}

std::string MenuInput::GetLabel(int /*slot*/, int /*languageNumber*/)
{
    return GetContents();
}

// The label answers when no field is linked, and also, with a warning, when the linked field has
// no text component.
std::string MenuInput::GetContents() const
{
    if (!uiInput)
        return label;
    if (!uiInput->textComponent)
    {
        OvixDebug::LogWarning(uiInput->GetGameObject()->Name() + " has no Text component", uiInput);
        return label;
    }
    return uiInput->Text();
}

// Both copies are written, so the label still holds the text if GetContents has to fall back on
// it. The field is set without notifying, so that a change made from code is not taken for the
// player's typing.
void MenuInput::SetLabel(const std::string& text)
{
    label = text;
    if (uiInput)
        uiInput->SetTextWithoutNotify(text);
}

void MenuInput::PreDisplay(int /*slot*/, int /*languageNumber*/, bool /*isActive*/)
{
    if (uiInput)
        UpdateUISelectable(uiInput, uiSelectableHideStyle);
}

void MenuInput::Display(const Engine::GuiStyle& style, int slot, float zoom, bool isActive)
{
    MenuElement::Display(style, slot, zoom, isActive);
    // A caret shows while the box is selected and takes keys.
    Engine::Gui::Label(SlotScreenRect(slot, zoom), isSelected ? label + "|" : label,
                       TextStyle(style, zoom, isActive || isSelected));
}

bool MenuInput::ProcessClick(std::shared_ptr<Menu> menu, int slot, MouseState mouseState)
{
    if (!menu || !menu->IsClickable())
        return false;
    // The box is selected before the base handles the click, while the result returned is the
    // base's own.
    if (const Ref<PlayerMenus> playerMenus = VaraZirizev::GetPlayerMenus())
        playerMenus->SelectInputBox(std::static_pointer_cast<MenuInput>(shared_from_this()));
    return MenuElement::ProcessClick(std::move(menu), slot, mouseState);
}

void MenuInput::AutoSize()
{
    // An empty box is measured with one letter, so that it still gets room for a line of text.
    MenuElement::AutoSize(label.empty() ? std::string("A") : label, backgroundTexture);
}

// Digits arrive as key names such as "Alpha7", which is why "Alpha" marks one. A number takes a
// decimal point only while the label has none: "3" accepts it, "3.1" does not.
bool MenuInput::AcceptsKey(const std::string& key) const
{
    const bool digit = Text::Contains(key, "Alpha");
    switch (inputType)
    {
    case Ovix_InputType::AlphaNumeric: return IsSingleCharacter(key) || digit || (allowSpaces && key == "Space");
    case Ovix_InputType::NumbericOnly:
        return digit || (allowDecimals && !Text::Contains(label, ".") && IsPeriodKey(key));
    case Ovix_InputType::AllowSpecialCharacters: return IsSingleCharacter(key) || key == "Space";
    }
    return false;
}

// Turns "Alpha7" into "7", "Space" into a blank and a period key into ".". A letter key such as
// "A" becomes "a" unless shift is held. With special characters allowed the text is kept as typed,
// since CheckForInput passes the character itself and not a key name.
std::string MenuInput::KeyAsText(const std::string& key, bool shift) const
{
    std::string text = Text::ReplaceAll(key, "Alpha", "");
    if (text == "Space")
        text = " ";
    else if (IsPeriodKey(text))
        text = ".";
    if (inputType == Ovix_InputType::AllowSpecialCharacters)
        return text;
    return shift ? Text::ToUpper(text) : Text::ToLower(text);
}

void MenuInput::CheckForInput(const std::string& keyName, const std::string& character, bool shift,
                              const std::string& menuName)
{
    if (uiInput)
        return;
    // With special characters allowed the typed character replaces the key name, except for Enter
    // and Backspace, which are recognised by name below. A key that types nothing leaves an empty
    // string and is dropped further down.
    std::string key = keyName;
    if (inputType == Ovix_InputType::AllowSpecialCharacters && !IsEnterKey(key) && key != "Backspace")
        key = character;

    isSelected = true;
    const Ref<RuntimeLanguages> languages = VaraZirizev::GetRuntimeLanguages();
    const bool rightToLeft = languages && languages->LanguageReadsRightToLeft(Options::GetLanguage());

    if (key == "Backspace")
    {
        // Removes the character typed last. Right-to-left text grows at the front, so "abc" loses
        // its first character and becomes "bc"; otherwise it becomes "ab".
        const int length = Text::Length(label);
        if (length <= 1)
            label.clear();
        else if (rightToLeft)
            label = std::string(Text::Substring(label, 1));
        else
            label = std::string(Text::Substring(label, 0, length - 1));
        return;
    }
    // Enter is never added to the label. It clicks the linked button, provided both the button and
    // the menu are named.
    if (IsEnterKey(key))
    {
        if (!linkedButton.empty() && !menuName.empty())
            PlayerMenus::SimulateClick(menuName, linkedButton, 1);
        return;
    }
    if (key.empty())
        return;
    if (!AcceptsKey(key))
    {
        // A second decimal point is passed over quietly: the key is right, only its place is taken.
        const bool secondPoint = inputType == Ovix_InputType::NumbericOnly && allowDecimals && IsPeriodKey(key);
        if (!secondPoint)
            OvixDebug::LogWarning("Invalid character: '" + key + "'");
        return;
    }

    const std::string text = KeyAsText(key, shift);
    // A box for one character swaps it for the new one, so the player need not delete first.
    // Otherwise a full box ignores the key: with a limit of 10, a label of 9 still takes one and a
    // label of 10 takes none.
    if (characterLimit == 1)
        label = text;
    else if (Text::Length(label) < characterLimit)
        label = rightToLeft ? text + label : label + text;
}

Component* MenuInput::BoundComponent() const
{
    return uiInput.Get();
}

void MenuInput::Describe(TypeBuilder<MenuInput>& type)
{
    type.Base<MenuElement>()
        .Field("label", &MenuInput::label)
        .Field("inputType", &MenuInput::inputType)
        .Field("characterLimit", &MenuInput::characterLimit)
        .Field("linkedButton", &MenuInput::linkedButton)
        .Field("allowDecimals", &MenuInput::allowDecimals)
        .Field("allowSpaces", &MenuInput::allowSpaces)
        .Field("requireSelection", &MenuInput::requireSelection)
        .Field("uiSelectableHideStyle", &MenuInput::uiSelectableHideStyle);
}
ENGINE_REGISTER(MenuInput);

} // namespace Ovix
