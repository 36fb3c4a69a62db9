#include "tests/support/GameTest.h"

#include "framework/actionlists/Cutscene.h"
#include "framework/actions/save/ActionOptionSet.h"
#include "framework/actions/save/ActionSaveCheck.h"
#include "framework/actions/save/ActionSaveHandle.h"
#include "framework/core/GameState.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/PlayerMenus.h"
#include "framework/interface/SpeechManager.h"
#include "framework/save/Options.h"
#include "framework/save/SaveSystem.h"

namespace Ovix
{
namespace
{

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class SaveActions : public GameTest
{
protected:
    void SetUp() override
    {
        Start();
        TakeWarnings(); // the game has no player
    }

    bool Said(std::string_view text) { return testing::Value(TakeInfos(), Contains(HasSubstr(std::string(text)))); }
};

TEST_F(SaveActions, LoadingAMissingAutosaveWarnsAndGameplayReturns_SavingToAnIDMakesTheFileAndGoesOn)
{
    const Ref<Cutscene> load = RunList(R"([{"type": "ActionSaveHandle", "saveHandling": "LoadGame",
        "selectSaveType": "Autosave"}, {"type": "ActionComment", "commentText": "Went on after loading"}])");
    ASSERT_TRUE(RunUntil([&] { return !load->AreActionsRunning(); }));
    EXPECT_THAT(TakeWarnings(), Contains(HasSubstr("Could not load autosave - file does not exist.")));
    EXPECT_FALSE(Said("Went on after loading")) << "a load stops its list";
    RunFrames(2);
    EXPECT_EQ(GetStateHandler()->GetGameState(), GameState::Normal);

    ASSERT_FALSE(SaveSystem::DoesSaveExist(2));
    const Ref<Cutscene> save = RunList(R"([{"type": "ActionSaveHandle", "saveHandling": "OverwriteExistingSave",
        "selectSaveType": "SetSaveID", "saveIndex": 2}, {"type": "ActionComment", "commentText": "Saved"}])");
    ASSERT_TRUE(RunUntil([&] { return !save->AreActionsRunning(); }));
    EXPECT_TRUE(Said("Saved"));
    VaraZirizev::GetSaveSystem()->GatherSaveFiles();
    EXPECT_TRUE(SaveSystem::DoesSaveExist(2));
    EXPECT_FALSE(SaveSystem::DoesSaveExist(1)) << "the number is the save's ID, not a place in the list";
    EXPECT_THAT(TakeWarnings(), IsEmpty()) << "the saving list does not lock itself";
    RunFrames(2);
    EXPECT_EQ(GetStateHandler()->GetGameState(), GameState::Normal);
}

TEST_F(SaveActions, WhenNothingIsAskedOfTheSaveSystemTheListGoesOn)
{
    struct Case
    {
        std::string_view name;
        std::string_view action;
        std::string_view warning;
    };
    const Case cases[] = {
        {"a locked save", R"("saveHandling": "OverwriteExistingSave", "selectSaveType": "SetSlotIndex",
            "saveIndex": 2)",
         "Cannot save at this time - saving has been manually locked."},
        {"a missing element", R"("saveHandling": "LoadGame", "selectSaveType": "SetSlotIndex",
            "menuName": "Saves", "elementName": "List")",
         "Cannot find ProfilesList element 'List' in Menu 'Saves'."},
        {"a missing slot variable", R"("saveHandling": "LoadGame", "selectSaveType": "SlotIndexFromVariable",
            "slotVarID": 44)",
         "Could not get save slot index - no variable found."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        VaraZirizev::GetPlayerMenus()->SetManualSaveLock(c.name == std::string_view("a locked save"));
        const Ref<Cutscene> list = RunList(R"([{"type": "ActionSaveHandle", )" + std::string(c.action) + "}]");
        ASSERT_TRUE(RunUntil([&] { return !list->AreActionsRunning(); }, 1));
        EXPECT_THAT(TakeWarnings(), Contains(HasSubstr(std::string(c.warning))));
        VaraZirizev::GetSaveSystem()->GatherSaveFiles();
        EXPECT_EQ(VaraZirizev::GetSaveSystem()->GetNumSaves(true), 0);
    }
    VaraZirizev::GetPlayerMenus()->SetManualSaveLock(false);
}

/// Three saves, IDs 1 to 3, and a global string variable 0 that holds a new label.
class ManagingSaves : public GameTest
{
protected:
    void SetUp() override
    {
        PatchManager("VariablesManager", R"({"vars": [{"id": 0, "label": "NewLabel", "type": "String",
                                                       "textVal": "By the lighthouse"}]})");
        Start();
        TakeWarnings(); // the game has no player
        for (const int saveID : {1, 2, 3})
        {
            SaveSystem::SaveGame(saveID);
            ASSERT_TRUE(RunUntil([&] { return SaveSystem::DoesSaveExist(saveID); }, 2));
        }
        VaraZirizev::GetSaveSystem()->GatherSaveFiles();
    }

    void Manage(std::string_view fields)
    {
        const Ref<Cutscene> list = RunList(R"([{"type": "ActionManageSaves", )" + std::string(fields) + "}]");
        ASSERT_TRUE(RunUntil([&] { return !list->AreActionsRunning(); }, 1));
        VaraZirizev::GetSaveSystem()->GatherSaveFiles();
    }
};

