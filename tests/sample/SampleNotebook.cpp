/*
 * Plays the sample from the quay and checks the screen of tasks: what opens it, what closes it,
 * and what its rows and headings say in two languages. The fixture starts the game first and then
 * registers an input module whose buttons the tests hold and let go. From there a test changes the
 * inventory, the objectives or the language directly, lets frames run, and reads the menus and row
 * components back. The waits between a change and a check belong to the tests, since menus and
 * texts take frames to follow.
 */
#include "tests/support/PortingTest.h"

#include "engine/platform/HeadlessPlatform.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/RuntimeInventory.h"
#include "framework/gameplay/RuntimeObjectives.h"
#include "framework/interface/Menu.h"
#include "framework/interface/PlayerMenus.h"
#include "framework/interface/menus/MenuSlotList.h"
#include "framework/interface/menus/UISlot.h"
#include "framework/save/Options.h"
#include "porting/core/input/KSInput.h"
#include "porting/ui/ObjectivesMenuEntry.h"
#include "tests/porting/input/ScriptedModule.h"
#include "tests/sample/SampleContent.h"

#include <gmock/gmock.h>

namespace
{

using testing::ElementsAre;

/// The sailor's notebook on the quay: the screen of his tasks, and the ways to it.
class SampleNotebook : public PortingTest
{
protected:
    void SetUp() override
    {
        StartOnTheQuay(*this);
        // A fatal assertion in the helper ends the helper alone, so SetUp has to look for the
        // failure itself before it goes on with a game that may not have started.
        if (HasFatalFailure())
            return;
        // The fixture keeps its own reference, so that ToggleTasks can still change the module's
        // buttons after it has been registered.
        buttons = std::make_shared<Kestrum::InputSystem::ScriptedModule>();
        Kestrum::InputSystem::KSInput::RegisterInputModule(buttons);
        buttons->SetActive(true);
    }

    static Ovix::GameState State() { return Ovix::VaraZirizev::GetStateHandler()->GetGameState(); }
    static std::shared_ptr<Ovix::Menu> Menu(std::string_view name) { return Ovix::PlayerMenus::GetMenuWithName(name); }

    void ToggleTasks()
    {
        // Held for one frame and then let go, so that the next call counts as a new press. The
        // half second gives the menu time to change before a test asks whether it is on or off.
        buttons->Hold(Kestrum::InputSystem::ButtonAction::ObjectivesMenuToggle, true);
        RunFrame();
        buttons->Hold(Kestrum::InputSystem::ButtonAction::ObjectivesMenuToggle, false);
        RunFor(0.5f);
    }

    /// The rows of the tasks screen as the player reads them, a done one marked "(struck)".
    static std::vector<std::string> Rows()
    {
        std::vector<std::string> rows;
        // Rows come in the order of the children of Tasks, so the expected lists depend on order
        // too. Without a Tasks child the result is empty; the Objectives menu itself must exist
        // before this is called.
        const Engine::Ref<Engine::Transform> tasks = Menu("Objectives")->rectTransform->GetTransform()->Find("Tasks");
        if (!tasks)
            return rows;
        for (int i = 0; i < tasks->ChildCount(); ++i)
        {
            const Engine::Ref<Engine::GameObject> row = tasks->GetChild(i)->GetGameObject();
            const Engine::Ref<Kestrum::ObjectivesMenuEntry> entry = row->GetComponent<Kestrum::ObjectivesMenuEntry>();
            // Inactive children and children without an entry component are left out, so a test
            // sees the rows on show and not the whole list of children.
            if (!row->ActiveSelf() || !entry)
                continue;
            // Three things make a row struck: an image, its object active, and a sprite set on it.
            // An active image with no sprite would draw no stroke and so does not count.
            const bool struck = entry->_strikeImage && entry->_strikeImage->GetGameObject()->ActiveSelf() &&
                                entry->_strikeImage->sprite;
            rows.push_back(entry->_objectiveTextComponent->text + (struck ? " (struck)" : ""));
        }
        return rows;
    }

