#pragma once

namespace Kestrum
{

/// Which long-press gesture an event reports.
enum class LongPressEventType
{
    /// Fires while the touch is still held.
    Press = 0,
    /// Fires when the touch is released.
    Tap = 1,
};

} // namespace Kestrum
