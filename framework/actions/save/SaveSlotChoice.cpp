/*
 * Turns the save settings of an action into a concrete save, and reads the global variables those
 * settings point to. ChooseSave returns a number with a flag that is true for a save ID and false
 * for a slot; it relies on ElementOffset for scrolled lists and on SlotFromVariable for stored
 * indices. An empty optional means that the caller should do nothing. Callers pass in their own
 * warning texts, so the log names the action's real task.
 */
#include "framework/actions/save/SaveSlotChoice.h"

#include "framework/core/GVar.h"
#include "framework/core/GlobalVariables.h"
#include "framework/interface/MenuElement.h"
#include "framework/interface/PlayerMenus.h"
#include "framework/interface/menus/MenuProfilesList.h"
#include "framework/interface/menus/MenuSavesList.h"

namespace Ovix
{

namespace
{

/// The autosave's save ID.
constexpr int autosaveID = 0;

} // namespace

std::optional<int> SaveSlotChoice::ElementOffset(const Action& action, const std::string& menuName,
                                                 const std::string& elementName, std::string_view missingWarning,
                                                 const std::string& unnamedWarning)
{
    if (menuName.empty() || elementName.empty())
    {
        action.LogWarning(unnamedWarning);
        // Blank names are not a failure: after the warning the offset is 0, so index 2 simply
        // means slot 2.
        return 0;
    }
    const std::shared_ptr<MenuElement> element = PlayerMenus::GetElementWithName(menuName, elementName);
    // A cast of a null pointer gives null, so a missing element and one of another type both end
    // here, and element is not null below.
    if (!std::dynamic_pointer_cast<MenuSavesList>(element) && !std::dynamic_pointer_cast<MenuProfilesList>(element))
    {
        action.LogWarning(std::string(missingWarning) + elementName + "' in Menu '" + menuName + "'.");
        return std::nullopt;
    }
    return element->GetOffset();
}

std::optional<ChosenSave> SaveSlotChoice::ChooseSave(const Action& action, SelectSaveType type, int index,
                                                     int slotVarID, const std::string& menuName,
                                                     const std::string& elementName, std::string_view missingWarning,
                                                     const std::string& unnamedWarning,
                                                     std::string_view noVariableWarning)
{
    switch (type)
    {
    case SelectSaveType::Autosave: return ChosenSave{autosaveID, true};
    case SelectSaveType::SetSlotIndex:
    {
        const std::optional<int> offset = ElementOffset(action, menuName, elementName, missingWarning, unnamedWarning);
        if (!offset)
            return std::nullopt;
        // Index 1 in a list scrolled by 4 gives slot 5.
        return ChosenSave{index + *offset, false};
    }
    case SelectSaveType::SlotIndexFromVariable:
    {
        const std::optional<int> fromVariable = SlotFromVariable(slotVarID);
        if (!fromVariable)
        {
            action.LogWarning(std::string(noVariableWarning));
            return std::nullopt;
        }
        // A slot from a variable is absolute: no list offset is added, and the menu and element
        // names are not used.
        return ChosenSave{*fromVariable, false};
    }
    case SelectSaveType::SetSaveID: return ChosenSave{index, true};
    }
    // Reached only for a type outside the enum, and without a warning.
    return std::nullopt;
}

std::optional<int> SaveSlotChoice::SlotFromVariable(int slotVarID)
{
    const std::shared_ptr<GVar> variable = GlobalVariables::GetVariable(slotVarID, true);
    // Kept apart from a stored 0, which is passed on as slot 0. The warning is left to ChooseSave.
    if (!variable)
        return std::nullopt;
    return variable->IntegerValue();
}

std::optional<std::string> SaveSlotChoice::TextOfVariable(int varID)
{
    const std::shared_ptr<GVar> variable = GlobalVariables::GetVariable(varID, true);
    // Logs nothing itself, as callers differ: a rename gives up with a warning, while a save
    // carries on.
    if (!variable)
        return std::nullopt;
    return variable->TextValue();
}

} // namespace Ovix
