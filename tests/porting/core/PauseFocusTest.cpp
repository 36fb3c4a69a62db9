/*
 * Checks that the game pauses itself when its window loses the focus, and when it must not. Focus
 * events are injected into the headless device, a few frames run, and the tests then read the
 * Pause menu and the game state. The setting that controls the behaviour is patched before Start.
 */
#include "tests/support/PortingTest.h"

#include "engine/platform/HeadlessPlatform.h"
#include "engine/scene/Scenes.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/Menu.h"
#include "framework/interface/PlayerMenus.h"
#include "framework/save/SceneChanger.h"

#include <gmock/gmock.h>

namespace Kestrum
{
namespace
{

class PauseFocusTest : public PortingTest
{
protected:
    // Only Pause and Options carry pauseWhenEnabled; the other menus can be open without pausing
    // the game through that flag. MainMenu is written as a further scene for the case on the
    // title.
    PauseFocusTest()
    {
        PatchManager("SettingsManager", R"({"movementMethod": "None"})");
        PatchManager("MenuManager", R"({"menus": [
            {"type": "Menu", "title": "Pause", "id": 1, "pauseWhenEnabled": true},
            {"type": "Menu", "title": "Options", "id": 2, "pauseWhenEnabled": true},
            {"type": "Menu", "title": "QuitFromPause", "id": 3},
            {"type": "Menu", "title": "Achievements", "id": 4},
            {"type": "Menu", "title": "MessageBox", "id": 5},
            {"type": "Menu", "title": "WaitBox", "id": 6}]})");
        WriteGameScene("MainMenu");
    }

    // Builds the JSON by hand: for true it patches {"_pause": {"_pauseGameOnFocusLossBuild":
    // true}}.
    void PauseOnFocusLoss(bool on)
    {
        PatchSettings(std::string(R"({"_pause": {"_pauseGameOnFocusLossBuild": )") + (on ? "true" : "false") + "}}");
    }

    void Focus(bool gained)
    {
        Device().Inject(
            {.kind = gained ? Engine::DeviceEvent::Kind::FocusGained : Engine::DeviceEvent::Kind::FocusLost});
        // An injected event takes effect only as frames run, so the checks that follow a call of
        // Focus see its outcome.
        RunFrames(2);
    }

    // Within the fixture this function hides the type of the same name, which is why the type is
    // written Ovix::Menu.
    static std::shared_ptr<Ovix::Menu> Menu(std::string_view name) { return Ovix::PlayerMenus::GetMenuWithName(name); }
    static Ovix::GameState State() { return Ovix::VaraZirizev::GetStateHandler()->GetGameState(); }
};

TEST_F(PauseFocusTest, LosingFocusInAGameScenePausesTheGame)
{
    PauseOnFocusLoss(true);
    Start();
    RunFrames(2);
    // Confirms the starting state, so that the Paused seen later can only come from the loss of
    // focus.
    ASSERT_EQ(State(), Ovix::GameState::Normal);
    Focus(false);
    EXPECT_TRUE(Menu("Pause")->IsOn());
    EXPECT_FALSE(Menu("Pause")->IsFading()) << "at once, without a fade";
    EXPECT_EQ(State(), Ovix::GameState::Paused);

    // Regaining the focus must not undo the pause: both the menu and the state stay as they were.
    Focus(true);
    EXPECT_TRUE(Menu("Pause")->IsOn()) << "it waits for the player";
    EXPECT_EQ(State(), Ovix::GameState::Paused);
}

TEST_F(PauseFocusTest, NothingOpensOnTheTitleWhileAnotherScreenIsUpOrWhenSwitchedOff)
{
    struct Case
    {
        std::string what;
        bool on;
        std::string scene;
        std::string openMenu;
    };
    // Each case keeps the Pause menu shut for a single reason: the setting, the scene or another
    // open menu.
    const std::vector<Case> cases = {
        {"switched off", false, "Main", ""},
        {"on the title", true, "MainMenu", ""},
        {"over the options", true, "Main", "Options"},
        {"over a message box", true, "Main", "MessageBox"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        PauseOnFocusLoss(c.on);
        Start();
        if (c.scene != "Main")
        {
            Ovix::VaraZirizev::GetSceneChanger()->ChangeScene(Engine::Scenes::IndexInBuild(c.scene), false);
            // The scene change completes over several frames, so the test runs until the active
            // scene has the wanted name.
            ASSERT_TRUE(RunUntil([&] { return Engine::Scenes::Active()->Name() == c.scene; }));
        }
        if (!c.openMenu.empty())
            Menu(c.openMenu)->TurnOn(false);
        // Lets the scene and the opened menu settle before the focus goes.
        RunFrames(2);
        Focus(false);
        EXPECT_TRUE(Menu("Pause")->IsOff());
        // Ends the run so that the next case starts with its own setting, in the first scene and
        // without an open menu.
        Stop();
    }
}

} // namespace
} // namespace Kestrum
