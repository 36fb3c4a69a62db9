/*
 * Checks how the save system numbers, labels, limits, deletes and loads slots, and what it
 * announces on the way. SaveEvents turns each announcement into a short text, and Take hands over
 * the texts and empties the list, so that an expectation sees only what came since the last one.
 * The fixture's Save runs a save through its frames and returns those texts. Some tests work on
 * real files in the save folder, others set the save system's own fields to reach one rule alone.
 */
#include "tests/support/GameTest.h"

#include "engine/core/Files.h"
#include "engine/render/Texture.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scenes.h"
#include "framework/core/EventManager.h"
#include "framework/core/GVar.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/save/Options.h"
#include "framework/save/OptionsData.h"
#include "framework/save/SaveFileHandler_SystemFile.h"
#include "framework/save/SaveSystem.h"

#include <gmock/gmock.h>

namespace Ovix
{
namespace
{

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Keeps what the save system announces: "save After 3", "load Fail 2".
class SaveEvents
{
public:
    // The callbacks hold this, so the object has to stay where it is while they are subscribed.
    SaveEvents()
    {
        subscriptions.push_back(EventManager::OnBeforeSaving.Subscribe([this](int id) { Note("save Before", id); }));
        // A null file is noted as -99, so it shows up as a failed comparison and not as a crash.
        subscriptions.push_back(EventManager::OnFinishSaving.Subscribe(
            [this](std::shared_ptr<SaveFile> file) { Note("save After", file ? file->saveID : -99); }));
        subscriptions.push_back(EventManager::OnFailSaving.Subscribe([this](int id) { Note("save Fail", id); }));
        subscriptions.push_back(EventManager::OnBeforeLoading.Subscribe(
            [this](std::shared_ptr<SaveFile> file) { Note("load Before", file ? file->saveID : -99); }));
        // This announcement carries no slot, so it is noted with a fixed -1: a finished load of
        // slot 1 reads "load After -1".
        subscriptions.push_back(EventManager::OnFinishLoading.Subscribe([this] { Note("load After", -1); }));
        subscriptions.push_back(EventManager::OnFailLoading.Subscribe([this](int id) { Note("load Fail", id); }));
    }

    std::vector<std::string> Take() { return std::exchange(seen, {}); }

private:
    void Note(std::string what, int id) { seen.push_back(what + " " + std::to_string(id)); }

    std::vector<std::string> seen;
    // Declared after seen, so the subscriptions are destroyed first and the list they write to
    // outlives them.
    std::vector<Engine::Subscription> subscriptions;
};

class SaveSlots : public GameTest
{
protected:
    SaveSlots()
    {
        // Tests that need other settings or variables patch the manager again before Start.
        PatchManager("SettingsManager", R"({"movementMethod": "None"})");
        PatchManager("VariablesManager",
                     R"({"vars": [{"id": 1, "label": "Note", "type": "String", "textVal": "start"}]})");
    }

    Ref<SaveSystem> Saves() { return VaraZirizev::GetSaveSystem(); }

    /// Saves through the whole task and returns what was announced.
    std::vector<std::string> Save(int saveID, bool overwriteLabel = true, const std::string& label = {})
    {
        // The save is not over when SaveGame returns; two frames let it finish. Events left over
        // from earlier calls are returned as well, as Take hands over the whole list.
        SaveSystem::SaveGame(saveID, overwriteLabel, label);
        RunFrames(2);
        return events.Take();
    }

    static std::string SlotPath(int saveID)
    {
        return *SaveFileHandler_SystemFile::GetSaveDirectory() + "/" +
               SaveFileHandler_SystemFile::GetSaveFilename(saveID);
    }

    // Keeps the order of the list, so the tests that use it also check how the slots are sorted.
    std::vector<int> FoundIDs()
    {
        std::vector<int> ids;
        for (const SaveFile& file : Saves()->foundSaveFiles)
            ids.push_back(file.saveID);
        return ids;
    }

