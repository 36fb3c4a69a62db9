#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <string>

namespace Engine
{

/// Keys by their meaning on a US layout. The platform maps its own codes onto these.
enum class KeyCode
{
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    Quote = 39,
    Comma = 44,
    Minus = 45,
    Period = 46,
    Slash = 47,
    Alpha0 = 48,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    Semicolon = 59,
    Equals = 61,
    LeftBracket = 91,
    Backslash = 92,
    RightBracket = 93,
    BackQuote = 96,
    A = 97,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Delete = 127,
    Keypad0 = 256,
    Keypad1,
    Keypad2,
    Keypad3,
    Keypad4,
    Keypad5,
    Keypad6,
    Keypad7,
    Keypad8,
    Keypad9,
    KeypadPeriod,
    KeypadDivide,
    KeypadMultiply,
    KeypadMinus,
    KeypadPlus,
    KeypadEnter,
    KeypadEquals,
    UpArrow = 273,
    DownArrow,
    RightArrow,
    LeftArrow,
    Insert,
    Home,
    End,
    PageUp,
    PageDown,
    F1 = 282,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    RightShift = 303,
    LeftShift,
    RightControl,
    LeftControl,
    RightAlt,
    LeftAlt,
};

template <>
inline constexpr int enumLimit<KeyCode> = 310;

/// The buttons of a game controller, by their place on the pad.
enum class PadButton
{
    South = 0, ///< A
    East = 1,  ///< B
    West = 2,  ///< X
    North = 3, ///< Y
    Back = 4,
    Guide = 5,
    Start = 6,
    LeftStick = 7,
    RightStick = 8,
    LeftShoulder = 9,
    RightShoulder = 10,
    DPadUp = 11,
    DPadDown = 12,
    DPadLeft = 13,
    DPadRight = 14,
};

/// Sticks in -1..1 with up and right positive; triggers in 0..1.
enum class PadAxis
{
    LeftX = 0,
    LeftY = 1,
    RightX = 2,
    RightY = 3,
    LeftTrigger = 4,
    RightTrigger = 5,
};

enum class TouchPhase
{
    Began = 0,
    Moved = 1,
    Stationary = 2,
    Ended = 3,
    Canceled = 4,
};

/// Something that the device reports. Positions are in screen pixels with the origin at the bottom left.
struct DeviceEvent
{
    enum class Kind
    {
        Quit,
        FocusGained,
        FocusLost,
        Paused,
        Resumed,
        /// `size`: the new drawable size.
        Resized,
        /// `position`.
        PointerMoved,
        /// `button` (0 left, 1 right, 2 middle), `down`, `position`.
        MouseButton,
        /// `delta`: scroll, up and right positive.
        Wheel,
        /// `key`, `down`, `repeat`.
        Key,
        /// `text`: what was typed, UTF-8.
        Text,
        /// `finger`, `phase` (Began, Moved or Ended), `position`.
        Touch,
        /// `pad`: an id that is never reused in a run; `text`: the controller's name.
        PadAdded,
        PadRemoved,
        /// `pad`, `button`, `down`.
        PadButton,
        /// `pad`, `axis`, `value`.
        PadAxis,
    };

    Kind kind = Kind::Quit;
    Vector2 position{};
    Vector2 delta{};
    Vector2Int size{};
    std::string text;
    KeyCode key = KeyCode::None;
    int button = 0;
    PadButton padButton = PadButton::South;
    PadAxis padAxis = PadAxis::LeftX;
    float value = 0;
    int pad = -1;
    std::int64_t finger = 0;
    TouchPhase phase = TouchPhase::Began;
    bool down = false;
    bool repeat = false;
};

} // namespace Engine
