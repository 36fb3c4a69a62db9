/*
 * Presses pad actions through a scripted input module and checks what they do to the game screens,
 * the simulated cursor, the close-up zones and the hotspot flash. The fixture writes the managers
 * and a small harbour scene, and SetUp() starts the game and then registers the module. Each
 * Press() plays a whole press and release over two frames, after which the tests look at the
 * menus, at the hotspot under the cursor or at the zone's state. A second fixture adds an
 * inventory bar that shows by itself.
 */
#include "tests/support/PortingTest.h"

#include "engine/platform/HeadlessPlatform.h"
#include "engine/render/Camera.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/Highlight.h"
#include "framework/gameplay/Hotspot.h"
#include "framework/gameplay/RuntimeInventory.h"
#include "framework/interface/Menu.h"
#include "framework/interface/PlayerInput.h"
#include "framework/interface/PlayerMenus.h"
#include "porting/core/input/KSInput.h"
#include "porting/ui/pad/HotspotNavigation.h"
#include "porting/ui/pad/PlayerInputInteraction.h"
#include "porting/ui/zoom/ZoomZoneManager.h"
#include "tests/porting/input/ScriptedModule.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace Kestrum
{
namespace
{

/// Hotspots at x -4, -1 and 2, one on the view's right edge, and a close-up holding a fourth.
constexpr std::string_view harbour = R"(
    {"name": "Crate", "position": [-1, 0, 0], "components": [{"type": "BoxCollider2D"}, {"type": "Highlight"},
        {"type": "Hotspot", "highlight": "Crate"}]},
    {"name": "Boat", "position": [2, 1, 0], "components": [{"type": "BoxCollider2D"}, {"type": "Highlight"},
        {"type": "Hotspot", "highlight": "Boat"}]},
    {"name": "Net", "position": [-4, -1, 0], "components": [{"type": "BoxCollider2D"}, {"type": "Hotspot"}]},
    {"name": "Edge", "position": [0, 5, 0], "components": [{"type": "BoxCollider2D"}, {"type": "Highlight"},
        {"type": "Hotspot", "highlight": "Edge"}]},
    {"name": "Drawer", "position": [3, -2, 0], "components": [{"type": "ZoomZone"}], "children": [
        {"name": "Ring", "position": [0.2, 0, 0], "components": [{"type": "BoxCollider2D"}, {"type": "Hotspot"}]}]})";

using InputSystem::ButtonAction;
// Short names for the presses in the tests below. Map and Notebook each depend on an inventory
// item being carried.
constexpr ButtonAction Map = ButtonAction::GameMapMenuToggle;
constexpr ButtonAction Pause = ButtonAction::PauseMenuToggle;
constexpr ButtonAction Back = ButtonAction::MenuBack;
constexpr ButtonAction Notebook = ButtonAction::ObjectivesMenuToggle;
constexpr ButtonAction Next = ButtonAction::NextHotspot;
constexpr ButtonAction Previous = ButtonAction::PreviousHotspot;

/// Actions pressed as a pad's would be, the registry's game screens as plain menus, and the map item.
class PadShortcuts : public PortingTest
{
protected:
    PadShortcuts()
    {
        PatchManager("SettingsManager", R"({"movementMethod": "None"})");
        // Items 3 and 4 are the ones the tests add to open the map and to refer to the notebook.
        PatchManager("InventoryManager", R"({"items": [{"label": "Map", "id": 3}, {"label": "Notebook", "id": 4}]})");
        UseMenus();
        WriteGameScene("Main", harbour);
    }

    /// The game screens, and any further menus given as JSON objects.
    void UseMenus(std::string_view more = {})
    {
        // The optional menus are spliced in behind the fourth one. The separating comma is written
        // only when there are some, as a trailing comma would make the JSON invalid.
        PatchManager("MenuManager", fmt::format(R"({{"hasUpgraded": true, "menus": [
            {{"type": "Menu", "id": 0, "title": "Pause", "pauseWhenEnabled": true, "fadeSpeed": 0.1,
             "elements": [{{"type": "MenuButton", "ID": 1, "title": "ResumeButton", "buttonClickType": "TurnOffMenu"}}]}},
            {{"type": "Menu", "id": 1, "title": "GameMap", "fadeSpeed": 0.1}},
            {{"type": "Menu", "id": 2, "title": "Objectives", "fadeSpeed": 0.1}},
            {{"type": "Menu", "id": 3, "title": "Options", "pauseWhenEnabled": true}}{}{}]}})",
                                                more.empty() ? "" : ", ", more));
    }

    void SetUp() override
    {
        Start();
        // The module is registered after Start(), and two frames pass before the first press.
        InputSystem::KSInput::RegisterInputModule(buttons);
        buttons->SetActive(true);
        RunFrames(2);
        // Forgets the position reached in the cycle, so that the first Next goes to the leftmost
        // hotspot and the first Previous to the rightmost.
        HotspotNavigation::Reset();
    }

    /// Together, as one pad button that drives several actions.
    void Press(std::initializer_list<ButtonAction> actions)
    {
        for (const ButtonAction action : actions)
            buttons->Hold(action, true);
        // The press needs a frame of its own to be seen before the release. The frame after the
        // release ends it, so pressing the same action again counts as a new press.
        RunFrame();
        for (const ButtonAction action : actions)
            buttons->Hold(action, false);
        RunFrame();
    }
    void Press(ButtonAction action) { Press({action}); }

    std::shared_ptr<InputSystem::ScriptedModule> buttons = std::make_shared<InputSystem::ScriptedModule>();

    static std::shared_ptr<Ovix::Menu> Menu(std::string_view name) { return Ovix::PlayerMenus::GetMenuWithName(name); }
    // True also while a menu fades in or out, as it only asks whether the menu is fully off. That
    // is why the tests wait with RunUntil() after closing one.
    static bool Shown(std::string_view name) { return !Menu(name)->IsOff(); }
    /// The hotspot under the simulated cursor.
    static std::string CursorOn()
    {
        // Projects each named object to the screen and compares it with the cursor, allowing less
        // than one unit of distance for rounding. The result is empty when the cursor is on none
        // of them.
        const Vector2 cursor = Ovix::VaraZirizev::GetPlayerInput()->GetMousePosition();
        const Ref<Engine::Camera> camera = Engine::Camera::Main();
        for (const char* name : {"Crate", "Boat", "Net", "Edge", "Ring"})
        {
            const Ref<GameObject> object = GameObject::Find(name);
            const Vector3 screen = camera->WorldToScreenPoint(object->GetTransform()->Position());
            if (Math::Distance(Vector2(screen.x, screen.y), cursor) < 1)
                return name;
        }
        return "";
    }
};

