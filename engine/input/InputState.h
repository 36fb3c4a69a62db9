#pragma once

#include "engine/input/KeyEvent.h"

#include <array>
#include <bitset>
#include <string>
#include <vector>

namespace Engine
{

/// One finger on the screen, as it stands in this frame.
struct Touch
{
    std::int64_t fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    /// Pixels from the bottom left.
    Vector2 position{};
    /// Pixels moved in this frame.
    Vector2 deltaPosition{};
    /// Seconds between the last two changes of the touch; 0 in the frame it began.
    float deltaTime = 0;
};

/// A key or button: held, and whether it went down or up in this frame.
struct ButtonState
{
    bool held = false;
    bool down = false;
    bool up = false;
    /// Pressed and released within one frame: it reads as down in that frame and goes up in the next.
    bool releaseNext = false;

    void BeginFrame();
    void Press();
    void Release();
};

/// A game controller that is plugged in.
struct Pad
{
    static constexpr int buttonCount = 15;
    static constexpr int axisCount = 6;

    /// Never reused in a run.
    int id = -1;
    std::string name;
    std::array<ButtonState, buttonCount> buttons{};
    std::array<float, axisCount> axes{};
};

/// What the player does, latched once a frame from the device's events, so that every reader in the frame sees the
/// same. Events are queued as the device reports them and take effect at the next Latch.
class InputState
{
public:
    static constexpr int mouseButtonCount = 5;
    static constexpr int keyCount = enumLimit<KeyCode>;
    /// The finger id of the left mouse button while it stands in for a touch.
    static constexpr std::int64_t mouseFinger = -1;

    void Queue(const DeviceEvent& event);
    /// Starts a frame at `now` seconds on the platform's clock: what went down or up before is no longer new, and the
    /// queued events apply.
    void Latch(double now);

    /// Whether the left mouse button also reads as a touch, so that a desktop player taps and drags with the mouse. On
    /// until switched off; a real finger on the screen ends the mouse's touch and keeps it from starting.
    bool MouseAsTouch() const { return mouseAsTouch; }
    void SetMouseAsTouch(bool on);

    const std::vector<Touch>& Touches() const { return touches; }
    Vector2 MousePosition() const { return mousePosition; }
    /// Pixels that the pointer moved in this frame.
    Vector2 MouseDelta() const { return mouseDelta; }
    /// Left 0, right 1, middle 2; a button that does not exist is never held.
    const ButtonState& MouseButton(int button) const;
    Vector2 ScrollDelta() const { return scrollDelta; }
    const ButtonState& Key(KeyCode key) const;
    const std::string& Text() const { return text; }
    /// The presses of this frame with what they typed, in order.
    const std::vector<KeyEvent>& KeyEvents() const { return keyEvents; }
    /// Whether a mouse has reported itself over the screen in this run.
    bool PointerSeen() const { return pointerSeen; }
    /// In the order they were plugged in.
    const std::vector<Pad>& Pads() const { return pads; }
    /// Any key, mouse button or pad button.
    bool AnyHeld() const;
    bool AnyDown() const;

private:
    struct TrackedTouch
    {
        Touch touch;
        double lastChange = 0;
        /// Began and ended within one frame: it ends in the next.
        TouchPhase endNext = TouchPhase::Began;
    };

    void Apply(const DeviceEvent& event, double now);
    void ApplyTouch(const DeviceEvent& event, double now);
    /// Turns the left button's events into those of the mouse's touch.
    void ApplyMouseTouch(const DeviceEvent& event, double now);
    /// Cancels the mouse's touch, as when a real finger comes down.
    void EndMouseTouch();
    bool HasRealTouch() const;
    void ApplyPad(const DeviceEvent& event);
    void ApplyKey(const DeviceEvent& event);
    /// Gives the text's first code point to the press just before it, and the rest events of their own.
    void ApplyTyped(const std::string& typed);
    void MovePointer(Vector2 position);
    void ReleaseAll();
    TrackedTouch* FindLiveTouch(std::int64_t finger);
    Pad* FindPad(int id);

    std::vector<DeviceEvent> queued;
    std::vector<TrackedTouch> tracked;
    std::vector<Touch> touches;
    Vector2 mousePosition{};
    Vector2 mouseDelta{};
    bool pointerSeen = false;
    bool mouseAsTouch = true;
    std::array<ButtonState, mouseButtonCount> mouseButtons{};
    Vector2 scrollDelta{};
    std::array<ButtonState, keyCount> keys{};
    std::string text;
    std::vector<KeyEvent> keyEvents;
    /// Keys down as of the event being applied, for the modifiers of key events: a press that ends within a frame
    /// still reads as held for that frame.
    std::bitset<keyCount> keysDownNow;
    /// Whether the last key event is a press that may still get the character it typed.
    bool pressAwaitsCharacter = false;
    std::vector<Pad> pads;
};

} // namespace Engine
