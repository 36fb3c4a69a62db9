#include "engine/platform/UrlOpener.h"

#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Application.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine
{

namespace
{

RunLocal<UrlOpener::Handler> handler;

bool HasControlCharacter(std::string_view url)
{
    return std::any_of(url.begin(), url.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}

} // namespace

bool UrlOpener::Open(std::string_view url)
{
    if (url.empty())
    {
        Log::Warning("No address to open");
        return false;
    }
    // The opener is a program of its own: an address that begins with "-" would reach it as an option.
    if (url.front() == '-' || HasControlCharacter(url))
    {
        Log::Warning(fmt::format("Not an address to open: \"{}\"", url));
        return false;
    }
    const std::string address(url);
    if (*handler)
        return (*handler)(address);
    return Application::GetPlatform().OpenUrl(address);
}

void UrlOpener::SetHandler(Handler replacement)
{
    *handler = std::move(replacement);
}

} // namespace Engine
