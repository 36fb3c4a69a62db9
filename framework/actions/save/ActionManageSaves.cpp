/*
 * Deletes one saved game or gives it a new label, as a step of an action list. AssignValues has to
 * come before Run, which reads the index stored there and not the configured one. Run settles the
 * label first, then lets SaveSlotChoice turn the settings into a number and a flag that tells a
 * save ID from a slot, and passes the result to the save system. A failed lookup leaves the saves
 * as they are, and the action still finishes in that one call.
 */
#include "framework/actions/save/ActionManageSaves.h"

#include "framework/core/VaraZirizev.h"
#include "framework/save/SaveSystem.h"

namespace Ovix
{

ActionManageSaves::ActionManageSaves()
    : Action(ActionCategory::Save, "Manage saves", "Deletes or renames a saved game.")
{}

void ActionManageSaves::AssignValues(const ParameterList* parameters)
{
    runtimeSaveIndex = AssignInteger(parameters, saveIndexParameterID, saveIndex);
}

float ActionManageSaves::Run()
{
    const Ref<SaveSystem> saveSystem = VaraZirizev::GetSaveSystem();
    if (!saveSystem)
        return 0;
    const bool renaming = manageSaveType == ManageSaveType::RenameSave;
    std::string newLabel;
    if (renaming)
    {
        const std::optional<std::string> label = SaveSlotChoice::TextOfVariable(varID);
        if (!label)
        {
            LogWarning("Could not rename save - no variable found.");
            return 0;
        }
        // Only a rename turns the autosave away; a delete with the same choice goes on and reaches
        // DeleteSave as save ID 0.
        if (selectSaveType == SelectSaveType::Autosave)
        {
            LogWarning("The Autosave file cannot be renamed.");
            return 0;
        }
        newLabel = *label;
    }

    const std::optional<ChosenSave> chosen = SaveSlotChoice::ChooseSave(
        *this, selectSaveType, runtimeSaveIndex, slotVarID, menuName, elementName, "Cannot find SavesList element '",
        "No SavesList element referenced when trying to find save slot " + std::to_string(runtimeSaveIndex),
        std::string("Could not ") + (renaming ? "rename save" : "delete save") + " - no variable found.");
    if (!chosen)
        return 0;
    const auto [slot, useSaveID] = *chosen;
    // DeleteSave takes slot and save ID as separate arguments, and the one not in use gets a
    // filler: slot 6 becomes DeleteSave(6, -1, false), save ID 3 becomes DeleteSave(0, 3, true).
    if (!renaming)
        saveSystem->DeleteSave(useSaveID ? 0 : slot, useSaveID ? slot : -1, useSaveID);
    else if (useSaveID)
        saveSystem->RenameSaveByID(newLabel, slot);
    else
        saveSystem->RenameSave(newLabel, slot);
    return 0;
}

std::shared_ptr<ActionManageSaves> ActionManageSaves::CreateNew_DeleteSave(const std::string& menuName,
                                                                           const std::string& savesListElementName,
                                                                           int slotIndex)
{
    auto action = std::make_shared<ActionManageSaves>();
    action->manageSaveType = ManageSaveType::DeleteSave;
    action->menuName = menuName;
    action->elementName = savesListElementName;
    action->saveIndex = slotIndex;
    return action;
}

std::shared_ptr<ActionManageSaves> ActionManageSaves::CreateNew_RenameSave(const std::string& menuName,
                                                                           const std::string& savesListElementName,
                                                                           int labelGlobalStringVariableID,
                                                                           int slotIndex)
{
    // The shared builder sets DeleteSave, so the type must be overwritten after it. selectSaveType
    // keeps its SetSlotIndex default, so slotIndex counts from the list element's offset.
    auto action = CreateNew_DeleteSave(menuName, savesListElementName, slotIndex);
    action->manageSaveType = ManageSaveType::RenameSave;
    action->varID = labelGlobalStringVariableID;
    return action;
}

void ActionManageSaves::Describe(TypeBuilder<ActionManageSaves>& type)
{
    // runtimeSaveIndex is left out, since AssignValues derives it again from saveIndex.
    type.Base<Action>()
        .Field("manageSaveType", &ActionManageSaves::manageSaveType)
        .Field("selectSaveType", &ActionManageSaves::selectSaveType)
        .Field("saveIndex", &ActionManageSaves::saveIndex)
        .Field("saveIndexParameterID", &ActionManageSaves::saveIndexParameterID)
        .Field("varID", &ActionManageSaves::varID)
        .Field("slotVarID", &ActionManageSaves::slotVarID)
        .Field("menuName", &ActionManageSaves::menuName)
        .Field("elementName", &ActionManageSaves::elementName);
}
ENGINE_REGISTER(ActionManageSaves);

} // namespace Ovix
