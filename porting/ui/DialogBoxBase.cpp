/*
 * Runs one showing of a box at a time. Show ends any earlier showing, stores the new state, turns
 * the menu on and starts Wait, the coroutine that unlocks the buttons and closes the box on time.
 * Button presses, timeouts, dismissals and interruptions go through virtual hooks whose default is
 * to call Hide, so a derived box can act before the close. Hide delivers the callback and then
 * tears the showing down, unless that callback has already started another.
 */
#include "porting/ui/DialogBoxBase.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiText.h"
#include "framework/interface/Menu.h"

namespace Kestrum
{

Ref<GameObject> DialogBoxBase::RuntimeCanvasOf(const std::shared_ptr<Ovix::Menu>& menu)
{
    if (!menu || !menu->IsEngineUI())
        return {};
    const Ref<Engine::Canvas> canvas = menu->RuntimeCanvas();
    return canvas ? canvas->GetGameObject() : Ref<GameObject>{};
}

bool DialogBoxBase::Show(const std::shared_ptr<Ovix::Menu>& menu, const std::vector<ButtonDef>& buttons,
                         OnClosedCallback onClosedCallback, float minimumAppearTimeSec, float autoHideTimeoutSec)
{
    if (!menu)
        return false;
    // An open box is closed through the hook first, so its caller hears Interrupted before the new
    // callback takes the old one's place.
    if (!_isOnClosedInvoked)
        OnInterrupted(Elapsed());
    // Clears whatever an earlier showing left.
    Hide(OnClosedArgs(ClosureReason::Interrupted, Elapsed()));

    // Wait gets this number too, and clears the waiting handle at its end only if the number is
    // still current.
    ++showings;
    _menu = menu;
    _minimumAppearTimeSec = minimumAppearTimeSec;
    _autoHideTimeoutSec = autoHideTimeoutSec;
    _startTime = Time::RealTime();
    _isOnClosedInvoked = false;
    _OnClosed = std::move(onClosedCallback);
    // An empty list is stored as nullopt, so the button helpers can leave early on a single test.
    _buttons = buttons.empty() ? std::nullopt : std::optional(buttons);

    SetCaptions();
    InstallClickListeners();
    menu->TurnOn(true);
    // With an auto-hide of 0, Wait closes the box without ever suspending, so state, listeners and
    // menu must all be set up before it starts.
    RestartTask(waiting, Wait(showings, minimumAppearTimeSec, autoHideTimeoutSec));
    return true;
}

void DialogBoxBase::Hide(const OnClosedArgs& args)
{
    if (!_isOnClosedInvoked)
    {
        // The flag is set and the callback moved out before the call, so a callback that itself
        // calls Hide is not invoked a second time.
        _isOnClosedInvoked = true;
        // If this is showing 4 and the callback calls Show on the same box, showings becomes 5 and
        // the comparison below ends this Hide early.
        const unsigned showing = showings;
        if (const OnClosedCallback callback = std::exchange(_OnClosed, {}))
            callback(args);
        // The callback showed the box again: what follows would tear the new showing down.
        if (showings != showing)
            return;
    }
    waiting.Stop();
    waiting = {};
    // The weak pointer does not keep the menu alive; if the menu is gone, only the box's own state
    // is cleared. During OnDisable the menu is not turned off from here.
    const std::shared_ptr<Ovix::Menu> menu = _menu.lock();
    // Also while it fades in: a box left on with its buttons gone would hold the player.
    if (!_inOnDisable && menu && menu->IsEnabled() && !menu->IsFadingOut())
        menu->TurnOff(true);
    // This must precede the reset of _buttons, since that list is how the buttons are found.
    RemoveClickListeners();
    _buttons.reset();
    _menu.reset();
    _OnClosed = {};
    _isOnClosedInvoked = true;
}

void DialogBoxBase::Dismiss()
{
    OnDismissed(Elapsed());
}

void DialogBoxBase::PressButton(int index)
{
    if (_menu.expired() || index < 0 || !_buttons || index >= static_cast<int>(_buttons->size()))
        return;
    const ButtonDef& def = (*_buttons)[index];
    // The id and role are copied out of def because Hide resets _buttons, which def refers to.
    OnButtonPressed(ButtonData{def.id, def.role, index}, Elapsed());
}

void DialogBoxBase::OnDisable()
{
    _inOnDisable = true;
    if (!_isOnClosedInvoked)
        OnInterrupted(Elapsed());
    // An override of OnInterrupted need not call Hide, so this call makes sure of the close. If
    // the hook did close the box, the callback is already spent and only the cleanup repeats.
    Hide(OnClosedArgs(ClosureReason::Interrupted, Elapsed()));
    _inOnDisable = false;
}

void DialogBoxBase::OnMinimumAppearTimeElapsed(float)
{
    SetButtonsInteractable(true);
}

void DialogBoxBase::OnAutoHideTimeElapsed(float timeElapsedSec)
{
    Hide(OnClosedArgs(ClosureReason::TimeoutExpired, timeElapsedSec));
}

void DialogBoxBase::OnButtonPressed(ButtonData buttonArg, float timeElapsedSecArg)
{
    Hide(OnClosedArgs(ClosureReason::ButtonPressed, buttonArg, timeElapsedSecArg));
}

void DialogBoxBase::OnDismissed(float timeElapsedSec)
{
    Hide(OnClosedArgs(ClosureReason::Dismissed, timeElapsedSec));
}

void DialogBoxBase::OnInterrupted(float timeElapsedSec)
{
    Hide(OnClosedArgs(ClosureReason::Interrupted, timeElapsedSec));
}

float DialogBoxBase::Elapsed() const
{
    return Time::RealTime() - _startTime;
}

void DialogBoxBase::SetButtonsInteractable(bool interactable)
{
    if (_menu.expired() || !_buttons)
        return;
    for (const ButtonDef& def : *_buttons)
        if (def.button)
            def.button->SetInteractable(interactable);
}

void DialogBoxBase::SetCaptions()
{
    if (!_buttons)
        return;
    for (const ButtonDef& def : *_buttons)
    {
        if (!def.button)
            continue;
        const Ref<GameObject> object = def.button->GetGameObject();
        // A listed button may have been left inactive, and it has to be active to appear.
        if (!object->ActiveSelf())
            object->SetActive(true);
        const Ref<Engine::UiText> label = object->GetComponentInChildren<Engine::UiText>(true);
        if (!label)
        {
            Engine::Log::Warning("Could not find Text component");
            continue;
        }
        label->text = def.text;
    }
}

void DialogBoxBase::InstallClickListeners()
{
    if (!_buttons)
        return;
    for (std::size_t i = 0; i < _buttons->size(); ++i)
    {
        const Ref<Engine::Button> button = (*_buttons)[i].button;
        if (!button)
            continue;
        // The same buttons can serve one showing after another; without this, old listeners would
        // pile up and one click would press several times.
        button->onClick.RemoveAllListeners();
        // The position is captured by value, and PressButton checks it against the list as it is
        // at the time of the click.
        button->onClick.AddListener(this, [this, index = static_cast<int>(i)] { PressButton(index); });
    }
}

void DialogBoxBase::RemoveClickListeners()
{
    if (!_buttons)
        return;
    for (const ButtonDef& def : *_buttons)
        if (def.button)
            def.button->onClick.RemoveAllListeners();
}

Task DialogBoxBase::Wait(unsigned showing, float minimumAppearTimeSec, float autoHideTimeoutSec)
{
    const float autoHide = autoHideTimeoutSec;
    const float minimum = minimumAppearTimeSec;
    // Buttons start locked in every case, and with a negative minimum they stay locked for the
    // whole showing.
    SetButtonsInteractable(false);
    const auto enable = [this] { OnMinimumAppearTimeElapsed(Elapsed()); };
    const auto autoClose = [this] { OnAutoHideTimeElapsed(Elapsed()); };
    if (autoHide == 0)
    {
        // A minimum of 0 still unlocks first, so OnMinimumAppearTimeElapsed runs before the close.
        if (minimum == 0)
            enable();
        autoClose();
    }
    else if (autoHide < 0)
    {
        // There is no timeout here: a minimum of 2 unlocks the buttons after two seconds, and the
        // box then stays until something else closes it.
        if (minimum > 0)
            co_await Engine::RealSeconds(minimum);
        if (minimum >= 0)
            enable();
    }
    else if (minimum < 0 || minimum >= autoHide)
    {
        // The minimum cannot pass before the timeout: with minimum 5 and auto-hide 3, the box
        // closes after three seconds and its buttons are never unlocked.
        co_await Engine::RealSeconds(autoHide);
        autoClose();
    }
    else
    {
        if (minimum > 0)
            co_await Engine::RealSeconds(minimum);
        enable();
        // The rest is measured from the start of the showing, so a late wake-up does not push the
        // close back: with auto-hide 5 and a resume at 2.1, 2.9 seconds remain.
        const float rest = autoHide - Elapsed();
        if (rest > 0)
            co_await Engine::RealSeconds(rest);
        autoClose();
    }
    // A close may have shown the box again, with a wait of its own.
    if (showings == showing)
        waiting = {};
}

void DialogBoxBase::Describe(TypeBuilder<DialogBoxBase>& type)
{
    // Show overwrites both fields with its arguments.
    type.Field("_autoHideTimeoutSec", &DialogBoxBase::_autoHideTimeoutSec)
        .Field("_minimumAppearTimeSec", &DialogBoxBase::_minimumAppearTimeSec);
}
ENGINE_REGISTER(DialogBoxBase);

} // namespace Kestrum
