#pragma once

namespace Kestrum
{

/// The game's wait box: a title, a progress bar or spinner and a close button.
// TODO(DialogBoxBase): derive from it, with the box's fields and its progress task.
class WaitBox
{
public:
    /// What the box's button answers; its caption is the value's text in the current language.
    enum class ButtonId
    {
        Close = 0,
    };
};

} // namespace Kestrum
