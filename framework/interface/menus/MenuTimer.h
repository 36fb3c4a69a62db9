#pragma once

#include "framework/core/LerpUtils.h"
#include "framework/interface/MenuElement.h"

namespace Engine
{
class Slider;
}

namespace Ovix
{

/// What a timer shows.
enum class Ovix_TimerType
{
    Conversation = 0,
    QuickTimeEventProgress = 1,
    QuickTimeEventRemaining = 2,
    LoadingProgress = 3,
};

/// A bar that shows time left or progress: of a timed conversation, a quick-time event or a scene load. Bound to an
/// engine-UI slider that it makes non-interactive.
class MenuTimer final : public MenuElement
{
public:
    Ovix_TimerType timerType = Ovix_TimerType::Conversation;
    bool doInvert = false;
    Ref<Engine::Texture> timerTexture;
    /// 0 jumps to each new value; towards 1 the shown value follows ever more slowly.
    float smoothingFactor = 0;
    bool autoSetVisibility = false;
    UISelectableHideStyle uiSelectableHideStyle = UISelectableHideStyle::DisableObject;

    // Run-time state.

    /// The value shown before any inversion; below 0 until the first frame.
    float progress = -1;
    Ref<Engine::Slider> uiSlider;

    void Declare() override;
    std::shared_ptr<MenuElement> DuplicateSelf(bool fromEditor, bool ignoreEngineUI) override;
    void LoadEngineUI(std::shared_ptr<Menu> menu, Ref<Engine::Canvas> canvas) override;
    Ref<Engine::RectTransform> GetRectTransform(int slot) override;
    void PreDisplay(int slot, int languageNumber, bool isActive) override;
    void Display(const Engine::GuiStyle& style, int slot, float zoom, bool isActive) override;
    void OnMenuTurnOn(std::shared_ptr<Menu> menu) override;
    /// The live value of what the timer follows, 0..1.
    float GetProgress() const;
    /// The value on screen: `progress`, inverted when asked.
    float ShownValue() const;

    static void Describe(TypeBuilder<MenuTimer>& type);

private:
    LerpUtils::FloatLerp smoothing{false};
};

} // namespace Ovix
