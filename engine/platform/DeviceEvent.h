#pragma once

namespace Engine
{

/// Something that the device reports.
struct DeviceEvent
{
    enum class Kind
    {
        Quit,
        FocusGained,
        FocusLost,
        Paused,
        Resumed,
    };

    Kind kind = Kind::Quit;
};

} // namespace Engine