TEST_F(ManagingSaves, ASaveIsDeletedOrRenamedByItsID_WithTheLabelFromAVariable)
{
    Manage(R"("manageSaveType": "RenameSave", "selectSaveType": "SetSaveID", "saveIndex": 2, "varID": 0)");
    ASSERT_TRUE(VaraZirizev::GetSaveSystem()->GetSaveFile(2));
    EXPECT_EQ(VaraZirizev::GetSaveSystem()->GetSaveFile(2)->label, "By the lighthouse");

    Manage(R"("manageSaveType": "DeleteSave", "selectSaveType": "SetSaveID", "saveIndex": 3)");
    EXPECT_FALSE(SaveSystem::DoesSaveExist(3));
    EXPECT_TRUE(SaveSystem::DoesSaveExist(1));
    EXPECT_TRUE(SaveSystem::DoesSaveExist(2));
    EXPECT_THAT(TakeWarnings(), IsEmpty());
}

TEST_F(ManagingSaves, WithoutItsVariableOrOnTheAutosaveNothingChangesAndItSaysWhy)
{
    struct Case
    {
        std::string_view fields;
        std::string_view warning;
    };
    const Case cases[] = {
        {R"("manageSaveType": "DeleteSave", "selectSaveType": "SlotIndexFromVariable", "slotVarID": 44)",
         "Could not delete save - no variable found."},
        {R"("manageSaveType": "RenameSave", "selectSaveType": "SlotIndexFromVariable", "slotVarID": 44, "varID": 0)",
         "Could not rename save - no variable found."},
        {R"("manageSaveType": "RenameSave", "selectSaveType": "SetSaveID", "saveIndex": 1, "varID": 44)",
         "Could not rename save - no variable found."},
        {R"("manageSaveType": "RenameSave", "selectSaveType": "Autosave", "varID": 0)",
         "The Autosave file cannot be renamed."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.fields);
        Manage(c.fields);
        EXPECT_THAT(TakeWarnings(), Contains(HasSubstr(std::string(c.warning))));
        EXPECT_EQ(VaraZirizev::GetSaveSystem()->GetNumSaves(true), 3);
        ASSERT_TRUE(VaraZirizev::GetSaveSystem()->GetSaveFile(1));
        EXPECT_NE(VaraZirizev::GetSaveSystem()->GetSaveFile(1)->label, "By the lighthouse");
    }
}

TEST_F(SaveActions, ASaveCheckCountsSavesAndKnowsWhenSavingIsLocked)
{
    SaveSystem::SaveGame(3);
    RunUntil([] { return SaveSystem::DoesSaveExist(3); }, 2);
    VaraZirizev::GetSaveSystem()->GatherSaveFiles();

    auto count = ActionSaveCheck::CreateNew_NumberOfSaveGames(1, true, IntCondition::EqualTo);
    count->AssignValues(nullptr);
    EXPECT_TRUE(count->CheckCondition());
    auto empty = ActionSaveCheck::CreateNew_IsSlotEmpty(3);
    empty->AssignValues(nullptr);
    EXPECT_FALSE(empty->CheckCondition());
    empty = ActionSaveCheck::CreateNew_IsSlotEmpty(4);
    empty->AssignValues(nullptr);
    EXPECT_TRUE(empty->CheckCondition());

    // The cutscene that asks blocks gameplay, but not its own save.
    RunList(R"([{"type": "ActionSaveCheck", "saveCheck": "IsSavingPossible"},
                {"type": "ActionComment", "commentText": "Can save"}])");
    EXPECT_TRUE(Said("Can save"));
    EXPECT_THAT(TakeWarnings(), IsEmpty());
    RunFrames(2);

    auto possible = ActionSaveCheck::CreateNew_IsSavingPossible();
    EXPECT_TRUE(possible->CheckCondition());
    VaraZirizev::GetPlayerMenus()->SetManualSaveLock(true);
    EXPECT_FALSE(possible->CheckCondition());
    TakeWarnings();
}

TEST_F(SaveActions, ALanguageThatDoesNotExistWarnsAndChangesNothing)
{
    const int count = static_cast<int>(VaraZirizev::GetSpeechManager()->languages.size());
    const int before = Options::GetLanguage();
    auto set = ActionOptionSet::CreateNew_Language(count);
    set->AssignValues(nullptr);
    set->Run();
    EXPECT_THAT(TakeWarnings(), Contains(HasSubstr("Could not set language to index: " + std::to_string(count) +
                                                   " - does this language exist?")));
    EXPECT_EQ(Options::GetLanguage(), before);

    auto volume = ActionOptionSet::CreateNew_MusicVolume(0.25f);
    volume->AssignValues(nullptr);
    volume->Run();
    EXPECT_FLOAT_EQ(Options::GetMusicVolume(), 0.25f);
}

} // namespace
} // namespace Ovix
