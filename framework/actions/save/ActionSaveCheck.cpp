/*
 * Answers one yes-or-no question about saves or profiles, so that an action list can branch on it.
 * AssignValues resolves the number to compare or look up, CheckCondition picks the question by
 * saveCheck, and the two private helpers deal with slots and profiles that may be counted from a
 * list element's offset. End steps in before the base class for a profile name whose variable is
 * missing. The same number serves as a count, a slot or a profile ID, depending on the question.
 */
#include "framework/actions/save/ActionSaveCheck.h"

#include "framework/actions/save/ActionManageProfiles.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/PlayerMenus.h"
#include "framework/save/Options.h"
#include "framework/save/SaveSystem.h"

namespace Ovix
{

ActionSaveCheck::ActionSaveCheck() : ActionCheck(ActionCategory::Save, "Check", "Checks the saved games and profiles.")
{}

void ActionSaveCheck::AssignValues(const ParameterList* parameters)
{
    runtimeIntValue = AssignInteger(parameters, checkParameterID, intValue);
}

ActionEnd ActionSaveCheck::End(const ActionSteps& actions)
{
    // A missing variable stops the list instead of counting as "no such profile", which would send
    // it down the branch for a false answer.
    if (saveCheck == SaveCheck::DoesProfileNameExist && !SaveSlotChoice::TextOfVariable(profileVarID))
    {
        LogWarning("Could not check for profile name - no variable found.");
        return GenerateStopActionEnd();
    }
    return ActionCheck::End(actions);
}

bool ActionSaveCheck::CheckCondition()
{
    const Ref<SaveSystem> saveSystem = VaraZirizev::GetSaveSystem();
    const Ref<Options> options = VaraZirizev::GetOptions();
    switch (saveCheck)
    {
    case SaveCheck::NumberOfSaveGames:
        // Without a save system the answer is false whatever intCondition says. Otherwise the
        // actual count goes in first and the wanted number second; the profile count below keeps
        // the same order.
        return saveSystem &&
               ActionComparison::Compare(saveSystem->GetNumSaves(includeAutoSaves), intCondition, runtimeIntValue);
    case SaveCheck::NumberOfProfiles:
        return options && ActionComparison::Compare(options->GetNumProfiles(), intCondition, runtimeIntValue);
    // ActionSaveHandle::Perform asks the same question with the same arguments before it saves, so
    // a change to one belongs in the other too.
    case SaveCheck::IsSavingPossible: return !PlayerMenus::IsSavingLocked(this, true);
    case SaveCheck::IsSlotEmpty: return IsSlotEmpty();
    case SaveCheck::DoesProfileExist: return DoesProfileExist();
    case SaveCheck::DoesProfileNameExist:
    {
        // The variable is read again here, so this method still answers false by itself if the
        // variable is missing.
        const std::optional<std::string> name = SaveSlotChoice::TextOfVariable(profileVarID);
        return name && options && options->DoesProfileExist(*name);
    }
    }
    // Reached only when saveCheck holds a value outside the enum, as each case above returns.
    return false;
}

bool ActionSaveCheck::IsSlotEmpty()
{
    // Without the element the number is looked up as it stands, and the menu and element names are
    // ignored.
    if (!checkByElementIndex)
        return !SaveSystem::DoesSaveExist(runtimeIntValue);
    const std::optional<int> offset = SaveSlotChoice::ElementOffset(
        *this, menuName, elementName, "Cannot find SavesList element '",
        "No SavesList element referenced when trying to find save slot " + std::to_string(runtimeIntValue));
    // An element that cannot be found gives false, so the slot counts as not empty. Names left
    // blank are different: ElementOffset warns and returns 0, and the check goes on.
    if (!offset)
        return false;
    // With a value of 2 and a list scrolled by 3, this looks for a save in slot 5 and is true when
    // there is none.
    return !SaveSystem::DoesSaveExist(runtimeIntValue + *offset, -1, false);
}

bool ActionSaveCheck::DoesProfileExist()
{
    const Ref<Options> options = VaraZirizev::GetOptions();
    // This guard covers both ways of checking, even though the lookup by ID is a static call.
    if (!options)
        return false;
    if (!checkByElementIndex)
        return Options::DoesProfileIDExist(runtimeIntValue);
    // ChooseProfile applies the list's offset and also reports whether the active profile is
    // included, which the lookup needs along with the number.
    const std::optional<ActionManageProfiles::ProfileChoice> profile = ActionManageProfiles::ChooseProfile(
        *this, DeleteProfileType::SetSlotIndex, runtimeIntValue, 0, menuName, elementName, "check",
        "Cannot refer to ProfilesList " + elementName + ", as it lists a fixed profile ID only!");
    return profile && options->DoesProfileExist(profile->value, profile->includesActive);
}

std::shared_ptr<ActionSaveCheck> ActionSaveCheck::CreateNew_NumberOfSaveGames(int numSaves, bool includeAutosave,
                                                                              IntCondition condition)
{
    auto action = std::make_shared<ActionSaveCheck>();
    action->saveCheck = SaveCheck::NumberOfSaveGames;
    action->intValue = numSaves;
    action->includeAutoSaves = includeAutosave;
    action->intCondition = condition;
    return action;
}

std::shared_ptr<ActionSaveCheck> ActionSaveCheck::CreateNew_NumberOfProfiles(int numProfiles, IntCondition condition)
{
    auto action = std::make_shared<ActionSaveCheck>();
    action->saveCheck = SaveCheck::NumberOfProfiles;
    action->intValue = numProfiles;
    action->intCondition = condition;
    return action;
}

std::shared_ptr<ActionSaveCheck> ActionSaveCheck::CreateNew_IsSlotEmpty(int saveSlotID)
{
    auto action = std::make_shared<ActionSaveCheck>();
    action->saveCheck = SaveCheck::IsSlotEmpty;
    // checkByElementIndex stays false, so saveSlotID is looked up directly, with no list offset
    // added.
    action->intValue = saveSlotID;
    return action;
}

std::shared_ptr<ActionSaveCheck> ActionSaveCheck::CreateNew_IsSavingPossible()
{
    auto action = std::make_shared<ActionSaveCheck>();
    action->saveCheck = SaveCheck::IsSavingPossible;
    return action;
}

std::shared_ptr<ActionSaveCheck> ActionSaveCheck::CreateNew_DoesProfileExist(int profileSlotID)
{
    auto action = std::make_shared<ActionSaveCheck>();
    action->saveCheck = SaveCheck::DoesProfileExist;
    // Looked up through DoesProfileIDExist, because checkByElementIndex keeps its false default.
    action->intValue = profileSlotID;
    return action;
}

void ActionSaveCheck::Describe(TypeBuilder<ActionSaveCheck>& type)
{
    type.Base<ActionCheck>()
        .Field("saveCheck", &ActionSaveCheck::saveCheck)
        .Field("includeAutoSaves", &ActionSaveCheck::includeAutoSaves)
        .Field("checkByElementIndex", &ActionSaveCheck::checkByElementIndex)
        .Field("checkByName", &ActionSaveCheck::checkByName)
        .Field("intValue", &ActionSaveCheck::intValue)
        .Field("checkParameterID", &ActionSaveCheck::checkParameterID)
        .Field("intCondition", &ActionSaveCheck::intCondition)
        .Field("menuName", &ActionSaveCheck::menuName)
        .Field("elementName", &ActionSaveCheck::elementName)
        .Field("profileVarID", &ActionSaveCheck::profileVarID);
}
ENGINE_REGISTER(ActionSaveCheck);

} // namespace Ovix
