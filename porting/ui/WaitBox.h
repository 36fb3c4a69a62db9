#pragma once

#include "porting/ui/DialogBoxBase.h"

namespace Engine
{
class Image;
class UiText;
} // namespace Engine

namespace Kestrum
{

/// The game's wait box: a title, a moving progress bar or spinner and a close button, shown in the framework menu
/// "WaitBox".
class WaitBox final : public DialogBoxBase
{
public:
    static constexpr std::string_view menuName = "WaitBox";

    /// What the box's button answers; its caption is the value's text in the current language.
    enum class ButtonId
    {
        Close = 0,
    };

    Ref<Engine::UiText> _title;
    /// A filled image sweeps as a bar; any other turns as a spinner.
    Ref<Engine::Image> _progress;
    /// Sweeps of the bar, or turns of the spinner, per second.
    float _progressSpeed = 0.9f;
    Ref<Engine::Button> _buttonNeutral;

    static bool Show(const std::string& title, OnClosedCallback onclosed, float minimumAppearTimeSec = -1,
                     float autoHideTimeoutSec = -1);
    static void Hide();

    bool IsProgressRunning() const { return progressing.IsRunning(); }

    void OnDisable() override;

    static void Describe(TypeBuilder<WaitBox>& type);

private:
    static Ref<WaitBox> Find();
    Task Progress();

    TaskHandle progressing;
};

} // namespace Kestrum
