/*
 * Runs the saves list and the profiles list inside real menus, with real saves and profiles behind
 * them. A test first makes the saves or profiles it needs, then turns the menu on and runs frames
 * so that the list is filled, and only then reads slots and labels or clicks. The click tests go
 * on to check the outcome outside the list: a save file on disk, a failed-load event, and whether
 * the menu is still on.
 */
#include "engine/core/Files.h"
#include "framework/core/EventManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/Menu.h"
#include "framework/interface/Ovix_ShiftInventory.h"
#include "framework/interface/PlayerInput.h"
#include "framework/interface/PlayerMenus.h"
#include "framework/interface/menus/MenuProfilesList.h"
#include "framework/interface/menus/MenuSavesList.h"
#include "framework/save/Options.h"
#include "framework/save/SaveFileHandler_SystemFile.h"
#include "framework/save/SaveSystem.h"
#include "tests/support/GameTest.h"

using namespace Ovix;

namespace
{

/// A "Save" menu with a saves list of five slots that saves by itself and offers a new save, a "Load" menu with a
/// list of fixed slots, and a "Profiles" menu that lists the profiles other than the active one.
class SaveAndProfileLists : public GameTest
{
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        // Ten saves are allowed, twice the five slots of the "Save" menu, so the limit on saves
        // never hides the new-save slot here.
        PatchManager("SettingsManager", R"({"movementMethod": "None", "maxSaves": 10, "useProfiles": true})");
        // Both saves lists have the title "Slots" and the ID 0, so they can only be told apart by
        // the menu they are in.
        PatchManager("MenuManager", R"({"hasUpgraded": true, "menus": [
            {"type": "Menu", "id": 0, "title": "Save", "appearType": "Manual", "elements": [
                {"type": "MenuSavesList", "ID": 0, "title": "Slots", "maxSlots": 5, "newSaveText": "Empty slot"}]},
            {"type": "Menu", "id": 1, "title": "Load", "appearType": "Manual", "elements": [
                {"type": "MenuSavesList", "ID": 0, "title": "Slots", "saveListType": "Load", "maxSlots": 3,
                 "allowEmptySlots": true, "emptySlotText": "Nothing here"}]},
            {"type": "Menu", "id": 2, "title": "Profiles", "appearType": "Manual", "elements": [
                {"type": "MenuProfilesList", "ID": 0, "title": "Names", "showActive": false}]}]})");
        Start();
        RunFrames(2);
        Warnings();
    }

    static std::shared_ptr<MenuSavesList> Slots(std::string_view menu)
    {
        return std::static_pointer_cast<MenuSavesList>(PlayerMenus::GetElementWithName(menu, "Slots"));
    }

    void SaveInto(int saveID)
    {
        SaveSystem::SaveGame(saveID);
        // Gives the save time to finish before the next one or the menu begins.
        RunFrames(2);
    }

    static std::string SlotPath(int saveID)
    {
        // The directory is dereferenced without a check, so a test may call this only where saving
        // to files has a directory.
        return *SaveFileHandler_SystemFile::GetSaveDirectory() + "/" +
               SaveFileHandler_SystemFile::GetSaveFilename(saveID);
    }
};

TEST_F(SaveAndProfileLists, TheNewSaveSlotWritesANewSaveAndClosesTheMenu)
{
    SaveInto(1);
    SaveInto(2);
    const std::shared_ptr<Menu> menu = PlayerMenus::GetMenuWithName("Save");
    menu->TurnOn(false);
    RunFrames(2);
    const std::shared_ptr<MenuSavesList> list = Slots("Save");
    // Two saves and the new-save slot make three, so the new-save slot is at index 2.
    ASSERT_EQ(list->GetNumSlots(), 3);
    EXPECT_EQ(list->GetLabel(2, 0), "Empty slot");

    EXPECT_TRUE(list->ProcessClick(menu, 2, MouseState::SingleClick));
    // The click only begins the work. The file and the closed menu are looked for after a second
    // of play.
    RunFor(1);
    EXPECT_TRUE(Engine::Files::Read(SlotPath(3)).has_value()) << "a new slot, after the two there were";
    EXPECT_TRUE(menu->IsOff());

    // The list is counted afresh when the menu comes on again: three saves and the new-save slot,
    // which has moved to index 3.
    menu->TurnOn(false);
    RunFrames(2);
    EXPECT_EQ(list->GetNumSlots(), 4);
    EXPECT_EQ(list->GetLabel(3, 0), "Empty slot");
}

