#pragma once

namespace Kestrum
{

/// The game's message box: a title, a text and up to three buttons.
// TODO(DialogBoxBase): derive from it, with the box's fields and its showing operations.
class MessageBox
{
public:
    /// What a button of the box answers; its caption is the value's text in the current language.
    enum class ButtonId
    {
        Ok = 0,
        Cancel = 1,
        Yes = 2,
        No = 3,
    };
};

} // namespace Kestrum
