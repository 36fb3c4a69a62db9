#pragma once

#include "framework/interface/MenuElement.h"
#include "framework/interface/MenuOrientation.h"

namespace Engine
{
class Slider;
}

namespace Ovix
{

class ActionListAsset;

/// What a slider sets.
enum class Ovix_SliderType
{
    Speech = 0,
    Music = 1,
    SFX = 2,
    CustomScript = 3,
    FloatVariable = 4,
};

/// How a framework-drawn slider shows its value.
enum class SliderDisplayType
{
    FillBar = 0,
    MoveableBlock = 1,
};

/// A value between two bounds: one of the three volumes, a Float variable or the game's own. Bound to an engine-UI
/// slider, or drawn by the framework and moved by the pointer or by keys.
class MenuSlider final : public MenuElement
{
public:
    std::string label;
    float amount = 1;
    float minValue = 0;
    float maxValue = 1;
    Ovix_SliderType sliderType = Ovix_SliderType::CustomScript;
    int varID = 0;
    /// Above 0, the framework-drawn slider snaps to this many steps.
    int numberOfSteps = 0;
    SliderDisplayType sliderDisplayType = SliderDisplayType::FillBar;
    MenuOrientation sliderOrientation = MenuOrientation::Horizontal;
    Vector2 blockSize = Vector2(0.05f, 1);
    bool useFullWidth = false;
    Ref<Engine::Texture> sliderTexture;
    Ref<ActionListAsset> actionListOnChange;
    UISelectableHideStyle uiSelectableHideStyle = UISelectableHideStyle::DisableObject;

    // Run-time state.

    /// The value as a fraction of its range, 0..1.
    float visualAmount = 0;
    Ref<Engine::Slider> uiSlider;

    void Declare() override;
    std::shared_ptr<MenuElement> DuplicateSelf(bool fromEditor, bool ignoreEngineUI) override;
    void LoadEngineUI(std::shared_ptr<Menu> menu, Ref<Engine::Canvas> canvas) override;
    std::string GetLabel(int slot, int languageNumber) override;
    void PreDisplay(int slot, int languageNumber, bool isActive) override;
    void Display(const Engine::GuiStyle& style, int slot, float zoom, bool isActive) override;
    bool ProcessClick(std::shared_ptr<Menu> menu, int slot, MouseState mouseState) override;
    bool ProcessContinuousClick(std::shared_ptr<Menu> menu, MouseState mouseState) override;
    /// Reads the value from what the slider stands for.
    void CalculateValue();
    /// Moves the value by keys; answers whether `direction` was one that the slider takes.
    bool KeyboardControl(Vector2 direction);
    /// Sets a value from 0..1 (framework-drawn) or the engine slider's value, and applies it.
    void SetValue(float value);

    static void Describe(TypeBuilder<MenuSlider>& type);

protected:
    Component* BoundComponent() const override;

private:
    void UpdateValue();
    void Change(Menu& menu);
    bool KeyboardControlsNow() const;
    /// The pointer's place along the slider's rectangle, as 0..1.
    float PointerFraction(const Menu& menu) const;
};

} // namespace Ovix
