#pragma once

#include "framework/actionlists/Action.h"

#include <optional>
#include <string_view>

namespace Ovix
{

/// How a save or profile action names the slot it works on.
enum class SelectSaveType
{
    Autosave = 0,
    SetSlotIndex = 1,
    SlotIndexFromVariable = 2,
    SetSaveID = 3,
};

/// What the save and profile actions share in choosing a slot: the scroll offset of the list element that shows the
/// slots, and the global variables that hold a slot index or a label.
class SaveSlotChoice
{
public:
    /// The offset of the list element `elementName` of menu `menuName`. With no element named, 0 after
    /// `unnamedWarning`; with a named element that is absent, none after `missingWarning` with the element's name, a
    /// "' in Menu '", the menu's name and "'.".
    static std::optional<int> ElementOffset(const Action& action, const std::string& menuName,
                                            const std::string& elementName, std::string_view missingWarning,
                                            const std::string& unnamedWarning);
    /// The integer value of the global variable `slotVarID`, or none.
    static std::optional<int> SlotFromVariable(int slotVarID);
    /// The text of the global variable `varID`, or none.
    static std::optional<std::string> TextOfVariable(int varID);
};

} // namespace Ovix
