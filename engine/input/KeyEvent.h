#pragma once

#include "engine/core/Enum.h"
#include "engine/platform/DeviceEvent.h"

#include <string_view>

namespace Engine
{

/// A key pressed in this frame, with what it typed, as text fields and the GUI take keys: one for each press and
/// each repeat, in the order they came. A character typed without a key of its own (one composed, or not on a US
/// layout) comes as an event without a key.
struct KeyEvent
{
    KeyCode keyCode = KeyCode::None;
    /// The code point that the press typed; 0 for one that typed nothing, such as Backspace or an arrow.
    char32_t character = 0;
    bool shift = false;
    bool control = false;
    bool alt = false;
    /// Made by holding the key down.
    bool repeat = false;

    /// The key's name, such as "A", "Alpha1", "Space", "Period", "KeypadPeriod", "Return", "KeypadEnter" or
    /// "Backspace"; empty for an event without a key.
    std::string_view KeyName() const { return keyCode == KeyCode::None ? std::string_view() : EnumName(keyCode); }
};

} // namespace Engine
