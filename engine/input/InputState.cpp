/*
 * Turns queued device events into a stable picture of one frame. Latch first ages the previous
 * frame's buttons and touches, then applies the queue in order, then publishes the list of
 * touches. Presses and touches that start and finish within one frame are stretched over two, so
 * that a reader who looks once a frame sees both the start and the end. The mouse can also feed
 * the touch path under a finger id of its own, and key presses are paired with the characters they
 * typed.
 */
#include "engine/input/InputState.h"

#include "engine/core/Text.h"

#include <algorithm>
#include <utility>

namespace Engine
{

namespace
{

const ButtonState released;

bool HasEnded(TouchPhase phase)
{
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

template <class Buttons>
bool Any(const Buttons& buttons, bool ButtonState::*flag)
{
    return std::any_of(buttons.begin(), buttons.end(), [flag](const ButtonState& button) { return button.*flag; });
}

} // namespace

// Carries out a release held back by Release. A tap inside frame 1 reads down and held in frame 1,
// then up and not held in frame 2.
void ButtonState::BeginFrame()
{
    down = false;
    up = false;
    if (releaseNext)
    {
        releaseNext = false;
        held = false;
        up = true;
    }
}

void ButtonState::Press()
{
    // A press after a held-back release in the same frame cancels that release: press, release,
    // press reads as one press that goes on.
    if (releaseNext)
        releaseNext = false;
    else if (!held)
        held = down = true;
}

void ButtonState::Release()
{
    // A release without a press, or a second one, is ignored, so up is not reported twice for one
    // press.
    if (!held || releaseNext)
        return;
    if (down)
        releaseNext = true;
    else
    {
        held = false;
        up = true;
    }
}

void InputState::Queue(const DeviceEvent& event)
{
    queued.push_back(event);
}

// The order matters: clearing the frame's flags after the events were applied would wipe out the
// presses they made.
void InputState::Latch(double now)
{
    // Touches that ended in the last frame have been seen by now. They go before pending endings
    // are applied below, or a touch ending now would vanish unseen.
    std::erase_if(tracked, [](const TrackedTouch& each) { return HasEnded(each.touch.phase); });
    for (TrackedTouch& each : tracked)
    {
        each.touch.deltaPosition = {};
        each.touch.phase = HasEnded(each.endNext) ? each.endNext : TouchPhase::Stationary;
        // Began in endNext stands for no pending ending. A finger that touches and lifts in frame
        // 1 reads Began in frame 1, Ended in frame 2 and is gone in frame 3.
        each.endNext = TouchPhase::Began;
    }
    for (ButtonState& button : mouseButtons)
        button.BeginFrame();
    for (ButtonState& key : keys)
        key.BeginFrame();
    for (Pad& pad : pads)
        for (ButtonState& button : pad.buttons)
            button.BeginFrame();
    scrollDelta = {};
    mouseDelta = {};
    text.clear();
    keyEvents.clear();
    pressAwaitsCharacter = false;

    for (const DeviceEvent& event : queued)
        Apply(event, now);
    queued.clear();

    // Readers get this copy, so a change to a tracked touch between frames shows at the next
    // latch.
    touches.clear();
    for (const TrackedTouch& each : tracked)
        touches.push_back(each.touch);
}

void InputState::ApplyKey(const DeviceEvent& event)
{
    const int index = static_cast<int>(event.key);
    if (event.key == KeyCode::None || index < 0 || index >= keyCount)
        return;
    // Follows the device at once, unlike keys, whose release may wait a frame. With shift down, a
    // letter and shift up all in one frame, the letter has shift set and a later key does not.
    keysDownNow[index] = event.down;
    if (event.down)
    {
        const auto held = [this](KeyCode left, KeyCode right) {
            return keysDownNow[static_cast<int>(left)] || keysDownNow[static_cast<int>(right)];
        };
        keyEvents.push_back({.keyCode = event.key,
                             .shift = held(KeyCode::LeftShift, KeyCode::RightShift),
                             .control = held(KeyCode::LeftControl, KeyCode::RightControl),
                             .alt = held(KeyCode::LeftAlt, KeyCode::RightAlt),
                             .repeat = event.repeat});
        pressAwaitsCharacter = true;
    }
    // A repeat is listed in the key events for text editing, but must not press the key again or
    // read as a new down.
    if (event.repeat)
        return;
    if (event.down)
        keys[index].Press();
    else
        keys[index].Release();
}

// The first character joins the key press just before it and the others get events without a key.
// A press followed by the text "ab" gives one event with the key and a, and another with b alone.
void InputState::ApplyTyped(const std::string& typed)
{
    std::size_t offset = 0;
    while (offset < typed.size())
    {
        const char32_t character = Text::NextCodePoint(typed, offset);
        // This flag is raised right after a key event is pushed and cleared along with the list,
        // so there is a last event to write to.
        if (pressAwaitsCharacter)
            keyEvents.back().character = character;
        else
        {
            const bool shift =
                keysDownNow[static_cast<int>(KeyCode::LeftShift)] || keysDownNow[static_cast<int>(KeyCode::RightShift)];
            keyEvents.push_back({.character = character, .shift = shift});
        }
        pressAwaitsCharacter = false;
    }
}

void InputState::Apply(const DeviceEvent& event, double now)
{
    using Kind = DeviceEvent::Kind;
    // An event other than text breaks the link between a press and its character, so text that
    // comes after, say, a release gets an event of its own.
    const bool awaited = std::exchange(pressAwaitsCharacter, false);
    switch (event.kind)
    {
    case Kind::FocusLost:
        ReleaseAll();
        EndMouseTouch();
        break;
    case Kind::PointerMoved:
        MovePointer(event.position);
        ApplyMouseTouch(event, now);
        break;
    case Kind::MouseButton:
        // The pointer moves before the button is checked, so an event for an unknown button still
        // updates the position.
        MovePointer(event.position);
        if (event.button < 0 || event.button >= mouseButtonCount)
            break;
        if (event.down)
            mouseButtons[event.button].Press();
        else
            mouseButtons[event.button].Release();
        if (event.button == 0)
            ApplyMouseTouch(event, now);
        break;
    case Kind::Wheel: scrollDelta += event.delta; break;
    case Kind::Key: ApplyKey(event); return;
    case Kind::Text:
        text += event.text;
        pressAwaitsCharacter = awaited;
        ApplyTyped(event.text);
        return;
    case Kind::Touch:
        // A real finger takes over from the mouse, whose touch is canceled first.
        if (event.phase == TouchPhase::Began)
            EndMouseTouch();
        ApplyTouch(event, now);
        break;
    case Kind::PadAdded:
    case Kind::PadRemoved:
    case Kind::PadButton:
    case Kind::PadAxis: ApplyPad(event); break;
    default: break;
    }
}

void InputState::ApplyTouch(const DeviceEvent& event, double now)
{
    TrackedTouch* found = FindLiveTouch(event.finger);
    if (event.phase == TouchPhase::Began)
    {
        if (found)
            return;
        TrackedTouch began;
        began.touch.fingerId = event.finger;
        began.touch.phase = TouchPhase::Began;
        began.touch.position = event.position;
        began.lastChange = now;
        tracked.push_back(began);
        return;
    }
    // A finger that the engine never saw begin, or one that has ended, has nothing to move.
    if (!found)
        return;
    Touch& touch = found->touch;
    const bool ending = HasEnded(event.phase);
    if (touch.phase == TouchPhase::Began)
    {
        // It must read as begun for a whole frame before it may move or end.
        touch.position = event.position;
        // The ending waits for the next latch. From here on FindLiveTouch skips this touch, so the
        // same finger may begin a new one even in this frame.
        if (ending)
            found->endNext = event.phase;
        return;
    }
    // Steps add up within a frame: from x 10, moves to 14 and then 20 give a delta of 4 + 6 = 10.
    touch.deltaPosition += event.position - touch.position;
    touch.position = event.position;
    touch.phase = ending ? event.phase : TouchPhase::Moved;
    // Several moves in one frame make one change.
    if (found->lastChange < now)
    {
        // The time since the previous change: 1.00 to 1.05 seconds gives 0.05. A second move in
        // the same latch has an equal time and so leaves this value alone instead of making it 0.
        touch.deltaTime = static_cast<float>(now - found->lastChange);
        found->lastChange = now;
    }
}

void InputState::SetMouseAsTouch(bool on)
{
    mouseAsTouch = on;
    // Between frames: the next frame shows it canceled.
    if (TrackedTouch* found = on ? nullptr : FindLiveTouch(mouseFinger))
        found->endNext = TouchPhase::Canceled;
}

bool InputState::HasRealTouch() const
{
    return std::any_of(tracked.begin(), tracked.end(), [](const TrackedTouch& each) {
        return each.touch.fingerId != mouseFinger && !HasEnded(each.touch.phase);
    });
}

// Rewrites a pointer event as a touch event and sends it down the usual path. Moves with no button
// held and stray releases find no live touch there and do nothing.
void InputState::ApplyMouseTouch(const DeviceEvent& event, double now)
{
    if (!mouseAsTouch)
        return;
    DeviceEvent touch{.kind = DeviceEvent::Kind::Touch, .position = event.position, .finger = mouseFinger};
    if (event.kind == DeviceEvent::Kind::PointerMoved)
        touch.phase = TouchPhase::Moved;
    else if (event.down)
    {
        // While a real finger is down, a click starts no second touch.
        if (HasRealTouch())
            return;
        touch.phase = TouchPhase::Began;
    }
    else
        touch.phase = TouchPhase::Ended;
    ApplyTouch(touch, now);
}

void InputState::EndMouseTouch()
{
    TrackedTouch* found = FindLiveTouch(mouseFinger);
    if (!found)
        return;
    // One that began in this frame must still read as begun for it.
    if (found->touch.phase == TouchPhase::Began)
        found->endNext = TouchPhase::Canceled;
    else
        found->touch.phase = TouchPhase::Canceled;
}

void InputState::ApplyPad(const DeviceEvent& event)
{
    using Kind = DeviceEvent::Kind;
    if (event.kind == Kind::PadAdded)
    {
        // A pad announced twice keeps its first entry and its state.
        if (!FindPad(event.pad))
            pads.push_back({.id = event.pad, .name = event.text});
        return;
    }
    if (event.kind == Kind::PadRemoved)
    {
        // The pad's buttons go with it, so those still held report no release.
        std::erase_if(pads, [&](const Pad& pad) { return pad.id == event.pad; });
        return;
    }
    Pad* pad = FindPad(event.pad);
    if (!pad)
        return;
    if (event.kind == Kind::PadAxis)
    {
        const int axis = static_cast<int>(event.padAxis);
        if (axis >= 0 && axis < Pad::axisCount)
            pad->axes[axis] = std::clamp(event.value, -1.f, 1.f);
        return;
    }
    // Events for an unknown pad, button or axis are dropped, as their numbers index fixed arrays.
    const int button = static_cast<int>(event.padButton);
    if (button < 0 || button >= Pad::buttonCount)
        return;
    if (event.down)
        pad->buttons[button].Press();
    else
        pad->buttons[button].Release();
}

// Sums the steps of all the frame's pointer events, while the position keeps the last one.
void InputState::MovePointer(Vector2 position)
{
    // Where the pointer first appears is no movement.
    if (std::exchange(pointerSeen, true))
        mouseDelta += position - mousePosition;
    mousePosition = position;
}

// Works through Release, so a key pressed in this same frame still reads as down before it goes
// up. Pad buttons keep their state.
void InputState::ReleaseAll()
{
    // A key let go while another window has the focus never reports its release.
    for (ButtonState& button : mouseButtons)
        button.Release();
    for (ButtonState& key : keys)
        key.Release();
    keysDownNow.reset();
}

// A touch counts as live until it has ended or has an ending pending; several entries may share a
// finger id, but the others are on their way out.
InputState::TrackedTouch* InputState::FindLiveTouch(std::int64_t finger)
{
    for (TrackedTouch& each : tracked)
        if (each.touch.fingerId == finger && !HasEnded(each.touch.phase) && !HasEnded(each.endNext))
            return &each;
    return nullptr;
}

Pad* InputState::FindPad(int id)
{
    for (Pad& pad : pads)
        if (pad.id == id)
            return &pad;
    return nullptr;
}

const ButtonState& InputState::MouseButton(int button) const
{
    return button >= 0 && button < mouseButtonCount ? mouseButtons[button] : released;
}

const ButtonState& InputState::Key(KeyCode key) const
{
    const int index = static_cast<int>(key);
    // Index 0 reads as released along with numbers out of range.
    return index > 0 && index < keyCount ? keys[index] : released;
}

bool InputState::AnyHeld() const
{
    return Any(keys, &ButtonState::held) || Any(mouseButtons, &ButtonState::held) ||
           std::any_of(pads.begin(), pads.end(), [](const Pad& pad) { return Any(pad.buttons, &ButtonState::held); });
}

// Unlike AnyHeld, this counts touches too, from the published list, in the one frame that they
// read as begun.
bool InputState::AnyDown() const
{
    return Any(keys, &ButtonState::down) || Any(mouseButtons, &ButtonState::down) ||
           std::any_of(pads.begin(), pads.end(), [](const Pad& pad) { return Any(pad.buttons, &ButtonState::down); }) ||
           std::any_of(touches.begin(), touches.end(),
                       [](const Touch& touch) { return touch.phase == TouchPhase::Began; });
}

} // namespace Engine
