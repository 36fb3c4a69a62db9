/*
 * Answers questions about the designer's table of action kinds: which one an action belongs to,
 * how it is titled and coloured, and which kinds a category offers. Actions are matched to
 * AllActions by the short name from TypeNameOf, and the methods that take an index check it
 * against the table's size. The default kind is stored by name; GetDefaultAction runs Upgrade
 * first, so an older stored index becomes a name before it is read. Lookups walk the table in
 * order, so the first of two entries with the same name wins.
 */
#include "framework/actionlists/ActionsManager.h"

#include "framework/actionlists/Action.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/VaraZirizev.h"

#include "engine/core/Enum.h"

namespace Ovix
{

namespace
{

// The dot is part of the prefix, so removing it leaves the bare type name.
constexpr std::string_view namespacePrefix = "Ovix.";

} // namespace

std::string ActionsManager::GetDefaultAction()
{
    const Ref<ActionsManager> manager = VaraZirizev::GetActionsManager();
    if (!manager)
    {
        OvixDebug::LogError("Cannot create Action - no Actions Manager found.");
        return "";
    }
    return manager->_GetDefaultAction();
}

std::string ActionsManager::_GetDefaultAction()
{
    // Must come before the test for an empty name, since data that holds only the legacy index
    // gets its name here.
    Upgrade();
    if (defaultClassName.empty())
        OvixDebug::LogError("Cannot create default Action - no default set.", this);
    return defaultClassName;
}

void ActionsManager::Upgrade()
{
    // A legacy index in range wins over a name already stored. With five entries, 2 takes the
    // third entry's name and is then set to -1, so that later calls leave the name alone; an index
    // of 9 fails the test and is ignored.
    if (defaultClass >= 0 && defaultClass < GetActionsSize())
    {
        defaultClassName = AllActions[static_cast<std::size_t>(defaultClass)].fileName;
        defaultClass = -1;
    }
    // With no name stored and no usable index, the first entry becomes the default. An empty table
    // leaves the name empty, which _GetDefaultAction reports.
    if (defaultClassName.empty() && !AllActions.empty())
    {
        defaultClassName = AllActions.front().fileName;
        defaultClass = -1;
    }
}

std::string ActionsManager::TypeNameOf(const Action& action)
{
    std::string name = action.Type().name;
    if (name.starts_with(namespacePrefix))
        name.erase(0, namespacePrefix.size());
    return name;
}

int ActionsManager::GetActionTypeIndex(const Action* action) const
{
    if (!action)
    {
        OvixDebug::LogWarning("Null Action found.  Was an Action class deleted?");
        // This is -1 once the default has been upgraded to a name, as it is for an unlisted action
        // below, so callers must be ready for a negative index. GetActionName and
        // IsActionTypeEnabled accept one.
        return defaultClass;
    }
    const std::string name = TypeNameOf(*action);
    for (std::size_t i = 0; i < AllActions.size(); ++i)
        if (AllActions[i].fileName == name)
            return static_cast<int>(i);
    return defaultClass;
}

std::string ActionsManager::GetActionTypeLabel(const Action* action) const
{
    if (!action)
        return "";
    const std::string name = TypeNameOf(*action);
    for (const ActionType& type : AllActions)
        if (type.fileName == name)
            return type.GetFullTitle();
    // An action that is not in the table still gets a label, its own.
    return action->TypeLabel();
}

std::string ActionsManager::GetActionName(int i) const
{
    return i >= 0 && i < GetActionsSize() ? AllActions[static_cast<std::size_t>(i)].fileName : "";
}

bool ActionsManager::DoesActionExist(std::string_view name) const
{
    // Takes the name with or without the namespace prefix, while fileName is stored without it.
    for (const ActionType& type : AllActions)
        if (name == type.fileName ||
            (name.starts_with(namespacePrefix) && name.substr(namespacePrefix.size()) == type.fileName))
            return true;
    return false;
}

int ActionsManager::GetActionsSize() const
{
    // Converted to a signed type so that the range checks can compare it with an int index that
    // may be negative.
    return static_cast<int>(AllActions.size());
}

std::vector<std::string> ActionsManager::GetActionTitles() const
{
    std::vector<std::string> titles;
    titles.reserve(AllActions.size());
    for (const ActionType& type : AllActions)
        titles.push_back(type.title);
    return titles;
}

ActionCategory ActionsManager::GetActionCategory(int i) const
{
    // An index out of range is answered with a real category, so the result alone does not show
    // that the index was valid.
    if (AllActions.empty() || i < 0 || i >= GetActionsSize())
        return ActionCategory::ActionList;
    return AllActions[static_cast<std::size_t>(i)].category;
}

std::vector<ActionType> ActionsManager::GetActionTypesInCategory(ActionCategory category) const
{
    // The entries are copies; changing them does not change AllActions.
    std::vector<ActionType> types;
    for (const ActionType& type : AllActions)
        if (type.category == category)
            types.push_back(type);
    return types;
}

std::vector<std::string> ActionsManager::GetActionSubCategories(ActionCategory category) const
{
    std::vector<std::string> titles;
    // Disabled kinds are left out, so a position in this list is not an index into AllActions.
    // GetEnabledActionTypeIndex turns it back into one.
    for (const ActionType& type : AllActions)
        if (type.category == category && type.isEnabled)
            titles.push_back(type.title);
    return titles;
}

int ActionsManager::GetEnabledActionTypeIndex(ActionCategory category, int n) const
{
    int found = 0;
    // The order of the tests matters: found is only raised for an enabled entry of the category.
    // If the category's entries are at 3 (disabled), 5 and 8, then n = 0 gives 5 and n = 1 gives
    // 8.
    for (std::size_t i = 0; i < AllActions.size(); ++i)
        if (AllActions[i].category == category && AllActions[i].isEnabled && found++ == n)
            return static_cast<int>(i);
    return 0;
}

int ActionsManager::GetActionSubCategory(const Action* action) const
{
    if (action)
    {
        const std::string name = TypeNameOf(*action);
        int position = 0;
        for (const ActionType& type : AllActions)
        {
            // Only entries of the action's own category are counted, disabled ones included, so
            // the position fits the list from GetActionTypesInCategory. An entry filed under
            // another category is not found and ends in the warning below.
            if (type.category != action->category)
                continue;
            if (type.fileName == name)
                return position;
            ++position;
        }
    }
    OvixDebug::LogWarning("Error building Action " + (action ? action->TypeLabel() : std::string("(none)")));
    return 0;
}

bool ActionsManager::IsActionTypeEnabled(int i) const
{
    return i >= 0 && i < GetActionsSize() && AllActions[static_cast<std::size_t>(i)].isEnabled;
}

Color ActionsManager::GetActionTypeColor(const Action* action) const
{
    if (action)
    {
        const std::string name = TypeNameOf(*action);
        for (const ActionType& type : AllActions)
            if (type.fileName == name)
                return type.color;
    }
    // The same colour that a new ActionType starts with, used for null and for unlisted actions.
    return Color::white;
}

void ActionsManager::Describe(TypeBuilder<ActionsManager>& type)
{
    type.Field("displayActionsInInspector", &ActionsManager::displayActionsInInspector)
        .Field("displayActionsInEditor", &ActionsManager::displayActionsInEditor)
        .Field("allowMultipleActionListWindows", &ActionsManager::allowMultipleActionListWindows)
        .Field("actionListEditorScrollWheel", &ActionsManager::actionListEditorScrollWheel)
        .Field("invertPanning", &ActionsManager::invertPanning)
        .Field("panSpeed", &ActionsManager::panSpeed)
        .Field("autoPanNearWindowEdge", &ActionsManager::autoPanNearWindowEdge)
        .Field("defaultClass", &ActionsManager::defaultClass)
        .Field("defaultClassName", &ActionsManager::defaultClassName)
        .Field("AllActions", &ActionsManager::AllActions);
}
ENGINE_REGISTER(ActionsManager);

} // namespace Ovix
