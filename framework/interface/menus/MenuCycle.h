#pragma once

#include "framework/interface/MenuElement.h"

namespace Engine
{
class Button;
class Dropdown;
class RawImage;
class UiText;
} // namespace Engine

namespace Ovix
{

class ActionListAsset;
class GVar;

/// What a cycle chooses among.
enum class Ovix_CycleType
{
    Language = 0,
    CustomScript = 1,
    Variable = 2,
};

/// Which language a Language cycle sets when voice and text languages are separate.
enum class SplitLanguageType
{
    TextAndVoice = 0,
    TextOnly = 1,
    VoiceOnly = 2,
};

/// What an engine-UI cycle is bound to.
enum class CycleUIBasis
{
    Button = 0,
    Dropdown = 1,
};

/// One choice of several, stepped by each click: the language, an Integer or PopUp variable, or the game's own.
/// Bound to an engine-UI button (with a raw image and text child) or to a dropdown.
class MenuCycle final : public MenuElement
{
public:
    std::string label;
    Ovix_CycleType cycleType = Ovix_CycleType::CustomScript;
    SplitLanguageType splitLanguageType = SplitLanguageType::TextAndVoice;
    int varID = 0;
    int selected = 0;
    std::vector<std::string> optionsArray;
    std::vector<Ref<Engine::Texture>> optionTextures;
    CycleUIBasis cycleUIBasis = CycleUIBasis::Button;
    Ref<ActionListAsset> actionListOnClick;
    UISelectableHideStyle uiSelectableHideStyle = UISelectableHideStyle::DisableObject;

    // Run-time state.

    std::shared_ptr<GVar> linkedVariable;
    std::string cycleText;
    Ref<Engine::Button> uiButton;
    Ref<Engine::Dropdown> uiDropdown;
    Ref<Engine::UiText> uiText;
    Ref<Engine::RawImage> uiRawImage;

    void Declare() override;
    std::shared_ptr<MenuElement> DuplicateSelf(bool fromEditor, bool ignoreEngineUI) override;
    void LoadEngineUI(std::shared_ptr<Menu> menu, Ref<Engine::Canvas> canvas) override;
    std::string GetLabel(int slot, int languageNumber) override;
    void PreDisplay(int slot, int languageNumber, bool isActive) override;
    void Display(const Engine::GuiStyle& style, int slot, float zoom, bool isActive) override;
    bool ProcessClick(std::shared_ptr<Menu> menu, int slot, MouseState mouseState) override;
    void AutoSize() override;
    using MenuElement::AutoSize;
    void OnMenuTurnOn(std::shared_ptr<Menu> menu) override;
    int GetNumOptions() const;
    /// Reads the choice from what the cycle stands for.
    void CalculateValue();

    static void Describe(TypeBuilder<MenuCycle>& type);

protected:
    Component* BoundComponent() const override;

private:
    std::string OptionLabel(int index, int languageNumber) const;
    void ApplyLanguage();
    void FillDropdown(int languageNumber);
    /// The dropdown or the button, whichever is bound.
    Ref<Engine::Selectable> Selectable() const;

    /// What `cycleText` was made from.
    struct Shown
    {
        int labelVersion = -1;
        int language = -1;
        int selected = -1;
        int options = -1;
        bool operator==(const Shown&) const = default;
    };
    Shown composed;
    /// The options last given to the dropdown, so that it is filled again only when they change.
    std::vector<std::string> shownOptions;
};

} // namespace Ovix
