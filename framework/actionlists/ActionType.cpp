/*
 * Describes one kind of action for the designer, filled from a sample action, and builds the title
 * it is listed or sorted under.
 */
#include "framework/actionlists/ActionType.h"

#include "framework/actionlists/Action.h"

#include "engine/core/Enum.h"

namespace Ovix
{

// isEnabled and color are not taken from the action and keep their defaults.
ActionType::ActionType(std::string fileName, const Action& action)
    : fileName(std::move(fileName)), category(action.category), title(action.title), description(action.description)
{}

bool ActionType::IsMatch(const ActionType& other) const
{
    // fileName, isEnabled and color are left out, so two entries with different type names still
    // match when their texts and category agree.
    return description == other.description && title == other.title && category == other.category;
}

std::string ActionType::GetFullTitle(bool forSorting) const
{
    if (forSorting && category == ActionCategory::Custom)
        return "ZZ" + title;
    return std::string(Engine::EnumName(category)) + ": " + title;
}

void ActionType::Describe(TypeBuilder<ActionType>& type)
{
    type.Field("fileName", &ActionType::fileName)
        .Field("category", &ActionType::category)
        .Field("title", &ActionType::title)
        .Field("description", &ActionType::description)
        .Field("isEnabled", &ActionType::isEnabled)
        .Field("color", &ActionType::color);
}

} // namespace Ovix
