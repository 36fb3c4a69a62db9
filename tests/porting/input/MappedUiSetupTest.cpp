/*
 * Checks how the input module replaces the engine's standard UI module with the mapped one once
 * its search is over. Each test writes a scene, runs it past that search and then examines the
 * components left in it and the log. One scene offers everything there is to take over; the other
 * has only an input manager, so each fallback is used. In both, the object that carries the mapped
 * module must end up among the kept-alive objects.
 */
#include "tests/support/PortingTest.h"

#include "engine/input/PlayerMouse.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/MappedInputModule.h"

#include <gmock/gmock.h>

#include <typeinfo>

namespace
{

using testing::Contains;
using testing::EndsWith;

// A mapping with a single action is enough, as these tests look at the setup and press nothing.
constexpr std::string_view controls = R"({"type": "InputMappingData", "actions": [{"id": 0, "name": "UISubmit"}]})";

/// The UI input of a touch game once the input mapping is ready: the input module hands the menus over to the
/// mapping's own UI module.
class MappedUiSetup : public PortingTest
{
protected:
    MappedUiSetup() { WriteContent("input/Controls.json", controls); }

    /// Starts the game and waits out the input module's search for the engine's UI module.
    void StartAndSettle()
    {
        Start();
        // The search runs for ten frames, so twelve take the game past its end.
        RunFrames(12);
    }

    // Looks only at the root objects of the keep-alive scene; a child of that name would not
    // count.
    static bool Kept(std::string_view name)
    {
        for (const Engine::Ref<Engine::Transform>& root : Engine::Scenes::KeepAlive()->Roots())
            if (root->GetGameObject()->Name() == name)
                return true;
        return false;
    }

    /// The engine's own UI modules still in the scenes, not the kinds built on it.
    static int StandardModules()
    {
        int count = 0;
        for (const auto& module : Engine::FindObjectsOfType<Engine::StandaloneInputModule>())
            if (module && typeid(*module.Get()) == typeid(Engine::StandaloneInputModule))
                ++count;
        return count;
    }
};

TEST_F(MappedUiSetup, TheEnginesUiModuleGivesWayToTheMappedOne_OnItsEventSystemWithTheDesignersSettings)
{
    // The event system's values, 20 and false, differ from the 5 and true expected afterwards, so
    // the test shows that they are overwritten. The MapperSettings values, 0.3 and 4, must instead
    // arrive unchanged on the mapped module.
    WriteGameScene("Main", R"({"name": "Input", "components": [
            {"type": "InputManager", "data": "input/Controls.json"},
            {"type": "MapperSettings", "_moveOneElementPerAxisPress": true, "_repeatDelay": 0.3,
             "_inputActionsPerSecond": 4},
            {"type": "PlayerMouse"}]},
        {"name": "UI", "components": [{"type": "EventSystem", "pixelDragThreshold": 20, "sendNavigationEvents": false},
            {"type": "StandaloneInputModule"}]})");
    StartAndSettle();
    TakeWarnings();

    EXPECT_THAT(TakeInfos(), Contains(EndsWith("[InputModule_Mapper] StandaloneInputModule found: UI, enabled: True")));
    // The standard module must be gone and not just disabled, or two modules would share one event
    // system.
    EXPECT_EQ(StandardModules(), 0);
    const auto ui = Find<Engine::MappedInputModule>("UI");
    ASSERT_TRUE(ui) << "the mapped module sits beside the event system it took over";
    const auto eventSystem = Find<Engine::EventSystem>("UI");
    EXPECT_FALSE(eventSystem->firstSelectedGameObject);
    EXPECT_TRUE(eventSystem->sendNavigationEvents);
    EXPECT_EQ(eventSystem->pixelDragThreshold, 5);
    EXPECT_TRUE(Kept("UI"));

    EXPECT_TRUE(ui->moveOneElementPerAxisPress);
    EXPECT_FLOAT_EQ(ui->repeatDelay, 0.3f);
    EXPECT_FLOAT_EQ(ui->inputActionsPerSecond, 4);
    // The new module sits on the UI object but must refer to the manager and the mouse on the
    // Input object.
    EXPECT_EQ(ui->inputManager, Find<Engine::InputManager>("Input"));
    ASSERT_EQ(ui->playerMice.size(), 1u);
    EXPECT_EQ(ui->playerMice[0], Find<Engine::PlayerMouse>("Input"));
    EXPECT_TRUE(ui->useSystemPlayer);
    EXPECT_TRUE(ui->setActionsById);
    EXPECT_TRUE(ui->mouseInputAllowed);
    EXPECT_FALSE(ui->allowMouseInputIfTouchSupported);
    EXPECT_TRUE(ui->touchInputAllowed);
    EXPECT_TRUE(ui->deselectWhenClickingBackground);
    EXPECT_EQ(ui->playerIds, std::vector<int>{0});
}

TEST_F(MappedUiSetup, WithNothingToTakeOverTheInputManagersObjectGetsANewEventSystem_AndEachFallbackIsWarnedOf)
{
    // No event system, UI module, mouse or mapper settings: each of the four is missed with a
    // warning of its own.
    WriteGameScene("Main", R"({"name": "Input", "components": [
            {"type": "InputManager", "data": "input/Controls.json"}]})");
    StartAndSettle();

    // Taken once and kept, since the loop searches the same list four times.
    const std::vector<std::string> warnings = TakeWarnings();
    for (const std::string_view warning :
         {"StandaloneInputModule not found", "EventSystem not found", "PlayerMouse not found",
          "MapperSettings not found on the input manager's template; default "
          "settings are used"})
        EXPECT_THAT(warnings, Contains(EndsWith("[InputModule_Mapper] " + std::string(warning))));
    EXPECT_THAT(TakeInfos(), Contains(EndsWith("[InputModule_Mapper] New EventSystem created")));
    // With no UI object in the scene, the event system and the module both go on the input
    // manager's object.
    EXPECT_TRUE(Find<Engine::EventSystem>("Input"));
    const auto ui = Find<Engine::MappedInputModule>("Input");
    ASSERT_TRUE(ui);
    EXPECT_TRUE(ui->playerMice.empty());
    EXPECT_TRUE(Kept("Input"));
}

} // namespace
