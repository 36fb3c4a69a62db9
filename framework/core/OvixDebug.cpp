/*
 * Sends the framework's log calls down one path to the engine's log. The public overloads choose a
 * type and go to Write, either directly or through WriteAbout, which fills in a context and a
 * suffix naming the action. Write asks CanDisplay, offers the text to the event manager, which may
 * replace it, and then writes it if it may be shown. A flag held by Offering keeps messages logged
 * by the event's handlers from being offered again.
 */
#include "framework/core/OvixDebug.h"

#include "framework/actionlists/Action.h"
#include "framework/actionlists/ActionList.h"
#include "framework/core/EventManager.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/VaraZirizev.h"

#include "engine/core/Enum.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace Ovix
{

namespace
{

/// True while the hub's debug-log handlers run: what they log goes straight to the engine's log, or each message
/// would be offered again without end.
RunLocal<bool> offering;

// Holds the flag for one scope; the destructor clears it on an exception too. Copying is deleted
// because the end of a copy would clear the flag while the first holder still needs it.
class Offering
{
public:
    Offering() { *offering = true; }
    Offering(const Offering&) = delete;
    ~Offering() { *offering = false; }
};

void Write(DebugLogType type, std::string_view message, Ref<Object> context, std::string_view suffix)
{
    // Found before the offer because the event is told whether the message will be shown. Hidden
    // messages are offered as well.
    const bool displayed = OvixDebug::CanDisplay(type);
    std::string text(message);
    if (!*offering)
        if (const Ref<EventManager> eventManager = VaraZirizev::GetEventManager())
        {
            const Offering during;
            text = eventManager->Call_OnDebugLog(text, type, context, displayed);
        }
    if (!displayed)
        return;

    // Added after the offer, so the event receives and replaces the bare message.
    text += suffix;
    text += OvixDebug::hr;
    // The cast relies on the engine's levels having the same numbers as DebugLogType: 0, 1 and 2.
    Engine::Log::Write(static_cast<Engine::Log::Level>(type), text, context);
}

void WriteAbout(DebugLogType type, std::string_view message, const ActionList* actionList, const Action* action,
                Ref<Object> context)
{
    if (!context && actionList)
        context = Ref<ActionList>(actionList);
    Write(type, message, context, OvixDebug::GetActionListSuffix(actionList, action));
}

} // namespace

void OvixDebug::Log(std::string_view message, Ref<Object> context)
{
    Write(DebugLogType::Info, message, context, {});
}

void OvixDebug::LogWarning(std::string_view message, Ref<Object> context)
{
    Write(DebugLogType::Warning, message, context, {});
}

void OvixDebug::LogError(std::string_view message, Ref<Object> context)
{
    Write(DebugLogType::Error, message, context, {});
}

void OvixDebug::Log(std::string_view message, const ActionList* actionList, const Action* action, Ref<Object> context)
{
    WriteAbout(DebugLogType::Info, message, actionList, action, context);
}

void OvixDebug::LogWarning(std::string_view message, const ActionList* actionList, const Action* action,
                           Ref<Object> context)
{
    WriteAbout(DebugLogType::Warning, message, actionList, action, context);
}

void OvixDebug::LogError(std::string_view message, const ActionList* actionList, const Action* action,
                         Ref<Object> context)
{
    WriteAbout(DebugLogType::Error, message, actionList, action, context);
}

bool OvixDebug::CanDisplay(DebugLogType type)
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    // Without settings everything is shown, so that problems logged while the settings are absent
    // still reach the log.
    if (!settings)
        return true;
    switch (settings->showDebugLogs)
    {
    case ShowDebugLogs::Always: return true;
    case ShowDebugLogs::OnlyWarningsOrErrors: return type == DebugLogType::Warning || type == DebugLogType::Error;
    case ShowDebugLogs::Never: return false;
    }
    return true;
}

std::string OvixDebug::GetActionListSuffix(const ActionList* actionList, const Action* action)
{
    if (actionList && actionList->Exists() && action)
    {
        const ActionSteps& actions = actionList->GetActions();
        // Compares addresses, so two actions with equal contents are told apart. The position
        // counts from 0: the third action is reported as "#2".
        const auto found = std::find_if(actions.begin(), actions.end(),
                                        [action](const std::shared_ptr<Action>& step) { return step.get() == action; });
        if (found != actions.end())
            return "\n(From Action #" + Text::FromInt(static_cast<int>(found - actions.begin())) + " in ActionList '" +
                   actionList->Name() + "')";
    }
    // Reached when there is no usable list or the list does not hold the action; its category and
    // title must then identify it.
    if (!action)
        return "";
    return "\n(From Action '" + std::string(Engine::EnumName(action->category)) + ": " + action->title + "')";
}

} // namespace Ovix
