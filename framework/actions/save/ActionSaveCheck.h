#pragma once

#include "framework/actionlists/ActionCheck.h"
#include "framework/actionlists/ActionComparison.h"

namespace Ovix
{

/// What "Check" asks of the saves and profiles.
enum class SaveCheck
{
    NumberOfSaveGames = 0,
    NumberOfProfiles = 1,
    IsSavingPossible = 2,
    IsSlotEmpty = 3,
    DoesProfileExist = 4,
    DoesProfileNameExist = 5,
};

/// "Check": branches on the number of saves or profiles, whether saving is possible, whether a slot is empty and
/// whether a profile exists.
class ActionSaveCheck : public ActionCheck
{
public:
    SaveCheck saveCheck = SaveCheck::NumberOfSaveGames;
    bool includeAutoSaves = true;
    /// The slot is counted from the list element's offset.
    bool checkByElementIndex = false;
    /// Designer setting only.
    bool checkByName = false;
    int intValue = 0;
    int checkParameterID = -1;
    IntCondition intCondition = IntCondition::EqualTo;
    std::string menuName;
    std::string elementName;
    /// A global string variable that holds a profile name.
    int profileVarID = 0;

    ActionSaveCheck();

    void AssignValues(const ParameterList* parameters) override;
    ActionEnd End(const ActionSteps& actions) override;
    bool CheckCondition() override;

    static std::shared_ptr<ActionSaveCheck> CreateNew_NumberOfSaveGames(int numSaves, bool includeAutosave = true,
                                                                        IntCondition condition = IntCondition::EqualTo);
    static std::shared_ptr<ActionSaveCheck> CreateNew_NumberOfProfiles(int numProfiles,
                                                                       IntCondition condition = IntCondition::EqualTo);
    static std::shared_ptr<ActionSaveCheck> CreateNew_IsSlotEmpty(int saveSlotID);
    static std::shared_ptr<ActionSaveCheck> CreateNew_IsSavingPossible();
    static std::shared_ptr<ActionSaveCheck> CreateNew_DoesProfileExist(int profileSlotID);

    static void Describe(TypeBuilder<ActionSaveCheck>& type);

private:
    bool IsSlotEmpty();
    bool DoesProfileExist();

    int runtimeIntValue = 0;
};

} // namespace Ovix
