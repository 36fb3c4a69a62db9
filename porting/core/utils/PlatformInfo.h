#pragma once

#include <vector>

/// Which platform this build runs on.
namespace Kestrum::Utils::PlatformInfo
{

enum class Platform
{
    PLATFORM_STANDALONE_OSX = 0,
    PLATFORM_STANDALONE_WIN = 1,
    PLATFORM_STANDALONE_LINUX = 2,
    PLATFORM_STANDALONE = 3,
    PLATFORM_WII = 4,
    PLATFORM_IOS = 5,
    PLATFORM_ANDROID = 6,
    PLATFORM_PS4 = 7,
    PLATFORM_XBOXONE = 8,
    PLATFORM_TVOS = 9,
    PLATFORM_WSA = 10,
    PLATFORM_SWITCH = 11,
};

/// The build presents itself as a touch device, whatever it runs on, since the game is laid out for one.
bool IsCurrentPlatform(Platform platform);
/// False for a missing list; true when it names any current platform.
bool IsCurrentPlatformInList(const std::vector<Platform>* platforms);

} // namespace Kestrum::Utils::PlatformInfo
