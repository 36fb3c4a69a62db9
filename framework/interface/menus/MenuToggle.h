#pragma once

#include "framework/interface/MenuElement.h"

namespace Engine
{
class Toggle;
class UiText;
} // namespace Engine

namespace Ovix
{

class ActionListAsset;

/// What a toggle switches.
enum class Ovix_ToggleType
{
    Subtitles = 0,
    CustomScript = 1,
    Variable = 2,
};

/// An on-off switch for the subtitles option, a Boolean variable or the game's own use. Bound to an engine-UI toggle
/// with a text child.
class MenuToggle final : public MenuElement
{
public:
    std::string label;
    Ovix_ToggleType toggleType = Ovix_ToggleType::CustomScript;
    int varID = 0;
    bool isOn = false;
    bool appendState = true;
    std::string onText = "On";
    int onTextLineID = -1;
    std::string offText = "Off";
    int offTextLineID = -1;
    Ref<Engine::Texture> onTexture;
    Ref<Engine::Texture> offTexture;
    Ref<ActionListAsset> actionListOnClick;
    UISelectableHideStyle uiSelectableHideStyle = UISelectableHideStyle::DisableObject;

    // Run-time state.

    std::string fullText;
    Ref<Engine::Toggle> uiToggle;
    Ref<Engine::UiText> uiText;

    void Declare() override;
    std::shared_ptr<MenuElement> DuplicateSelf(bool fromEditor, bool ignoreEngineUI) override;
    void LoadEngineUI(std::shared_ptr<Menu> menu, Ref<Engine::Canvas> canvas) override;
    std::string GetLabel(int slot, int languageNumber) override;
    void PreDisplay(int slot, int languageNumber, bool isActive) override;
    void Display(const Engine::GuiStyle& style, int slot, float zoom, bool isActive) override;
    bool ProcessClick(std::shared_ptr<Menu> menu, int slot, MouseState mouseState) override;
    void AutoSize() override;
    using MenuElement::AutoSize;
    /// Reads the toggle's value from what it stands for.
    void CalculateValue();

    static void Describe(TypeBuilder<MenuToggle>& type);

protected:
    Component* BoundComponent() const override;

private:
    std::string StateText(int languageNumber) const;

    /// What `fullText` was made from.
    struct Shown
    {
        int labelVersion = -1;
        int language = -1;
        bool isOn = false;
        bool operator==(const Shown&) const = default;
    };
    Shown composed;
};

} // namespace Ovix
