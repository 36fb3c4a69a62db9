#pragma once

#include "framework/interface/MenuElement.h"
#include "framework/interface/Ovix_ShiftInventory.h"
#include "framework/interface/SimulateInputType.h"

namespace Engine
{
class Button;
class UiText;
} // namespace Engine

namespace Ovix
{

class ActionListAsset;

/// What a button does when clicked.
enum class Ovix_ButtonClickType
{
    TurnOffMenu = 0,
    Crossfade = 1,
    OffsetElementSlot = 2,
    RunActionList = 3,
    CustomScript = 4,
    OffsetJournal = 5,
    SimulateInput = 6,
};

/// A menu button: turns its menu off, cross-fades to another, scrolls a list, runs an action list, calls the game's
/// hook or simulates an input. Drawn by the framework or bound to an engine-UI button with a text child.
class MenuButton final : public MenuElement
{
public:
    std::string label;
    std::string hotspotLabel;
    int hotspotLabelID = -1;
    Ovix_ButtonClickType buttonClickType = Ovix_ButtonClickType::TurnOffMenu;
    Ref<ActionListAsset> actionList;
    /// The list parameter that receives `parameterValue`; -1 for none.
    int parameterID = -1;
    int parameterValue = 0;
    bool doFade = false;
    std::string switchMenuTitle;
    /// The title of the element (or journal) of this menu that OffsetElementSlot and OffsetJournal scroll.
    std::string inventoryBoxTitle;
    Ovix_ShiftInventory shiftInventory = Ovix_ShiftInventory::ShiftPrevious;
    int shiftAmount = 1;
    bool onlyShowWhenEffective = false;
    bool loopJournal = false;
    std::string inputAxis;
    SimulateInputType simulateInput = SimulateInputType::Button;
    float simulateValue = 1;
    bool allowContinuousClick = false;
    UIPointerState uiPointerState = UIPointerState::PointerClick;
    UISelectableHideStyle uiSelectableHideStyle = UISelectableHideStyle::DisableObject;
    Ref<Engine::Texture> clickTexture;

    // Run-time state.

    std::shared_ptr<MenuElement> elementToShift;
    /// Framework-drawn press feedback: 1 on a click, fading back to 0.
    float clickAlpha = 0;
    /// The label as shown: translated, tokens expanded.
    std::string fullText;
    Ref<Engine::Button> uiButton;
    Ref<Engine::UiText> uiText;
    /// Set when the button's engine-UI selectable is hidden by interactability and should stay so while disabled.
    bool disabledUI = false;

    void Declare() override;
    std::shared_ptr<MenuElement> DuplicateSelf(bool fromEditor, bool ignoreEngineUI) override;
    void Initialise(std::shared_ptr<Menu> menu) override;
    void LoadEngineUI(std::shared_ptr<Menu> menu, Ref<Engine::Canvas> canvas) override;
    void SetUIInteractableState(bool state) override;
    std::string GetHotspotLabelOverride(int slot, int languageNumber) override;
    void PreDisplay(int slot, int languageNumber, bool isActive) override;
    void Display(const Engine::GuiStyle& style, int slot, float zoom, bool isActive) override;
    std::string GetLabel(int slot, int languageNumber) override;
    bool ProcessClick(std::shared_ptr<Menu> menu, int slot, MouseState mouseState) override;
    bool ProcessContinuousClick(std::shared_ptr<Menu> menu, MouseState mouseState) override;
    void AutoSize() override;
    using MenuElement::AutoSize;

    static void Describe(TypeBuilder<MenuButton>& type);

protected:
    Component* BoundComponent() const override;

private:
    /// OnlyShowWhenEffective: visible exactly when the scrolled element can move that way.
    void UpdateEffectiveVisibility();
    void ShiftElement(Menu& menu);
    bool ScrollsAnElement() const;
};

} // namespace Ovix
