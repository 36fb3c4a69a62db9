/*
 * Answers the UI's input questions from the engine's Input, merging keyboard and pads into named
 * axes and buttons. The name picks the keys and pad controls to read, and all connected pads are
 * asked, so any of them can navigate. Touches that stand for the mouse are filtered out of the
 * touch calls, so a click isn't reported there as well.
 */
#include "engine/ui/BaseInput.h"

#include "engine/input/Input.h"

#include <cmath>

namespace Engine
{

namespace
{

constexpr std::string_view horizontalName = "Horizontal";
constexpr std::string_view verticalName = "Vertical";

bool IsMouseTouch(const Touch& touch)
{
    return touch.fingerId == InputState::mouseFinger;
}

float KeyAxis(KeyCode positive, KeyCode negative)
{
    // Holding both keys cancels out to 0, which lets the pads decide in GetAxisRaw.
    return (Input::GetKey(positive) ? 1.f : 0.f) - (Input::GetKey(negative) ? 1.f : 0.f);
}

/// The largest push of any pad's direction buttons or left stick along one axis.
float PadAxisValue(PadButton positive, PadButton negative, PadAxis stick)
{
    float strongest = 0;
    for (int pad = 0; pad < Input::PadCount(); ++pad)
    {
        const float buttons =
            (Input::GetPadButton(pad, positive) ? 1.f : 0.f) - (Input::GetPadButton(pad, negative) ? 1.f : 0.f);
        // Sizes are compared without sign but kept with it: buttons at 0 and a stick at -0.6 give
        // -0.6. On a tie the earlier value stays, so a pressed button beats a fully pushed stick
        // on the same pad.
        for (const float value : {buttons, Input::GetPadAxis(pad, stick)})
            if (std::abs(value) > std::abs(strongest))
                strongest = value;
    }
    return strongest;
}

bool AnyPadButtonDown(PadButton button)
{
    for (int pad = 0; pad < Input::PadCount(); ++pad)
        if (Input::GetPadButtonDown(pad, button))
            return true;
    return false;
}

} // namespace

Vector2 BaseInput::MousePosition() const
{
    return Input::MousePosition();
}

Vector2 BaseInput::MouseScrollDelta() const
{
    return Input::MouseScrollDelta();
}

bool BaseInput::MousePresent() const
{
    return Input::State().PointerSeen();
}

bool BaseInput::GetMouseButton(int button) const
{
    return Input::GetMouseButton(button);
}

bool BaseInput::GetMouseButtonDown(int button) const
{
    return Input::GetMouseButtonDown(button);
}

bool BaseInput::GetMouseButtonUp(int button) const
{
    return Input::GetMouseButtonUp(button);
}

int BaseInput::TouchCount() const
{
    int count = 0;
    for (const Touch& touch : Input::State().Touches())
        count += IsMouseTouch(touch) ? 0 : 1;
    return count;
}

Touch BaseInput::GetTouch(int index) const
{
    // The index counts only real touches, in line with TouchCount: with the mouse's touch first in
    // the list, index 0 gives the second entry.
    for (const Touch& touch : Input::State().Touches())
        if (!IsMouseTouch(touch) && index-- == 0)
            return touch;
    // An index out of range yields a cancelled touch, so a caller doesn't take it for a new press.
    return Touch{.phase = TouchPhase::Canceled};
}

float BaseInput::GetAxisRaw(std::string_view axisName) const
{
    float keys = 0;
    float pads = 0;
    if (axisName == horizontalName)
    {
        keys = KeyAxis(KeyCode::RightArrow, KeyCode::LeftArrow);
        pads = PadAxisValue(PadButton::DPadRight, PadButton::DPadLeft, PadAxis::LeftX);
    }
    else if (axisName == verticalName)
    {
        keys = KeyAxis(KeyCode::UpArrow, KeyCode::DownArrow);
        pads = PadAxisValue(PadButton::DPadUp, PadButton::DPadDown, PadAxis::LeftY);
    }
    // Keys take precedence over pads whenever they give a direction. An unknown axis name leaves
    // both at 0.
    return keys != 0 ? keys : pads;
}

bool BaseInput::GetButtonDown(std::string_view buttonName) const
{
    // Names are matched exactly, including case; any other name reads as not pressed.
    if (buttonName == "Submit")
        return Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter) ||
               AnyPadButtonDown(PadButton::South);
    if (buttonName == "Cancel")
        return Input::GetKeyDown(KeyCode::Escape) || AnyPadButtonDown(PadButton::East);
    return false;
}

} // namespace Engine
