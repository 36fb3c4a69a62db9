/*
 * Keeps one InputState for the run and answers the engine's input queries from it. Device events
 * are queued as they come, and the hook on the input phase latches them. The getters read what
 * that latch produced, so an event that arrives between two latches shows up at the later one. The
 * pad getters go through two helpers that turn a bad index or button into a released state.
 */
#include "engine/input/Input.h"

#include "engine/core/Event.h"
#include "engine/core/RunLocal.h"
#include "engine/core/Time.h"
#include "engine/scene/Application.h"
#include "engine/scene/Phase.h"

namespace Engine::Input
{

namespace
{

struct InputRun
{
    InputState state;
    Subscription listening;
};

RunLocal<InputRun> run;
const Pad noPad;

void Listen()
{
    // The handler looks up the run's state at each event and queues without applying, so nothing
    // changes under a reader in mid-frame.
    run->listening = Application::OnDeviceEvent.Subscribe([](const DeviceEvent& event) { run->state.Queue(event); });
}

void Latch()
{
    // One time serves the whole batch of events, which lets the state tell moves in one frame from
    // moves in different frames.
    run->state.Latch(Time::PreciseRealTime());
}

const PhaseHook listenHook(Phase::Startup, &Listen);
const PhaseHook latchHook(Phase::Input, &Latch);

// The reference may point into the list of pads, so it should not be kept past the next latch,
// which can add or remove pads.
const Pad& PadAt(int index)
{
    const std::vector<Pad>& pads = run->state.Pads();
    return index >= 0 && index < static_cast<int>(pads.size()) ? pads[index] : noPad;
}

const ButtonState& PadButtonAt(int index, PadButton button)
{
    static const ButtonState released;
    const int number = static_cast<int>(button);
    return number >= 0 && number < Pad::buttonCount ? PadAt(index).buttons[number] : released;
}

} // namespace

const InputState& State()
{
    return run->state;
}

int TouchCount()
{
    return static_cast<int>(run->state.Touches().size());
}

Touch GetTouch(int index)
{
    const std::vector<Touch>& touches = run->state.Touches();
    if (index < 0 || index >= static_cast<int>(touches.size()))
        return {.phase = TouchPhase::Canceled};
    return touches[index];
}

bool MouseAsTouch()
{
    return run->state.MouseAsTouch();
}

void SetMouseAsTouch(bool on)
{
    run->state.SetMouseAsTouch(on);
}

Vector2 MousePosition()
{
    return run->state.MousePosition();
}

Vector2 MouseDelta()
{
    return run->state.MouseDelta();
}

bool GetMouseButton(int button)
{
    return run->state.MouseButton(button).held;
}

bool GetMouseButtonDown(int button)
{
    return run->state.MouseButton(button).down;
}

bool GetMouseButtonUp(int button)
{
    return run->state.MouseButton(button).up;
}

Vector2 MouseScrollDelta()
{
    return run->state.ScrollDelta();
}

bool GetKey(KeyCode key)
{
    return run->state.Key(key).held;
}

bool GetKeyDown(KeyCode key)
{
    return run->state.Key(key).down;
}

bool GetKeyUp(KeyCode key)
{
    return run->state.Key(key).up;
}

const std::string& InputString()
{
    return run->state.Text();
}

const std::vector<KeyEvent>& KeyEvents()
{
    return run->state.KeyEvents();
}

bool AnyKey()
{
    return run->state.AnyHeld();
}

bool AnyKeyDown()
{
    return run->state.AnyDown();
}

int PadCount()
{
    return static_cast<int>(run->state.Pads().size());
}

int PadId(int index)
{
    return PadAt(index).id;
}

std::string PadName(int index)
{
    return PadAt(index).name;
}

bool GetPadButton(int index, PadButton button)
{
    return PadButtonAt(index, button).held;
}

bool GetPadButtonDown(int index, PadButton button)
{
    return PadButtonAt(index, button).down;
}

bool GetPadButtonUp(int index, PadButton button)
{
    return PadButtonAt(index, button).up;
}

float GetPadAxis(int index, PadAxis axis)
{
    const int number = static_cast<int>(axis);
    // The axis number is checked before it indexes the array; a bad pad index is left to PadAt.
    return number >= 0 && number < Pad::axisCount ? PadAt(index).axes[number] : 0.f;
}

} // namespace Engine::Input
