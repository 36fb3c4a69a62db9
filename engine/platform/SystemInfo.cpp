/*
 * Answers each question about the host from a source of its own: SDL for the battery, a Linux DMI
 * file for the model, uname for the system. Each method asks afresh, keeps no state and has an
 * answer ready for when its source fails.
 */
#include "engine/platform/SystemInfo.h"

#include "engine/core/Files.h"

#include <SDL.h>

#include <sys/utsname.h>

namespace Engine
{

namespace
{

constexpr const char* productNameFile = "/sys/class/dmi/id/product_name";

std::string TrimmedLine(std::string text)
{
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
        text.pop_back();
    return text;
}

} // namespace

float SystemInfo::BatteryLevel()
{
    int percent = -1;
    const SDL_PowerState power = SDL_GetPowerInfo(nullptr, &percent);
    // A battery may be present while its charge is unknown, so the percentage is checked as well.
    if (power == SDL_POWERSTATE_NO_BATTERY || power == SDL_POWERSTATE_UNKNOWN || percent < 0)
        return -1;
    return static_cast<float>(percent) / 100.0f;
}

std::string SystemInfo::DeviceModel()
{
    const std::optional<std::string> product = Files::Read(productNameFile);
    const std::string model = product ? TrimmedLine(*product) : std::string();
    // Covers both a file that cannot be read and one that holds only blanks.
    return model.empty() ? "Unknown" : model;
}

std::string SystemInfo::OperatingSystem()
{
    utsname host{};
    if (uname(&host) != 0)
        return SDL_GetPlatform();
    return std::string(host.sysname) + " " + host.release;
}

} // namespace Engine
