// The player's input: the named queries by which the framework reads buttons, axes, the mouse and touches, each of
// which a game may take over through its delegate, and the input that menus simulate.

#include "framework/interface/PlayerInput.h"

#include "engine/input/Input.h"
#include "framework/characters/Player.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/InputMap.h"

namespace Ovix
{

namespace
{

using Engine::TouchPhase;

/// A touch's movement while paused, when its own time since the last change is meaningless.
constexpr float pausedTouchDeltaFactor = 1.7f;

/// Whether the engine's mouse buttons are read: with mouse and keyboard, when the settings let the default clicks
/// through.
bool MouseClicksAreRead()
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    return settings && settings->inputMethod == InputMethod::MouseAndKeyboard && settings->defaultMouseClicks;
}

} // namespace

// Named queries

bool PlayerInput::IsSimulating(SimulateInputType input, std::string_view name) const
{
    // An empty `menuButtonInput` means that nothing is being simulated, so an empty name never
    // matches.
    return !menuButtonInput.empty() && menuInput == input && menuButtonInput == name;
}

// A simulated press is used up by the first query that asks for it: the name is cleared before the
// result is returned, so a second query for the same button gets false. A press that nobody asks
// for is left to StopSimulatingAfterDelay.
bool PlayerInput::TakeSimulatedButton(std::string_view name)
{
    if (!IsSimulating(SimulateInputType::Button, name))
        return false;
    menuButtonInput.clear();
    return menuButtonValue > 0;
}

// The sources are tried in order: the delegate, the input map, the simulated press. Once the
// delegate has a subscriber its answer is final; the other two are not read, and a simulated press
// stays pending.
bool PlayerInput::InputGetButtonDown(std::string_view axis, bool showError)
{
    if (axis.empty())
        return false;
    if (InputGetButtonDownDelegate.HasSubscribers())
        return InputGetButtonDownDelegate.Ask(false, axis);

    // An empty optional stands for a name the map does not know, as opposed to a known button that
    // is not down. Only the unknown name can lead to the warning below.
    const std::optional<bool> engine = InputMap::Button(axis, InputMap::Reading::Down);
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (!engine && showError && !(settings && settings->assumeInputsDefined))
        OvixDebug::LogWarning(
            fmt::format("Cannot find Input button '{}' - please define it in the Input Manager.", axis));
    // `||` stops at the first true, so a real press leaves the simulated one unused for a later
    // query.
    return engine.value_or(false) || TakeSimulatedButton(axis);
}

// A simulated button reads as held for one query only, because TakeSimulatedButton clears it. It
// is the same press that InputGetButtonDown would take, so whichever of the two asks first gets
// it.
bool PlayerInput::InputGetButton(std::string_view axis)
{
    if (axis.empty())
        return false;
    if (InputGetButtonDelegate.HasSubscribers())
        return InputGetButtonDelegate.Ask(false, axis);
    return InputMap::Button(axis, InputMap::Reading::Held).value_or(false) || TakeSimulatedButton(axis);
}

// A simulated press has no release: this query never looks at the simulated input, which is also
// why it can be const.
bool PlayerInput::InputGetButtonUp(std::string_view axis) const
{
    if (axis.empty())
        return false;
    if (InputGetButtonUpDelegate.HasSubscribers())
        return InputGetButtonUpDelegate.Ask(false, axis);
    return InputMap::Button(axis, InputMap::Reading::Up).value_or(false);
}

float PlayerInput::InputGetAxis(std::string_view axis) const
{
    if (axis.empty())
        return 0;
    if (InputGetAxisDelegate.HasSubscribers())
        return InputGetAxisDelegate.Ask(0.f, axis);
    const float engine = InputMap::Axis(axis).value_or(0.f);
    // The simulated value counts only while the real axis is at rest, so an actual stick wins.
    // Reading it does not use it up, unlike a button; it holds until the simulation is stopped or
    // replaced.
    if (Math::Approximately(engine, 0) && IsSimulating(SimulateInputType::Axis, axis))
        return menuButtonValue;
    return engine;
}

float PlayerInput::InputGetAxisRaw(std::string_view axis) const
{
    // The map's axes are not smoothed, so the raw and the smoothed reading agree.
    return InputGetAxis(axis);
}