    std::shared_ptr<Kestrum::InputSystem::ScriptedModule> buttons;
};

TEST_F(SampleNotebook, TheKeyOpensTheTasks_TheDoneOnesStruckThrough_AndNotWithoutTheNotebook)
{
    // Asked before the test does anything, so that it covers the warnings of the start.
    EXPECT_THAT(TakeWarnings(), testing::Not(testing::Contains(testing::HasSubstr("Couldn't find menu"))))
        << "every menu that the game asks for is there";
    ASSERT_EQ(Ovix::VaraZirizev::GetRuntimeInventory()->GetCount(Notebook), 1) << "carried from the start";
    const Engine::Ref<Ovix::RuntimeObjectives> objectives = Ovix::VaraZirizev::GetRuntimeObjectives();
    // Objectives 1 and 2 both begin in state 0, and then 1 moves on to state 1, which the screen
    // shows struck. The done task must keep its place ahead of the open one.
    objectives->SetObjectiveState(1, 0, false);
    objectives->SetObjectiveState(2, 0, false);
    objectives->SetObjectiveState(1, 1, false);

    const std::shared_ptr<Ovix::Menu> tasks = Menu("Objectives");
    ASSERT_TRUE(tasks);
    ToggleTasks();
    ASSERT_TRUE(tasks->IsOn());
    EXPECT_THAT(Rows(), ElementsAre("Find oil for the lamp (struck)", "Ready the spare lamp"))
        << "the achievements are not tasks";
    EXPECT_EQ(State(), Ovix::GameState::Paused) << "the game waits while the sailor reads";

    ToggleTasks();
    EXPECT_TRUE(tasks->IsOff()) << "the key closes it again";

    Ovix::VaraZirizev::GetRuntimeInventory()->Remove(Notebook);
    // Two frames pass before the key is tried again, so that the game can take up the loss of the
    // notebook first.
    RunFrames(2);
    ToggleTasks();
    EXPECT_TRUE(tasks->IsOff()) << "no notebook, no tasks";
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(SampleNotebook, TheNotebookInTheBarAndThePausesTasksOpenTheScreen_AndItsCloseShutsIt)
{
    const std::shared_ptr<Ovix::Menu> tasks = Menu("Objectives");
    // The cast gives null for an element that is missing or of another kind, and the assertion
    // below stops the test before a slot is used.
    const auto bar =
        std::dynamic_pointer_cast<Ovix::MenuSlotList>(Menu("Inventory")->GetElementWithName("InventoryBox"));
    ASSERT_TRUE(bar && bar->uiSlots.at(0)->uiButton);
    const Engine::Ref<Engine::Button> first = bar->uiSlots.at(0)->uiButton;
    // The tap goes to the centre of the slot on the screen rather than to the button's handler, so
    // the way from the touch to the slot is tested too.
    TapScreen(*this, first->GetGameObject()->GetComponent<Engine::RectTransform>()->ScreenRect().Center());
    EXPECT_TRUE(RunUntil([&] { return tasks->IsOn(); }, 2)) << "a tap on the notebook opens it";
    // Clicked by name, so this step checks what the close button does and not where it lies.
    Ovix::PlayerMenus::SimulateClick("Objectives", "CloseButton", 0);
    EXPECT_TRUE(RunUntil([&] { return tasks->IsOff(); }, 2));

    Menu("Pause")->TurnOn(false);
    RunFor(0.4f);
    Ovix::PlayerMenus::SimulateClick("Pause", "ObjectivesButton", 0);
    // Both have to hold at the same moment: the tasks shown and the pause menu gone.
    EXPECT_TRUE(RunUntil([&] { return tasks->IsOn() && Menu("Pause")->IsOff(); }, 2))
        << "the pause menu's Tasks leads there";
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(SampleNotebook, InFrenchTheTaskPopupAndTheTasksScreenReadInFrench)
{
    constexpr int french = 2;
    Ovix::Options::SetLanguage(french);
    RunFrames(2);
    const auto textOf = [](std::string_view menu, std::string_view child) {
        const Engine::Ref<Engine::Transform> found = Menu(menu)->rectTransform->GetTransform()->Find(child);
        const Engine::Ref<Engine::UiText> text =
            found ? found->GetGameObject()->GetComponent<Engine::UiText>() : nullptr;
        return text ? text->text : std::string("<none>");
    };

    const Engine::Ref<Ovix::RuntimeObjectives> objectives = Ovix::VaraZirizev::GetRuntimeObjectives();
    objectives->SetObjectiveState(1, 0, false);
    ASSERT_TRUE(RunUntil([] { return Menu("ObjectivePopup")->IsOn(); }, 2));
    EXPECT_EQ(textOf("ObjectivePopup", "NewTask"), "Nouvelle tâche");
    // This heading is hidden at the moment, as checked below, but textOf does not ask whether a
    // child is active, so its translation can be read all the same.
    EXPECT_EQ(textOf("ObjectivePopup", "TaskDone"), "Tâche accomplie");
    const Engine::Ref<Engine::Transform> plate = Menu("ObjectivePopup")->rectTransform->GetTransform();
    EXPECT_TRUE(plate->Find("NewTask")->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(plate->Find("TaskDone")->GetGameObject()->ActiveSelf()) << "one heading at a time";
    EXPECT_EQ(textOf("ObjectivePopup", "Objective"), "Trouver de l'huile");

    ToggleTasks();
    ASSERT_TRUE(Menu("Objectives")->IsOn());
    // The text is compared as the component stores it, with its bold markup.
    EXPECT_EQ(textOf("Objectives", "Heading"), "<b>Tâches</b>");
    EXPECT_THAT(Rows(), ElementsAre("Trouver de l'huile"));
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

} // namespace
