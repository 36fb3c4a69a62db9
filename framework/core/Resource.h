#pragma once

#include <string_view>

namespace Ovix
{

/// The names under which the framework asks the resources for what it needs at run time.
class Resource
{
public:
    static constexpr std::string_view references = "References";
    static constexpr std::string_view persistentEngine = "PersistentEngine";
    static constexpr std::string_view runtimeActionList = "RuntimeActionList";
    static constexpr std::string_view backgroundImageUI = "BackgroundImageUI";
    static constexpr std::string_view dragCollider = "DragCollider";
    static constexpr std::string_view emptySlot = "EmptySlot";
    /// The framework's own folder.
    static constexpr std::string_view mainFolderPath = "Ovix";
};

} // namespace Ovix
