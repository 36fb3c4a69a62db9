/*
 * Creates, deletes, renames or switches save-game profiles. Run reads the label if one is needed,
 * finishes at once for a creation, and otherwise has ChooseProfile turn the action's settings into
 * either a slot index or a profile ID. That choice then decides which form of the call is made:
 * deletion goes through the save system, renaming and switching through the options. Each failure
 * on the way ends the run before a profile is changed.
 */
#include "framework/actions/save/ActionManageProfiles.h"

#include "framework/core/SettingsManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/PlayerMenus.h"
#include "framework/interface/menus/MenuProfilesList.h"
#include "framework/save/Options.h"
#include "framework/save/SaveSystem.h"

namespace Ovix
{

ActionManageProfiles::ActionManageProfiles()
    : Action(ActionCategory::Save, "Manage profiles", "Creates, deletes, renames or switches save-game profiles.")
{}

void ActionManageProfiles::AssignValues(const ParameterList* parameters)
{
    runtimeProfileIndex = AssignInteger(parameters, profileIndexParameterID, profileIndex);
}

// Static and given the calling action, so that other actions can name profiles in the same way and
// have warnings logged under their own name. An ID is absolute, while a slot index is a position
// that also needs to know whether the active profile is counted.
std::optional<ActionManageProfiles::ProfileChoice> ActionManageProfiles::ChooseProfile(
    const Action& action, DeleteProfileType type, int index, int slotVarID, const std::string& menuName,
    const std::string& elementName, const std::string& doing, std::string_view fixedListMessage)
{
    switch (type)
    {
    case DeleteProfileType::ActiveProfile: return ProfileChoice{Options::GetActiveProfileID(), true};
    case DeleteProfileType::SetSlotIndex:
    {
        // Negative slots count as the first one. The element's offset is then added, so that the
        // slot refers to what the list shows: slot 2 with an offset of 4 gives 6, and slot -3 with
        // the same offset gives 4.
        const int slot = std::max(index, 0);
        const std::optional<int> offset = SaveSlotChoice::ElementOffset(
            action, menuName, elementName, "Cannot find ProfilesList element '",
            "No ProfilesList element referenced when trying to delete profile slot " + std::to_string(slot));
        if (!offset)
            return std::nullopt;
        const auto list =
            std::dynamic_pointer_cast<MenuProfilesList>(PlayerMenus::GetElementWithName(menuName, elementName));
        // A list with a fixed option shows one set profile, so a slot index within it has no
        // meaning.
        if (list && list->fixedOption)
        {
            action.LogWarning(std::string(fixedListMessage));
            return std::nullopt;
        }
        // A list that hides the active profile numbers its slots without it, and the receiver must
        // count the same way or it would pick a neighbouring profile. When the element is not a
        // profiles list, the active profile is counted.
        return ProfileChoice{slot + *offset, false, !list || list->showActive};
    }
    case DeleteProfileType::SlotIndexFromVariable:
    {
        const std::optional<int> fromVariable = SaveSlotChoice::SlotFromVariable(slotVarID);
        if (!fromVariable)
        {
            action.LogWarning("Could not " + doing + " profile - no variable found.");
            return std::nullopt;
        }
        // The value is used as it stands, with no clamping and no element offset, and the active
        // profile is counted.
        return ProfileChoice{*fromVariable, false};
    }
    case DeleteProfileType::SetProfileID: return ProfileChoice{index, true};
    }
    // Reached only if `type` holds a number outside the enum, which stored data could contain.
    return std::nullopt;
}

// Requires profiles to be enabled in the settings; otherwise it warns and leaves everything as it
// is.
float ActionManageProfiles::Run()
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (!settings || !settings->useProfiles)
    {
        LogWarning("Save game profiles are not enabled - please set in Settings Manager to use this Action.");
        return 0;
    }
    const Ref<Options> options = VaraZirizev::GetOptions();
    if (!options)
        return 0;

    // Stays empty for a creation without a custom label, and is passed on that way. Reading it
    // before the profile is chosen means a missing variable stops a rename early.
    std::string label;
    if (manageProfileType == ManageProfileType::RenameProfile ||
        (manageProfileType == ManageProfileType::CreateProfile && useCustomLabel))
    {
        const std::optional<std::string> text = SaveSlotChoice::TextOfVariable(varID);
        if (!text)
        {
            LogWarning(manageProfileType == ManageProfileType::RenameProfile
                           ? "Could not rename profile - no variable found."
                           : "Could not create profile - no variable found.");
            return 0;
        }
        label = *text;
    }
    // A new profile has no existing one to look up, so creation ends here and the choice below is
    // skipped.
    if (manageProfileType == ManageProfileType::CreateProfile)
    {
        options->CreateProfile(label);
        return 0;
    }

