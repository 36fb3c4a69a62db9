/*
 * Two scenarios play a real game set up from patched manager JSON and check that menus mirror
 * runtime state. Opening a document shows the reader menu, and turning that menu off closes the
 * document again, so control runs both ways. The second scenario drives a label from an objective
 * and a timer from a conversation, then asks whether saving is blocked. The fixture starts the
 * game before each test body, and changes to menus show after a few more frames.
 */
#include "framework/core/EventManager.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/RuntimeDocuments.h"
#include "framework/gameplay/RuntimeObjectives.h"
#include "framework/interface/Conversation.h"
#include "framework/interface/Menu.h"
#include "framework/interface/PlayerInput.h"
#include "framework/interface/PlayerMenus.h"
#include "framework/interface/menus/MenuLabel.h"
#include "framework/interface/menus/MenuTimer.h"
#include "tests/support/GameTest.h"

using namespace Ovix;
using testing::ElementsAre;
using testing::HasSubstr;

namespace
{

/// A reader menu that shows while a document is open, with its title, and a hud with the selected objective's state
/// and a conversation timer.
class DocumentAndConversationMenus : public GameTest
{
protected:
    void SetUp() override
    {
        // The patches go in before Start so that the game starts with these documents, menus and
        // settings. IDs 2 and 3 are the ones the tests pass in later.
        PatchManager("InventoryManager", R"({
            "documents": [{"ID": 2, "title": "Tide table"}],
            "objectives": [{"ID": 3, "title": "Find the key"}]})");
        PatchManager("MenuManager", R"({"hasUpgraded": true, "menus": [
            {"type": "Menu", "id": 0, "title": "Reader", "appearType": "OnViewDocument", "elements": [
                {"type": "MenuLabel", "ID": 0, "title": "Title", "labelType": "DocumentTitle"}]},
            {"type": "Menu", "id": 1, "title": "Hud", "appearType": "Manual", "elements": [
                {"type": "MenuLabel", "ID": 0, "title": "State", "labelType": "SelectedObjective",
                 "selectedObjectiveLabelType": "StateLabel"},
                {"type": "MenuTimer", "ID": 1, "title": "Clock", "autoSetVisibility": true}]}]})");
        PatchManager("SettingsManager", R"({"movementMethod": "None", "allowGameplayDuringConversations": true})");
        Start();
        RunFrames(2);
        // The result is dropped on purpose: warnings from the start must not be in the exact list
        // the save check compares later.
        Warnings();
    }

    // Gives the base type, so callers cast statically to the element type the JSON declares under
    // that name.
    std::shared_ptr<MenuElement> Element(std::string_view menu, std::string_view element)
    {
        return PlayerMenus::GetElementWithName(menu, element);
    }
};

TEST_F(DocumentAndConversationMenus, TheReaderShowsWhileADocumentIsOpenAndTurningItOffClosesIt)
{
    const Engine::Ref<RuntimeDocuments> documents = VaraZirizev::GetRuntimeDocuments();
    const std::shared_ptr<Menu> reader = PlayerMenus::GetMenuWithName("Reader");
    EXPECT_TRUE(reader->IsOff());

    documents->OpenDocument(2);
    RunFrames(2);
    EXPECT_TRUE(reader->IsEnabled());
    EXPECT_EQ(std::static_pointer_cast<MenuLabel>(Element("Reader", "Title"))->newLabel, "Tide table");

    // The document closes within this call, before a frame runs, while the menu's own state is
    // read two frames later.
    reader->TurnOff(false);
    EXPECT_FALSE(documents->ActiveDocument());
    RunFrames(2);
    EXPECT_TRUE(reader->IsOff());
}

TEST_F(DocumentAndConversationMenus, TheHudFollowsTheSelectedObjectiveAndTheConversationsTime)
{
    PlayerMenus::GetMenuWithName("Hud")->TurnOn(false);
    VaraZirizev::GetRuntimeObjectives()->SetObjectiveState(3, 0, true);
    RunFrames(2);
    EXPECT_EQ(std::static_pointer_cast<MenuLabel>(Element("Hud", "State"))->newLabel, "Started");

    const Engine::Ref<Conversation> talk = Add<Conversation>("Talk");
    talk->options.push_back(std::make_shared<ButtonDialog>(1, "Hi", true));
    talk->isTimed = true;
    talk->timer = 4;
    talk->Interact();
    // One of four seconds is gone, leaving 3 / 4 = 0.75. The tolerance of 0.02 is 0.08 s of that
    // timer, room for a few frames.
    RunFor(1);
    const auto clock = std::static_pointer_cast<MenuTimer>(Element("Hud", "Clock"));
    EXPECT_NEAR(clock->GetProgress(), 0.75f, 0.02f);

    EXPECT_TRUE(PlayerMenus::IsSavingLocked(nullptr, true));
    EXPECT_THAT(Warnings(), ElementsAre("Cannot save at this time - a timed Conversation is active."));
    // The conversation stays open; only its time limit goes. With allowGameplayDuringConversations
    // set, that alone lifts the lock.
    talk->isTimed = false;
    EXPECT_FALSE(PlayerMenus::IsSavingLocked(nullptr, true)) << "gameplay goes on during conversations here";
}

} // namespace