    // Built with the fixture and so before Start, which is why the first Save of a test would also
    // return anything announced by the start.
    SaveEvents events;
};

TEST_F(SaveSlots, ANewSlotTakesTheFirstGapAfterTheLowestID_AndNeverAnIDPastTheLast)
{
    Start();
    // With 2 and 5 found the first gap after the lowest is 3, and with 4 alone it is 5, although 1
    // to 3 are free. With 48 and 49 nothing is free up to the last ID, 49, so the search falls
    // back to the lowest free slot from 1 on. The case 3, 1, 2 shows that the order of the list
    // does not matter.
    const struct
    {
        std::vector<int> found;
        int expected;
    } cases[] = {{{}, 1},       {{0, 1}, 2},  {{2, 5}, 3},         {{4}, 5}, {{0, 1, 2, 4}, 3}, {{3, 1, 2}, 4},
                 {{48, 49}, 1}, {{1, 49}, 2}, {{0, 47, 48, 49}, 1}};
    for (const auto& [found, expected] : cases)
    {
        Saves()->foundSaveFiles.clear();
        // The list is filled by hand, so the rule is tried without any files.
        for (int id : found)
            Saves()->foundSaveFiles.emplace_back(id, 0, "", "", id == 0, nullptr, "", 0);
        EXPECT_EQ(Saves()->NewSaveID(), expected) << testing::PrintToString(found);
    }
}

TEST_F(SaveSlots, ASaveWritesTheSlotAndAnnouncesIt_AndTheNewSlotRuleNumbersTheNext)
{
    Start();
    // -1 asks for a new slot. The number is settled before the first announcement, which already
    // names slot 1.
    EXPECT_THAT(Save(-1), ElementsAre("save Before 1", "save After 1"));
    EXPECT_TRUE(Engine::Files::Exists(SlotPath(1)));
    EXPECT_THAT(FoundIDs(), ElementsAre(1));
    EXPECT_EQ(VaraZirizev::GetOptions()->optionsData->lastSaveID, 1);
    EXPECT_THAT(Save(-1), ElementsAre("save Before 2", "save After 2"));
    SaveSystem::SaveNewGame();
    RunFrames(2);
    EXPECT_THAT(events.Take(), ElementsAre("save Before 3", "save After 3"));
    EXPECT_THAT(FoundIDs(), ElementsAre(1, 2, 3));
}

TEST_F(SaveSlots, TheSlotLimitRefusesANewSlotButNotAnOldOne_AndNoIDPassesTheLast)
{
    PatchManager("SettingsManager", R"({"movementMethod": "None", "maxSaves": 5})");
    Start();
    // Slot 0 counts towards the limit too: with 0 to 4 saved, the five allowed slots are taken.
    for (int id : {0, 1, 2, 3, 4})
        ASSERT_THAT(Save(id), ElementsAre("save Before " + std::to_string(id), "save After " + std::to_string(id)));

    // The new slot is numbered 5 first and refused afterwards, so the failure names 5 and no "save
    // Before" is announced.
    EXPECT_THAT(Save(-1), ElementsAre("save Fail 5"));
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("maximum number of save files has already been reached")));
    EXPECT_FALSE(Engine::Files::Exists(SlotPath(5)));
    EXPECT_THAT(Save(3), ElementsAre("save Before 3", "save After 3")) << "an existing slot is overwritten";

    // Raised well above the number of saved slots, so that only the ID itself can be the reason to
    // refuse 50.
    GetSettings()->maxSaves = 100;
    EXPECT_THAT(Save(50), ElementsAre("save Fail 50"));
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("slot ID 50 is outside the slots 0 to 49")));
    EXPECT_FALSE(Engine::Files::Exists(SlotPath(50))) << "a slot that could never be listed is not written";
}

TEST_F(SaveSlots, ALabelIsTheGivenOne_OrTheDefault_OrKeptWhenNotOverwritten)
{
    PatchManager("SettingsManager", R"({"movementMethod": "None", "saveTimeDisplay": "None"})");
    Start();
    Save(2, true, "By the well");
    // The last argument chooses how the slot is looked up: with true the 2 is a slot ID, with
    // false the first number is a position in the list.
    EXPECT_EQ(SaveSystem::GetSaveSlotLabel(0, 2, true), "By the well");
    Save(2, false);
    EXPECT_EQ(SaveSystem::GetSaveSlotLabel(0, 2, true), "By the well") << "kept";
    // An empty label that may overwrite gives the default, made from the slot ID, and replaces the
    // old label.
    Save(2, true, "");
    EXPECT_EQ(SaveSystem::GetSaveSlotLabel(0, 2, true), "Save 2");
    EXPECT_EQ(SaveSystem::GetSaveSlotLabel(0, 7, true), "") << "no such slot";

    // The colon and the bar also separate values in saved texts, so the label has to come through
    // the regather unchanged.
    Saves()->RenameSaveByID("Harbour: gate|east", 2);
    Saves()->GatherSaveFiles();
    EXPECT_EQ(SaveSystem::GetSaveSlotLabel(0, 0, false), "Harbour: gate|east") << "by position, after a regather";
}

TEST_F(SaveSlots, AReplyForAnotherSlotIsIgnored)
{
    Start();
    // Set by hand to stand for a save of slot 3 that still waits for its reply.
    Saves()->requestedSave = SaveFile(3, 0, "", "", false, nullptr, "", 0);
    // Neither a reply for slot 2 nor one without a file may end the request, even though both
    // report success.
    Saves()->OnFinishSaveRequest(SaveFile(2, 0, "", "", false, nullptr, "", 0), true);
    Saves()->OnFinishSaveRequest(std::nullopt, true);
    EXPECT_THAT(events.Take(), IsEmpty());
    ASSERT_TRUE(Saves()->requestedSave);
    // The matching reply ends the request even when it reports failure, which frees the system for
    // the next save.
    Saves()->OnFinishSaveRequest(SaveFile(3, 0, "", "", false, nullptr, "", 0), false);
    EXPECT_THAT(events.Take(), ElementsAre("save Fail 3"));
    EXPECT_FALSE(Saves()->requestedSave);
}