TEST_F(PadShortcuts, TheMapOpensOnlyWithItsItem_PauseWaitsWhileItIsShown_AndBackClosesIt)
{
    Press(Map);
    EXPECT_FALSE(Shown("GameMap")) << "the map item is not carried";

    Ovix::VaraZirizev::GetRuntimeInventory()->Add(3);
    Press(Map);
    EXPECT_TRUE(Shown("GameMap"));
    Press(Pause);
    EXPECT_FALSE(Shown("Pause")) << "the map holds the pause back";
    // The fades are set to 0.1, so this lets the map finish opening before Back is pressed.
    RunFor(0.3f);

    Press(Back);
    ASSERT_TRUE(RunUntil([] { return Menu("GameMap")->IsOff(); }, 2));
    Press(Pause);
    EXPECT_TRUE(Shown("Pause"));
    RunFor(0.3f);
    // With the pause menu open, the same action closes it.
    Press(Pause);
    EXPECT_TRUE(RunUntil([] { return Menu("Pause")->IsOff(); }, 2)) << "the toggle resumes";
}

TEST_F(PadShortcuts, BackClosesTheObjectivesBeforeTheMapAndTheNotebookShortcutNeedsItsItem)
{
    // Neither item is carried yet, so the shortcut does nothing.
    Press(Notebook);
    EXPECT_FALSE(Shown("Objectives"));
    Ovix::VaraZirizev::GetRuntimeInventory()->Add(3);
    Ovix::VaraZirizev::GetRuntimeInventory()->Add(4);
    Press(Map);
    // The objectives are turned on directly, on top of the open map, so that a single Back has two
    // screens to choose from.
    Menu("Objectives")->TurnOn(false);
    RunFor(0.3f);
    Press(Back);
    EXPECT_TRUE(RunUntil([] { return Menu("Objectives")->IsOff(); }, 2));
    EXPECT_TRUE(Shown("GameMap")) << "one screen a press";
    Press(Back);
    EXPECT_TRUE(RunUntil([] { return Menu("GameMap")->IsOff(); }, 2));
}

TEST_F(PadShortcuts, NextAndPreviousStepThroughTheVisibleHotspotsLeftToRightAndWrap)
{
    std::vector<std::string> visited;
    for (int i = 0; i < 4; ++i)
    {
        Press(Next);
        visited.push_back(CursorOn());
    }
    // By x the order is Net at -4, Crate at -1 and Boat at 2, and the fourth press wraps round to
    // Net. Edge, at x 0, would come between Crate and Boat if it counted as visible.
    EXPECT_THAT(visited, testing::ElementsAre("Net", "Crate", "Boat", "Net"))
        << "the edge and the close-up are skipped";

    HotspotNavigation::Reset();
    Press(Previous);
    EXPECT_EQ(CursorOn(), "Boat") << "the first step back lands on the rightmost";

    // While a close-up is open, only its own hotspots are visited.
    ZoomZoneManager::ZoomZoneOpen(Find<ZoomZone>("Drawer"), {}, true);
    RunFrame();
    Press(Next);
    EXPECT_EQ(CursorOn(), "Ring");
    // With a single hotspot the next one is that hotspot again, so the cursor stays where it is.
    Press(Next);
    EXPECT_EQ(CursorOn(), "Ring") << "alone, it keeps the cursor";
}

