#pragma once

#include "framework/actions/save/SaveSlotChoice.h"

namespace Ovix
{

/// What "Manage saves" does to a save.
enum class ManageSaveType
{
    DeleteSave = 0,
    RenameSave = 1,
};

/// "Manage saves": deletes a saved game, or renames it to the text of a variable.
class ActionManageSaves : public Action
{
public:
    ManageSaveType manageSaveType = ManageSaveType::DeleteSave;
    SelectSaveType selectSaveType = SelectSaveType::SetSlotIndex;
    int saveIndex = 0;
    int saveIndexParameterID = -1;
    /// A global string variable that holds the new label.
    int varID = 0;
    /// A global integer variable that holds a slot index.
    int slotVarID = 0;
    std::string menuName;
    std::string elementName;

    ActionManageSaves();

    void AssignValues(const ParameterList* parameters) override;
    float Run() override;

    static std::shared_ptr<ActionManageSaves> CreateNew_DeleteSave(const std::string& menuName,
                                                                   const std::string& savesListElementName,
                                                                   int slotIndex);
    static std::shared_ptr<ActionManageSaves> CreateNew_RenameSave(const std::string& menuName,
                                                                   const std::string& savesListElementName,
                                                                   int labelGlobalStringVariableID, int slotIndex);

    static void Describe(TypeBuilder<ActionManageSaves>& type);

private:
    int runtimeSaveIndex = 0;
};

} // namespace Ovix