bool PlayerInput::InputGetMouseButton(int button) const
{
    if (InputGetMouseButtonDelegate.HasSubscribers())
        return InputGetMouseButtonDelegate.Ask(false, button);
    return MouseClicksAreRead() && Engine::Input::GetMouseButton(button);
}

bool PlayerInput::InputGetMouseButtonDown(int button) const
{
    if (InputGetMouseButtonDownDelegate.HasSubscribers())
        return InputGetMouseButtonDownDelegate.Ask(false, button);
    return MouseClicksAreRead() && Engine::Input::GetMouseButtonDown(button);
}

Vector2 PlayerInput::InputMousePosition(bool _cursorIsLocked) const
{
    if (InputMousePositionDelegate.HasSubscribers())
        return InputMousePositionDelegate.Ask({}, _cursorIsLocked);
    return _cursorIsLocked ? LockedCursorPosition() : Engine::Input::MousePosition();
}

Vector2 PlayerInput::InputGetFreeAim(bool _cursorIsLocked, float scaleFactor) const
{
    if (InputGetFreeAimDelegate.HasSubscribers())
        return InputGetFreeAimDelegate.Ask({}, _cursorIsLocked);
    // A free cursor gives no free aim. With a locked one, an axis at 0.5 and a scale factor of 4
    // give 2.
    if (!_cursorIsLocked)
        return {};
    return {InputGetAxis("CursorHorizontal") * scaleFactor, InputGetAxis("CursorVertical") * scaleFactor};
}

int PlayerInput::InputTouchCount() const
{
    if (InputTouchCountDelegate.HasSubscribers())
        return InputTouchCountDelegate.Ask(0);
    return Engine::Input::TouchCount();
}

Vector2 PlayerInput::InputTouchPosition(int index) const
{
    if (InputTouchPositionDelegate.HasSubscribers())
        return InputTouchPositionDelegate.Ask({}, index);
    // An index outside the current touches gives the zero vector: with two touches, 0 and 1 pass
    // and 2 does not.
    if (index < 0 || Engine::Input::TouchCount() <= index)
        return {};
    return Engine::Input::GetTouch(index).position;
}

Vector2 PlayerInput::InputTouchDeltaPosition(int index) const
{
    if (InputTouchDeltaPositionDelegate.HasSubscribers())
        return InputTouchDeltaPositionDelegate.Ask({}, index);
    if (index < 0 || Engine::Input::TouchCount() <= index)
        return {};
    const Engine::Touch touch = Engine::Input::GetTouch(index);
    if (IsPaused())
        return touch.deltaPosition * pausedTouchDeltaFactor;
    // A touch that has not changed before has no time of its own; its movement stands as it is.
    if (touch.deltaTime <= 0)
        return touch.deltaPosition;
    // Rescales the movement to the length of this frame: 10 units measured over 0.02 seconds, in a
    // frame of 0.01 seconds, give 5.
    return touch.deltaPosition * (Time::DeltaTime() / touch.deltaTime);
}

Engine::TouchPhase PlayerInput::InputTouchPhase(int index) const
{
    if (InputGetTouchPhaseDelegate.HasSubscribers())
        return InputGetTouchPhaseDelegate.Ask(TouchPhase::Canceled, index);
    return Engine::Input::GetTouch(index).phase;
}

bool PlayerInput::InputAnyKey() const
{
    // A pending simulated input counts as a key, whether it is a button or an axis.
    if (!menuButtonInput.empty())
        return true;
    return Engine::Input::AnyKey();
}

// Simulated input

void PlayerInput::SimulateInput(SimulateInputType input, std::string_view axis, float value)
{
    if (axis.empty())
        return;
    menuInput = input;
    menuButtonInput = axis;
    // A button ignores the `value` passed in and stores 1, which TakeSimulatedButton reads as
    // pressed. There is a single slot, so a new simulation replaces the one before it.
    menuButtonValue = input == SimulateInputType::Button ? 1.f : value;
    // The delay starts afresh with each simulation, so that the wait of an earlier one does not
    // cut this one short.
    RestartTask(simulationStop, StopSimulatingAfterDelay());
}

Task PlayerInput::StopSimulatingAfterDelay()
{
    co_await Engine::Seconds(0.1f);
    StopSimulatingInput();
}

} // namespace Ovix
