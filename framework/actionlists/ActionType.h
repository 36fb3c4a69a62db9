#pragma once

#include "framework/actionlists/ActionEnd.h"

#include <string>

namespace Ovix
{

class Action;

/// One kind of action that the actions manager offers: its type name and how the designer sees it.
struct ActionType
{
    /// The action's type name, without namespace.
    std::string fileName;
    ActionCategory category = ActionCategory::Custom;
    std::string title;
    std::string description;
    bool isEnabled = true;
    Color color = Color::white;

    ActionType() = default;
    /// Category, title and description from the action.
    ActionType(std::string fileName, const Action& action);

    /// Same description, title and category.
    bool IsMatch(const ActionType& other) const;
    /// "<category>: <title>"; for sorting, a custom action's is "ZZ" and its title, so that it comes last.
    std::string GetFullTitle(bool forSorting = false) const;

    static void Describe(TypeBuilder<ActionType>& type);
};

} // namespace Ovix
