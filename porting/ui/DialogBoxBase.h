#pragma once

#include "porting/core/Vocabulary.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine
{
class Button;
} // namespace Engine

namespace Ovix
{
class Menu;
}

namespace Kestrum
{

/// What the message and wait boxes share: their buttons, a minimum time before those can be pressed, an optional
/// automatic close, and exactly one closed callback for each showing that tells the caller why the box closed. A box
/// lives on its framework menu's canvas for the whole run; only its state changes.
class DialogBoxBase : public Component
{
public:
    enum class ButtonRole
    {
        Neutral = 0,
        Positive = 1,
        Negative = 2,
        Other = 3,
    };

    enum class ClosureReason
    {
        ButtonPressed = 0,
        TimeoutExpired = 1,
        Dismissed = 2,
        Interrupted = 3,
    };

    struct ButtonDef
    {
        /// The box kind's button identifier.
        int id = 0;
        Ref<Engine::Button> button;
        ButtonRole role = ButtonRole::Neutral;
        std::string text;
    };

    struct ButtonData
    {
        int id = -1;
        ButtonRole role = ButtonRole::Other;
        /// The position in the box's button list.
        int index = -1;
    };

    struct OnClosedArgs
    {
        OnClosedArgs() = default;
        /// A close that no button caused.
        OnClosedArgs(ClosureReason reason, float timeElapsedSec) : reason(reason), timeElapsedSec(timeElapsedSec) {}
        OnClosedArgs(ClosureReason reason, ButtonData button, float timeElapsedSec)
            : reason(reason), button(button), timeElapsedSec(timeElapsedSec)
        {}

        ClosureReason reason = ClosureReason::ButtonPressed;
        ButtonData button;
        /// Real seconds since the box was shown.
        float timeElapsedSec = 0;
    };

    using OnClosedCallback = std::function<void(const OnClosedArgs&)>;

    /// The first box of that kind under the menu's run-time canvas, inactive objects included.
    template <class T>
    static Ref<T> GetInstance(const std::shared_ptr<Ovix::Menu>& menu)
    {
        const Ref<GameObject> canvas = RuntimeCanvasOf(menu);
        return canvas ? canvas->GetComponentInChildren<T>(true) : Ref<T>{};
    }

    /// For both times: below 0 never, 0 at once, above 0 after that many real seconds. False without a menu.
    bool Show(const std::shared_ptr<Ovix::Menu>& menu, const std::vector<ButtonDef>& buttons,
              OnClosedCallback onClosedCallback, float minimumAppearTimeSec, float autoHideTimeoutSec);
    /// Delivers this showing's callback, once, and closes the box.
    void Hide(const OnClosedArgs& args);
    void Dismiss();

    bool IsShowing() const { return !_isOnClosedInvoked; }
    const std::optional<std::vector<ButtonDef>>& Buttons() const { return _buttons; }
    /// Presses the listed button, as its click does.
    void PressButton(int index);

    void OnDisable() override;

    static void Describe(TypeBuilder<DialogBoxBase>& type);

protected:
    virtual void OnMinimumAppearTimeElapsed(float timeElapsedSec);
    virtual void OnAutoHideTimeElapsed(float timeElapsedSec);
    virtual void OnButtonPressed(ButtonData buttonArg, float timeElapsedSecArg);
    virtual void OnDismissed(float timeElapsedSec);
    virtual void OnInterrupted(float timeElapsedSec);

    float Elapsed() const;
    void SetButtonsInteractable(bool interactable);

private:
    /// The object of the menu's run-time canvas; none unless it is an engine-UI menu with one.
    static Ref<GameObject> RuntimeCanvasOf(const std::shared_ptr<Ovix::Menu>& menu);
    void SetCaptions();
    void InstallClickListeners();
    void RemoveClickListeners();
    Task Wait(unsigned showing, float minimumAppearTimeSec, float autoHideTimeoutSec);

    /// None while idle or when shown without buttons.
    std::optional<std::vector<ButtonDef>> _buttons;
    std::weak_ptr<Ovix::Menu> _menu;
    float _autoHideTimeoutSec = -1;
    float _minimumAppearTimeSec = -1;
    float _startTime = 0;
    TaskHandle waiting;
    bool _inOnDisable = false;
    bool _isOnClosedInvoked = true;
    OnClosedCallback _OnClosed;
    /// Counts the showings, so that a close whose callback shows the box again leaves the new showing alone.
    unsigned showings = 0;
};

} // namespace Kestrum
