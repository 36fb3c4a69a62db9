#pragma once

#include "framework/actionlists/ActionType.h"

#include <vector>

namespace Ovix
{

enum class DisplayActionsInEditor
{
    ArrangedVertically = 0,
    ArrangedHorizontally = 1,
};

enum class ActionListEditorScrollWheel
{
    PansWindow = 0,
    ZoomsWindow = 1,
};

/// Designer data: every kind of action the game offers, the default kind for a new list entry, and the labels that
/// actions are shown and logged by. A kind becomes known to content by its registration, not by this list.
class ActionsManager final : public Asset
{
public:
    // The designer's editor only.
    bool displayActionsInInspector = true;
    DisplayActionsInEditor displayActionsInEditor = DisplayActionsInEditor::ArrangedHorizontally;
    bool allowMultipleActionListWindows = false;
    ActionListEditorScrollWheel actionListEditorScrollWheel = ActionListEditorScrollWheel::PansWindow;
    bool invertPanning = false;
    float panSpeed = 1;
    bool autoPanNearWindowEdge = true;

    /// A legacy index into AllActions; -1 once upgraded to defaultClassName.
    int defaultClass = -1;
    std::string defaultClassName;
    std::vector<ActionType> AllActions;

    /// The default type's name; "" after an error when there is no actions manager or no default.
    static std::string GetDefaultAction();
    std::string _GetDefaultAction();
    void Upgrade();

    int GetActionTypeIndex(const Action* action) const;
    /// "<category>: <title>", from the action's entry, else from the action itself; "" for none.
    std::string GetActionTypeLabel(const Action* action) const;
    std::string GetActionName(int i) const;
    bool DoesActionExist(std::string_view name) const;
    int GetActionsSize() const;
    std::vector<std::string> GetActionTitles() const;
    ActionCategory GetActionCategory(int i) const;
    std::vector<ActionType> GetActionTypesInCategory(ActionCategory category) const;
    std::vector<std::string> GetActionSubCategories(ActionCategory category) const;
    int GetEnabledActionTypeIndex(ActionCategory category, int n) const;
    int GetActionSubCategory(const Action* action) const;
    bool IsActionTypeEnabled(int i) const;
    Color GetActionTypeColor(const Action* action) const;

    /// The type name that AllActions knows an action by: its registered name without a namespace prefix.
    static std::string TypeNameOf(const Action& action);

    static void Describe(TypeBuilder<ActionsManager>& type);
};

} // namespace Ovix
