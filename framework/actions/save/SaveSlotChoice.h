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

/// A saved game as the save system takes it: by its slot index, or by its save ID.
struct ChosenSave
{
    int slot = 0;
    bool useSaveID = false;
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
    /// The save that an action names: the autosave's ID; `index` counted from the list element's offset (see
    /// `ElementOffset`); the slot in the variable `slotVarID`, or none after `noVariableWarning`; or `index` as a save
    /// ID.
    static std::optional<ChosenSave> ChooseSave(const Action& action, SelectSaveType type, int index, int slotVarID,
                                                const std::string& menuName, const std::string& elementName,
                                                std::string_view missingWarning, const std::string& unnamedWarning,
                                                std::string_view noVariableWarning);
    /// The integer value of the global variable `slotVarID`, or none.
    static std::optional<int> SlotFromVariable(int slotVarID);
    /// The text of the global variable `varID`, or none.
    static std::optional<std::string> TextOfVariable(int varID);
};

} // namespace Ovix