TEST_F(SaveAndProfileLists, AFullPageReachesTheNewSaveSlotByScrolling)
{
    for (int id = 1; id <= 5; ++id)
        SaveInto(id);
    const std::shared_ptr<Menu> menu = PlayerMenus::GetMenuWithName("Save");
    menu->TurnOn(false);
    RunFrames(2);
    const std::shared_ptr<MenuSavesList> list = Slots("Save");
    // Five saves and the new-save slot are six entries for five slots, so one entry is out of view
    // and the offset can be at most 1.
    EXPECT_EQ(list->GetNumSlots(), 5);
    ASSERT_TRUE(list->CanBeShifted(Ovix_ShiftInventory::ShiftNext));
    list->Shift(Ovix_ShiftInventory::ShiftNext, 3);
    EXPECT_EQ(list->GetOffset(), 1) << "no further than the new-save slot";
    // Refreshes the last slot after the scroll. Slot 4 at offset 1 is the sixth entry, the
    // new-save slot.
    list->PreDisplay(4, 0, false);
    EXPECT_EQ(list->GetLabel(4, 0), "Empty slot");
}

TEST_F(SaveAndProfileLists, AnEmptyLoadSlotSaysSoAndLoadingItFailsWithTheMenuStillOn)
{
    SaveInto(1);
    const std::shared_ptr<Menu> menu = PlayerMenus::GetMenuWithName("Load");
    menu->TurnOn(false);
    RunFrames(2);
    const std::shared_ptr<MenuSavesList> list = Slots("Load");
    EXPECT_EQ(list->GetNumSlots(), 3);
    // With fixed slots, the index is the save ID. Save 1 fills slot 1, and slot 2 stays empty
    // though it comes after it.
    EXPECT_EQ(list->GetLabel(2, 0), "Nothing here");
    EXPECT_NE(list->GetLabel(1, 0), "Nothing here");

    std::vector<int> failed;
    const Engine::Subscription failing = EventManager::OnFailLoading.Subscribe([&](int id) { failed.push_back(id); });
    list->ProcessClick(menu, 2, MouseState::SingleClick);
    RunFrames(3);
    // The event carries the ID of the empty slot that was clicked.
    EXPECT_EQ(failed, (std::vector<int>{2}));
    EXPECT_TRUE(menu->IsEnabled());
    Warnings();
}

TEST_F(SaveAndProfileLists, AProfileListWithoutTheActiveOneShowsTheOthers)
{
    const Engine::Ref<Options> options = VaraZirizev::GetOptions();
    options->CreateProfile("Ada");
    options->CreateProfile("Bo");
    options->CreateProfile("Cy");
    // Three profiles were created, and the fourth was there from the start.
    ASSERT_EQ(options->GetNumProfiles(), 4);
    PlayerMenus::GetMenuWithName("Profiles")->TurnOn(false);
    RunFrames(2);
    const auto list = std::static_pointer_cast<MenuProfilesList>(PlayerMenus::GetElementWithName("Profiles", "Names"));
    EXPECT_EQ(list->GetNumSlots(), 3);
    // The false leaves the active profile out of the numbering, as the list does, so index 0 means
    // the same profile on both sides.
    EXPECT_EQ(list->GetLabel(0, 0), options->GetProfileName(0, false));
}

} // namespace
