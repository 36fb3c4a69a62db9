#pragma once

#include "framework/actions/save/SaveSlotChoice.h"

namespace Ovix
{

/// What "Manage profiles" does.
enum class ManageProfileType
{
    CreateProfile = 0,
    DeleteProfile = 1,
    RenameProfile = 2,
    SwitchActiveProfile = 3,
};

/// How "Manage profiles" and the profile checks name a profile.
enum class DeleteProfileType
{
    ActiveProfile = 0,
    SetSlotIndex = 1,
    SlotIndexFromVariable = 2,
    SetProfileID = 3,
};

/// "Manage profiles": creates, deletes, renames or switches to a save-game profile.
class ActionManageProfiles : public Action
{
public:
    ManageProfileType manageProfileType = ManageProfileType::CreateProfile;
    DeleteProfileType deleteProfileType = DeleteProfileType::ActiveProfile;
    int profileIndex = 0;
    int profileIndexParameterID = -1;
    /// A global string variable that holds a label.
    int varID = 0;
    /// A global integer variable that holds a slot index.
    int slotVarID = 0;
    bool useCustomLabel = false;
    std::string menuName;
    std::string elementName;

    ActionManageProfiles();

    void AssignValues(const ParameterList* parameters) override;
    float Run() override;

    static std::shared_ptr<ActionManageProfiles> CreateNew_CreateProfile(int labelGlobalStringVariableID = -1);
    static std::shared_ptr<ActionManageProfiles> CreateNew_DeleteProfile(DeleteProfileType deleteProfileType,
                                                                         const std::string& menuName,
                                                                         const std::string& elementName, int indexOrID);
    static std::shared_ptr<ActionManageProfiles> CreateNew_RenameProfile(int labelGlobalStringVariableID,
                                                                         DeleteProfileType renameProfileType,
                                                                         const std::string& menuName,
                                                                         const std::string& elementName, int indexOrID);
    static std::shared_ptr<ActionManageProfiles> CreateNew_SwitchActiveProfile(DeleteProfileType selectProfileType,
                                                                               const std::string& menuName,
                                                                               const std::string& elementName,
                                                                               int indexOrID);

    static void Describe(TypeBuilder<ActionManageProfiles>& type);

    /// A profile named by slot or by ID.
    struct ProfileChoice
    {
        int value = 0;
        bool byID = false;
        /// A slot index counts the active profile, unless the list it came from leaves it out.
        bool includesActive = true;
    };
    /// The profile that `type` names, or none after a warning. `doing` words the warning on an unnamed element.
    static std::optional<ProfileChoice> ChooseProfile(const Action& action, DeleteProfileType type, int index,
                                                      int slotVarID, const std::string& menuName,
                                                      const std::string& elementName, const std::string& doing,
                                                      std::string_view fixedListMessage);

private:
    int runtimeProfileIndex = 0;
};

} // namespace Ovix