/// An inventory bar that shows by itself during play, as the sample's does.
class PadShortcutsBesideAnInventoryBar : public PadShortcuts
{
protected:
    PadShortcutsBesideAnInventoryBar()
    {
        // The base constructor has already written the menus without the bar. This writes them
        // again with it, still in time because Start() runs later, in SetUp().
        UseMenus(R"({"type": "Menu", "id": 4, "title": "Inventory", "appearType": "DuringGameplay"})");
    }
};

TEST_F(PadShortcutsBesideAnInventoryBar, HotspotCyclingMovesOnWhileTheBarShowsAndClosesItOnceThePadHasTakenItOver)
{
    // Nothing has been pressed: the bar is on because its appearType shows it during play.
    ASSERT_TRUE(Menu("Inventory")->IsOn());
    std::vector<std::string> visited;
    for (int i = 0; i < 3; ++i)
    {
        Press(Next);
        visited.push_back(CursorOn());
    }
    EXPECT_THAT(visited, testing::ElementsAre("Net", "Crate", "Boat")) << "the bar showing holds no press back";
    EXPECT_TRUE(Menu("Inventory")->IsOn()) << "and stays";

    // Taken over by the pad's toggle, the bar is closed by the next press, which puts the cursor back where it was.
    GetSettings()->inputMethod = Ovix::InputMethod::KeyboardOrController;
    Ovix::VaraZirizev::GetRuntimeInventory()->Add(3);
    Press(ButtonAction::InventoryToggle);
    RunFrames(3);
    ASSERT_TRUE(Menu("Inventory")->IsOn());
    // This press is spent on closing the bar. The cursor returns to Boat, where the third Next had
    // left it, and the cycle does not advance.
    Press(Next);
    EXPECT_TRUE(Menu("Inventory")->IsOff());
    EXPECT_EQ(CursorOn(), "Boat");
    // The cycle goes on from Boat, the rightmost, and so wraps to Net.
    Press(Next);
    EXPECT_EQ(CursorOn(), "Net");
}

TEST_F(PadShortcuts, TheZoomCloseButtonClosesTheOpenZoneUnlessAScreenIsShown)
{
    Ovix::VaraZirizev::GetRuntimeInventory()->Add(3);
    ZoomZoneManager::ZoomZoneOpen(Find<ZoomZone>("Drawer"), {}, true);
    Press(Map);
    RunFor(0.3f);
    ASSERT_TRUE(Shown("GameMap"));
    // The map is closed again and the pause menu opened directly, so the next press meets an open
    // zone beneath a shown screen.
    Menu("GameMap")->TurnOff(false);
    RunFrame();
    Menu("Pause")->TurnOn(false);
    RunFrame();
    // Both actions arrive in the same frame, as from one pad button. Back is used up by the pause
    // menu, and the zone must not close as well.
    Press({Back, ButtonAction::ZoomZoneClose});
    EXPECT_EQ(ZoomZoneManager::GetState(), ZoomZoneState::Opened) << "back resumes from pause first";
    RunUntil([] { return Menu("Pause")->IsOff(); }, 2);
    // The pause menu is off by now, so the same pair of actions reaches the zone, which begins to
    // close.
    Press({Back, ButtonAction::ZoomZoneClose});
    EXPECT_EQ(ZoomZoneManager::GetState(), ZoomZoneState::Closing);
}

TEST_F(PadShortcuts, TheFlashLightsTheHotspotsInViewAndAZoneThatStartsToOpenPutsItOut)
{
    // Reads the flashed hotspots afresh at each call, so the same check serves before and after
    // the zone opens.
    const auto names = [] {
        std::vector<std::string> flashed;
        for (const Ref<Ovix::Hotspot>& hotspot : PlayerInputInteraction::FlashedHotspots())
            flashed.push_back(hotspot->Name());
        return flashed;
    };
    Press(ButtonAction::FlashHotSpots);
    // Net is in view but has no Highlight to light up, and Ring belongs to the closed close-up.
    EXPECT_THAT(names(), testing::UnorderedElementsAre("Crate", "Boat")) << "the edge lies on the view's rim";
    EXPECT_EQ(Find<Ovix::Highlight>("Crate")->State(), Ovix::HighlightState::Flash);
    EXPECT_FLOAT_EQ(Find<Ovix::Highlight>("Crate")->flashHoldTime, 2.5f);

    ZoomZoneManager::ZoomZoneOpen(Find<ZoomZone>("Drawer"), {}, false);
    // No frame is run in between: the flash is put out within the call that starts the opening,
    // not on a later update.
    EXPECT_THAT(names(), testing::IsEmpty());
    EXPECT_NE(Find<Ovix::Highlight>("Crate")->State(), Ovix::HighlightState::Flash);
    Press(ButtonAction::FlashHotSpots);
    EXPECT_THAT(names(), testing::IsEmpty()) << "no flash while a zone is open";
}

} // namespace
} // namespace Kestrum
