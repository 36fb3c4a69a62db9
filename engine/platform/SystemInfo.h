#pragma once

#include <string>

namespace Engine
{

/// What the host tells about itself: its battery, its model and its operating system.
class SystemInfo
{
public:
    SystemInfo() = delete;

    /// From 0 (empty) to 1 (full); −1 without a battery or when the host does not say.
    static float BatteryLevel();
    /// The maker's name for the machine, "Unknown" when the host does not say.
    static std::string DeviceModel();
    /// The system's name and release, such as "Linux 6.1.0".
    static std::string OperatingSystem();
};

} // namespace Engine
