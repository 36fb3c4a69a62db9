#pragma once

#include "framework/core/Vocabulary.h"

#include <string_view>

namespace Ovix
{

class Action;
class ActionList;

enum class DebugLogType
{
    Info = 0,
    Warning = 1,
    Error = 2,
};

/// The framework's logger: every framework message goes through here, is offered to the event hub's debug-log event
/// and then written to the engine's log with the logger's suffix.
class OvixDebug
{
public:
    static constexpr std::string_view hr = "\n\n -> Ovix debug logger";

    static void Log(std::string_view message, Ref<Object> context = {});
    static void LogWarning(std::string_view message, Ref<Object> context = {});
    static void LogError(std::string_view message, Ref<Object> context = {});

    /// For messages about an action: the context falls back on the list, and the action's place is appended.
    static void Log(std::string_view message, const ActionList* actionList, const Action* action,
                    Ref<Object> context = {});
    static void LogWarning(std::string_view message, const ActionList* actionList, const Action* action,
                           Ref<Object> context = {});
    static void LogError(std::string_view message, const ActionList* actionList, const Action* action,
                         Ref<Object> context = {});

    static bool CanDisplay(DebugLogType type);
    static std::string GetActionListSuffix(const ActionList* actionList, const Action* action);
};

} // namespace Ovix