TEST_F(SaveSlots, DeletingTheLastSavedSlotLeavesNothingToContinue_AndEveryEmptyLoadFails)
{
    Start();
    Save(4);
    ASSERT_TRUE(SaveSystem::DoesSaveExist(4));
    SaveSystem::DeleteSave(4);
    EXPECT_FALSE(SaveSystem::DoesSaveExist(4));
    EXPECT_FALSE(Engine::Files::Exists(SlotPath(4)));
    EXPECT_EQ(VaraZirizev::GetOptions()->optionsData->lastSaveID, -1);
    TakeInfos();

    SaveSystem::ContinueGame();
    SaveSystem::LoadGame(4);
    SaveSystem::LoadAutoSave();
    // Looks slot 0 up by position in an empty list. This warns twice, once for the position and
    // once for the ID, so the four calls give four failures but five warnings.
    SaveSystem::LoadGame(0, 0, false);
    EXPECT_THAT(events.Take(), ElementsAre("load Fail -1", "load Fail 4", "load Fail 0", "load Fail 0"));
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("no game has been saved to continue"),
                                            HasSubstr("Could not load game: file with ID 4 does not exist."),
                                            HasSubstr("Could not load autosave - file does not exist."),
                                            HasSubstr("Can't select save slot 0 because only 0 have been found!"),
                                            HasSubstr("Could not load game: file with ID 0 does not exist.")));
}

TEST_F(SaveSlots, ALoadInTheSameSceneRestoresTheVariables_AndTurnsEveryPartBackOn)
{
    Start();
    Variable(1)->SetTextValue("a|b:c");
    Save(1);
    Variable(1)->SetTextValue("changed");

    SelectiveLoad partial;
    partial.loadVariables = false;
    partial.loadInventory = false;
    Saves()->SetSelectiveLoadOptions(partial);
    SaveSystem::LoadGame(1);
    // No frames are run in between: a load within the same scene is finished when LoadGame
    // returns.
    EXPECT_THAT(events.Take(), ElementsAre("load Before 1", "load After -1"));
    EXPECT_EQ(Variable(1)->TextValue(), "changed") << "this load left the variables out";
    EXPECT_TRUE(Saves()->activeSelectiveLoad.loadVariables) << "the next load restores everything";
    EXPECT_TRUE(Saves()->activeSelectiveLoad.loadInventory);
    EXPECT_EQ(Saves()->loadingGame(), LoadingGame::No);

    // No options are set this time, so the variable comes back only if the earlier choice was
    // dropped after its one load.
    SaveSystem::LoadGame(1);
    EXPECT_EQ(Variable(1)->TextValue(), "a|b:c");
    EXPECT_THAT(events.Take(), ElementsAre("load Before 1", "load After -1"));
}

TEST_F(SaveSlots, AFailedLoadAlsoTurnsEveryPartBackOn)
{
    Start();
    SelectiveLoad partial;
    partial.loadScene = false;
    Saves()->SetSelectiveLoadOptions(partial);
    // Slot 9 was never saved, so the load fails early. The options have to be reset on this path
    // too, or a later load would leave the scene out.
    SaveSystem::LoadGame(9);
    TakeWarnings();
    EXPECT_TRUE(Saves()->activeSelectiveLoad.loadScene);
}

TEST_F(SaveSlots, TheImportCheckReadsTheSavedFlag)
{
    PatchManager("VariablesManager", R"({"vars": [{"id": 1, "label": "Done", "type": "Boolean", "val": 1},
                                                  {"id": 2, "label": "Other", "type": "Boolean", "val": 0}]})");
    Start();
    Save(1);
    const std::string text = Engine::Files::Read(SlotPath(1)).value_or("");
    // Variable 1 was saved as true and passes. Variable 2 was saved as false, 3 does not exist,
    // and the last text is no readable save, and each of these gives false.
    EXPECT_TRUE(Saves()->DoImportCheck(text, 1));
    EXPECT_FALSE(Saves()->DoImportCheck(text, 2));
    EXPECT_FALSE(Saves()->DoImportCheck(text, 3));
    EXPECT_FALSE(Saves()->DoImportCheck("Binary!!", 1));

    // The call is refused with a warning, so there are no import slots and the label asked for is
    // empty.
    Saves()->GatherImportFiles("Other", "Other", 1);
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("Cannot import save files unless running")));
    EXPECT_EQ(SaveSystem::GetNumImportSlots(), 0);
    EXPECT_EQ(SaveSystem::GetImportSlotLabel(0, 0, false), "");
}

} // namespace
} // namespace Ovix
