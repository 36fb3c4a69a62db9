/*
 * Answers platform questions from one compile-time list, so the result does not depend on the
 * device the build runs on.
 */
#include "porting/core/utils/PlatformInfo.h"

#include <algorithm>
#include <array>

namespace Kestrum::Utils::PlatformInfo
{

namespace
{

constexpr std::array currentPlatforms = {Platform::PLATFORM_ANDROID};

} // namespace

bool IsCurrentPlatform(Platform platform)
{
    return std::ranges::find(currentPlatforms, platform) != currentPlatforms.end();
}

// An empty list gives false, as a null one does.
bool IsCurrentPlatformInList(const std::vector<Platform>* platforms)
{
    return platforms && std::ranges::any_of(*platforms, IsCurrentPlatform);
}

} // namespace Kestrum::Utils::PlatformInfo