    // Creation has already returned, so the last branch can only mean switching. The word is used
    // in the warning about a missing slot variable.
    const std::string doing = manageProfileType == ManageProfileType::DeleteProfile   ? "delete"
                              : manageProfileType == ManageProfileType::RenameProfile ? "rename"
                                                                                      : "switch";
    const std::optional<ProfileChoice> profile =
        ChooseProfile(*this, deleteProfileType, runtimeProfileIndex, slotVarID, menuName, elementName, doing,
                      "Cannot refer to ProfilesLst " + elementName + ", as it lists a fixed profile ID only!");
    if (!profile)
        return 0;

    const Ref<SaveSystem> saveSystem = VaraZirizev::GetSaveSystem();
    // The save system is needed only for deletion, so renaming and switching still work without
    // one.
    switch (manageProfileType)
    {
    case ManageProfileType::DeleteProfile:
        if (!saveSystem)
            break;
        if (profile->byID)
            saveSystem->DeleteProfileID(profile->value);
        else
            saveSystem->DeleteProfile(profile->value, profile->includesActive);
        break;
    case ManageProfileType::RenameProfile:
        if (profile->byID)
            options->RenameProfileID(label, profile->value);
        else
            options->RenameProfile(label, profile->value, profile->includesActive);
        break;
    case ManageProfileType::SwitchActiveProfile:
        if (profile->byID)
            Options::SwitchProfileID(profile->value);
        else
            options->SwitchProfile(profile->value, profile->includesActive);
        break;
    // Already dealt with above; the case is listed so that the switch covers the whole enum.
    case ManageProfileType::CreateProfile: break;
    }
    return 0;
}

// A negative ID, the default, asks for no custom label, and Run then never reads the variable. ID
// 0 counts as a real variable.
std::shared_ptr<ActionManageProfiles> ActionManageProfiles::CreateNew_CreateProfile(int labelGlobalStringVariableID)
{
    auto action = std::make_shared<ActionManageProfiles>();
    action->manageProfileType = ManageProfileType::CreateProfile;
    action->useCustomLabel = labelGlobalStringVariableID >= 0;
    action->varID = labelGlobalStringVariableID;
    return action;
}

// `indexOrID` is read as a slot under SetSlotIndex and as a profile ID under SetProfileID; the
// active profile needs neither. The two menu names matter only for SetSlotIndex.
std::shared_ptr<ActionManageProfiles> ActionManageProfiles::CreateNew_DeleteProfile(DeleteProfileType deleteProfileType,
                                                                                    const std::string& menuName,
                                                                                    const std::string& elementName,
                                                                                    int indexOrID)
{
    auto action = std::make_shared<ActionManageProfiles>();
    action->manageProfileType = ManageProfileType::DeleteProfile;
    action->deleteProfileType = deleteProfileType;
    action->menuName = menuName;
    action->elementName = elementName;
    action->profileIndex = indexOrID;
    return action;
}

std::shared_ptr<ActionManageProfiles> ActionManageProfiles::CreateNew_RenameProfile(int labelGlobalStringVariableID,
                                                                                    DeleteProfileType renameProfileType,
                                                                                    const std::string& menuName,
                                                                                    const std::string& elementName,
                                                                                    int indexOrID)
{
    // Renaming selects its profile with the same fields as deleting, so the delete action is built
    // first and its type replaced. The type must be set afterwards, or the action would delete the
    // profile.
    auto action = CreateNew_DeleteProfile(renameProfileType, menuName, elementName, indexOrID);
    action->manageProfileType = ManageProfileType::RenameProfile;
    action->varID = labelGlobalStringVariableID;
    return action;
}

std::shared_ptr<ActionManageProfiles> ActionManageProfiles::CreateNew_SwitchActiveProfile(
    DeleteProfileType selectProfileType, const std::string& menuName, const std::string& elementName, int indexOrID)
{
    // Built from the delete action as well, so the type has to be overwritten before the action is
    // returned.
    auto action = CreateNew_DeleteProfile(selectProfileType, menuName, elementName, indexOrID);
    action->manageProfileType = ManageProfileType::SwitchActiveProfile;
    return action;
}

// `runtimeProfileIndex` is left out because AssignValues derives it from `profileIndex` and its
// parameter.
void ActionManageProfiles::Describe(TypeBuilder<ActionManageProfiles>& type)
{
    type.Base<Action>()
        .Field("manageProfileType", &ActionManageProfiles::manageProfileType)
        .Field("deleteProfileType", &ActionManageProfiles::deleteProfileType)
        .Field("profileIndex", &ActionManageProfiles::profileIndex)
        .Field("profileIndexParameterID", &ActionManageProfiles::profileIndexParameterID)
        .Field("varID", &ActionManageProfiles::varID)
        .Field("slotVarID", &ActionManageProfiles::slotVarID)
        .Field("useCustomLabel", &ActionManageProfiles::useCustomLabel)
        .Field("menuName", &ActionManageProfiles::menuName)
        .Field("elementName", &ActionManageProfiles::elementName);
}
ENGINE_REGISTER(ActionManageProfiles);

} // namespace Ovix
