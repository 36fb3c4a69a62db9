/*
 * Checks how a two-slot option list numbers, scrolls and runs the options of a conversation. SetUp
 * builds four options, one of them tied to an inventory item, and gives each its own action list
 * with a counter, so a test can tell which option ran. One test goes through a real conversation;
 * the other hands the list a conversation directly while the game is not in its options state.
 */
#include "framework/actionlists/DialogueOption.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/ButtonDialog.h"
#include "framework/interface/Conversation.h"
#include "framework/interface/Menu.h"
#include "framework/interface/Ovix_ShiftInventory.h"
#include "framework/interface/PlayerInput.h"
#include "framework/interface/PlayerMenus.h"
#include "framework/interface/menus/MenuDialogList.h"
#include "tests/framework/actionlists/TestActions.h"
#include "tests/support/GameTest.h"

#include <map>

using namespace Ovix;

namespace
{

/// A menu "Options" shown during conversations, with a numbered option list "List" of two slots.
class DialogueLists : public GameTest
{
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        PatchManager("InventoryManager", R"({"items": [{"id": 8, "label": "Key"}]})");
        PatchManager("SettingsManager", R"({"movementMethod": "None"})");
        PatchManager("MenuManager", R"({"hasUpgraded": true, "menus": [{"type": "Menu", "id": 0, "title": "Options",
            "appearType": "DuringConversation", "elements": [{"type": "MenuDialogList", "ID": 0, "title": "List",
            "maxSlots": 2, "showIndexNumbers": true}]}]})");
        Start();
        RunFrames(2);
        Warnings();
        // The conversation has to exist before AddOption, which appends to its options.
        talk = Add<Conversation>("Talk");
        AddOption("Hi", 1);
        // Key is tied to item 8, which the player does not carry, so the options that can show are
        // Hi, Bye and Later.
        AddOption("Key", 2)->linkToInventory = true;
        talk->options.back()->linkedInventoryID = 8;
        AddOption("Bye", 3);
        AddOption("Later", 4);
        list = std::static_pointer_cast<MenuDialogList>(PlayerMenus::GetElementWithName("Options", "List"));
    }

    std::shared_ptr<ButtonDialog> AddOption(const std::string& label, int id)
    {
        // The map and the Count action share one counter, so runs can be read after the action
        // list has finished. Labels must differ: a second option with the same label would replace
        // the counter in the map.
        auto& counter = runs[label];
        counter = std::make_shared<int>(0);
        const Engine::Ref<DialogueOption> actions = Add<DialogueOption>(label + "List");
        actions->actions = {std::make_shared<TestActions::Count>(counter)};
        auto option = std::make_shared<ButtonDialog>(id, label, true, actions, true);
        talk->options.push_back(option);
        return option;
    }

    // An unknown label makes map::at throw, so a misspelt name fails the test instead of reading
    // as zero.
    int Runs(const std::string& label) { return *runs.at(label); }
    std::shared_ptr<Menu> OptionsMenu() { return PlayerMenus::GetMenuWithName("Options"); }

    Engine::Ref<Conversation> talk;
    std::shared_ptr<MenuDialogList> list;
    std::map<std::string, std::shared_ptr<int>> runs;
};

TEST_F(DialogueLists, SlotsNumberTheOptionsThatShowAndATapRunsTheOneInIt)
{
    talk->Interact();
    RunFrames(2);
    ASSERT_TRUE(OptionsMenu()->IsEnabled());
    EXPECT_EQ(list->numOptions, 3) << "the key's option is hidden while the key is not carried";
    EXPECT_EQ(list->GetLabel(0, 0), "1. Hi");
    EXPECT_EQ(list->GetLabel(1, 0), "2. Bye");
    // Three options can show but maxSlots is 2, so the third slot has no text.
    EXPECT_EQ(list->GetLabel(2, 0), "");

    list->Shift(Ovix_ShiftInventory::ShiftNext, 1);
    // Works out the list again after the shift, before the labels are read.
    list->RecalculateSize(OptionsMenu()->menuSource);
    EXPECT_EQ(list->GetLabel(0, 0), "2. Bye") << "the number follows the option, not the slot";
    EXPECT_EQ(list->GetLabel(1, 0), "3. Later");

    // Slot 0 now holds Bye, so the click must add the scroll offset of 1; without it Hi would run.
    EXPECT_TRUE(list->ProcessClick(OptionsMenu(), 0, MouseState::SingleClick));
    RunFor(1);
    EXPECT_EQ(Runs("Bye"), 1);
    EXPECT_EQ(Runs("Key"), 0);
    EXPECT_EQ(Runs("Hi"), 0);
}

TEST_F(DialogueLists, OutsideTheOptionsAClickRunsNothing)
{
    // The test means something only outside the options state, so it stops here if the game is
    // already in it.
    ASSERT_NE(VaraZirizev::GetStateHandler()->GetGameState(), GameState::DialogOptions);
    // Gives the list options to show without starting the conversation, so the refused click is
    // not just a click on an empty list.
    list->SetOverrideConversation(talk);
    list->RecalculateSize(MenuSource::Ovix);
    EXPECT_FALSE(list->ProcessClick(OptionsMenu(), 0, MouseState::SingleClick));
    // Leaves time for an option that started late to reach its counter.
    RunFrames(2);
    EXPECT_EQ(Runs("Hi"), 0);
}

} // namespace
