#pragma once

#include <string_view>

namespace Ovix
{

/// The engine's tag names that the framework looks for.
struct Tags
{
    static constexpr std::string_view mainCamera = "MainCamera";
    static constexpr std::string_view untagged = "Untagged";
};

} // namespace Ovix
