#pragma once

#include "framework/interface/MenuElement.h"

namespace Engine
{
class InputField;
}

namespace Ovix
{

/// Which keys a text input takes.
enum class Ovix_InputType
{
    AlphaNumeric = 0,
    NumbericOnly = 1,
    AllowSpecialCharacters = 2,
};

/// A box that the player types into: a save's name, a code. Bound to an engine-UI input field, or typed into by key
/// events while it is the selected box of a framework-drawn menu.
class MenuInput final : public MenuElement
{
public:
    /// The text typed so far.
    std::string label;
    Ovix_InputType inputType = Ovix_InputType::AlphaNumeric;
    /// In characters (code points).
    int characterLimit = 10;
    /// The button of this menu that Return clicks.
    std::string linkedButton;
    bool allowDecimals = false;
    bool allowSpaces = false;
    bool requireSelection = false;
    UISelectableHideStyle uiSelectableHideStyle = UISelectableHideStyle::DisableObject;

    // Run-time state.

    bool isSelected = false;
    Ref<Engine::InputField> uiInput;

    void Declare() override;
    std::shared_ptr<MenuElement> DuplicateSelf(bool fromEditor, bool ignoreEngineUI) override;
    void LoadEngineUI(std::shared_ptr<Menu> menu, Ref<Engine::Canvas> canvas) override;
    std::string GetLabel(int slot, int languageNumber) override;
    void PreDisplay(int slot, int languageNumber, bool isActive) override;
    void Display(const Engine::GuiStyle& style, int slot, float zoom, bool isActive) override;
    bool ProcessClick(std::shared_ptr<Menu> menu, int slot, MouseState mouseState) override;
    void AutoSize() override;
    using MenuElement::AutoSize;

    /// The text typed: the engine field's, or `label`.
    std::string GetContents() const;
    void SetLabel(const std::string& text);
    void Deselect() { isSelected = false; }
    /// Takes one key of a framework-drawn box: `keyName` as the engine names keys ("A", "Alpha1", "Space",
    /// "Backspace", "Return"), `character` the text it typed.
    void CheckForInput(const std::string& keyName, const std::string& character, bool shift,
                       const std::string& menuName);

    static void Describe(TypeBuilder<MenuInput>& type);

protected:
    Component* BoundComponent() const override;

private:
    bool AcceptsKey(const std::string& key) const;
    std::string KeyAsText(const std::string& key, bool shift) const;
};

} // namespace Ovix
