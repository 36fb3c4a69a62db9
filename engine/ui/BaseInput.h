#pragma once

#include "engine/input/InputState.h"

#include <string_view>

namespace Engine
{

/// What an input module reads: the engine's latched input by default. A game that drives its menus from its own
/// input (a simulated cursor, actions of its own) gives the module an override of this.
class BaseInput
{
public:
    virtual ~BaseInput() = default;

    /// Pixels from the bottom left.
    virtual Vector2 MousePosition() const;
    virtual Vector2 MouseScrollDelta() const;
    /// Whether the device has had a pointer over the screen at all.
    virtual bool MousePresent() const;
    /// Left 0, right 1, middle 2.
    virtual bool GetMouseButton(int button) const;
    virtual bool GetMouseButtonDown(int button) const;
    virtual bool GetMouseButtonUp(int button) const;

    /// Real fingers only: the mouse's stand-in touch is left out, since the mouse is processed as the mouse.
    virtual int TouchCount() const;
    virtual Touch GetTouch(int index) const;

    /// -1..1, up and right positive. "Horizontal" and "Vertical" read the arrow keys, the pads' direction buttons and
    /// their left sticks; other names read 0.
    virtual float GetAxisRaw(std::string_view axisName) const;
    /// "Submit" is Return, the keypad's Enter or a pad's south button; "Cancel" is Escape or a pad's east button.
    virtual bool GetButtonDown(std::string_view buttonName) const;
};

} // namespace Engine
