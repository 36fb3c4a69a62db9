#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Engine
{

/// Opens a web address in the device's browser or store. The address goes to the platform as one argument and never
/// through a shell; a headless platform only records it. Tests and ports may put a handler of their own in its place.
class UrlOpener
{
public:
    /// Answers whether the address was handed on.
    using Handler = std::function<bool(const std::string& url)>;

    UrlOpener() = delete;

    /// Refuses, with a warning, an empty address and one that a program would read as an option or that holds control
    /// characters; otherwise hands it to the handler, or to the platform when there is none.
    static bool Open(std::string_view url);
    /// An empty handler gives the platform back its place. The handler lasts for the run.
    static void SetHandler(Handler replacement);
};

} // namespace Engine
