/*
 * Runs two journeys that begin in the Lighthouse scene: opening and closing a drawer's close-up by
 * taps, and travelling by the map menu. The fixture brings the game to Normal play there, and its
 * touch helpers turn a named object or a world point into a screen tap. Each test takes a baseline
 * first, such as the camera's size or a map that stays shut, then acts and waits on the game's own
 * state before it compares.
 */
#include "tests/support/PortingTest.h"

#include "engine/platform/HeadlessPlatform.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/RectTransform.h"
#include "framework/characters/Player.h"
#include "framework/core/GVar.h"
#include "framework/core/GlobalVariables.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/PlayerInteraction.h"
#include "framework/gameplay/RuntimeInventory.h"
#include "framework/interface/Menu.h"
#include "framework/interface/PlayerMenus.h"
#include "framework/save/SceneChanger.h"
#include "porting/core/input/KSInput.h"
#include "porting/ui/zoom/ZoomZoneManager.h"
#include "tests/porting/input/ScriptedModule.h"
#include "tests/sample/SampleContent.h"

#include <gmock/gmock.h>

namespace
{

using Kestrum::ZoomZoneManager;
using Kestrum::ZoomZoneState;

/// The sample as the game runs it, from the quay, then in the keeper's room.
class SampleZoomAndMap : public PortingTest
{
protected:
    void SetUp() override
    {
        CopySampleFromTheHarbour(*this);
        Start();
        ASSERT_TRUE(RunUntil([] { return State() == Ovix::GameState::Normal; })) << "the dusk cutscene ends";
        Ovix::VaraZirizev::GetSceneChanger()->ChangeScene(Engine::Scenes::IndexInBuild("Lighthouse"), true);
        ASSERT_TRUE(RunUntil([] { return Engine::Scenes::Active()->Name() == "Lighthouse"; }));
        ASSERT_TRUE(RunUntil([] { return State() == Ovix::GameState::Normal; }));
        RunFor(0.5f);
    }

    static Ovix::GameState State() { return Ovix::VaraZirizev::GetStateHandler()->GetGameState(); }
    static Engine::Ref<Engine::Camera> Camera() { return Engine::Camera::Main(); }

    void Touch(Engine::Vector2 screen) { TapScreen(*this, screen); }
    // The point goes through the main camera as it stands at the call, so the same object is
    // tapped elsewhere on the screen once the view has leaned in.
    void TapWorld(Engine::Vector3 world) { Touch(Engine::Vector2(Camera()->WorldToScreenPoint(world))); }
    void TapObject(std::string_view name) { TapWorld(Find(name)->GetTransform()->Position()); }
};

TEST_F(SampleZoomAndMap, TheDrawerOpensOnATap_ItsCoinIsTaken_AndATapBesideItClosesItWithTheViewBackExactly)
{
    // Position and size are kept for an exact comparison after closing, so a view that comes back
    // only nearly right fails.
    const Engine::Vector3 view = Camera()->GetTransform()->Position();
    const float size = Camera()->orthographicSize;
    // Compared as a difference: with 2 carried at the start, the tap on the coin must make it 3.
    const int coins = Ovix::VaraZirizev::GetRuntimeInventory()->GetCount(6);

    TapObject("TableDrawer/Drawer");
    ASSERT_TRUE(RunUntil([] { return ZoomZoneManager::GetState() == ZoomZoneState::Opened; }, 3));
    EXPECT_LT(Camera()->orthographicSize, size) << "the view leans in";

    TapObject("DrawerCoin");
    EXPECT_TRUE(RunUntil([&] { return Ovix::VaraZirizev::GetRuntimeInventory()->GetCount(6) == coins + 1; }, 3));
    EXPECT_EQ(ZoomZoneManager::GetState(), ZoomZoneState::Opened) << "the coin lies in front of the cover";
    ASSERT_TRUE(RunUntil([] { return State() == Ovix::GameState::Normal; }, 10)) << "the sailor has spoken";

    // Low on the left, over the floor, clear of the close-up and of the inventory bar: the tap is the cover's.
    const Engine::Vector3 standing = Ovix::VaraZirizev::GetPlayer()->GetTransform()->Position();
    Touch({Camera()->PixelWidth() * 0.1f, Camera()->PixelHeight() * 0.3f});
    ASSERT_TRUE(RunUntil([] { return ZoomZoneManager::GetState() == ZoomZoneState::Idle; }, 3));
    RunFrames(2);
    EXPECT_EQ(Camera()->GetTransform()->Position(), view);
    EXPECT_EQ(Camera()->orthographicSize, size);
    // A walk set off by the tap would need time to show, so the position is read only after this
    // run.
    RunFor(1);
    EXPECT_THAT(Ovix::VaraZirizev::GetPlayer()->GetTransform()->Position(), IsNear(standing, 0.01f))
        << "closing the close-up walked the sailor nowhere";
    EXPECT_FALSE(Ovix::VaraZirizev::GetPlayerInteraction()->GetActiveHotspot()) << "the drawer is let go";
    EXPECT_TRUE(Ovix::PlayerMenus::GetMenuWithName("Hotspot")->IsOff()) << "and its label goes";
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(SampleZoomAndMap, WithTheChartTheMapOpensAndItsHarbourPinTakesTheSailorThere)
{
    auto buttons = std::make_shared<Kestrum::InputSystem::ScriptedModule>();
    Kestrum::InputSystem::KSInput::RegisterInputModule(buttons);
    buttons->SetActive(true);
    // Held for one frame and released for one, so each call is a fresh press and not one long
    // hold.
    const auto toggleMap = [&] {
        buttons->Hold(Kestrum::InputSystem::ButtonAction::GameMapMenuToggle, true);
        RunFrame();
        buttons->Hold(Kestrum::InputSystem::ButtonAction::GameMapMenuToggle, false);
        RunFrame();
    };
    const std::shared_ptr<Ovix::Menu> map = Ovix::PlayerMenus::GetMenuWithName("GameMap");
    ASSERT_TRUE(map);
    // This try must leave the map off: had it opened, the toggle after the chart is added would be
    // closing it.
    toggleMap();
    EXPECT_TRUE(map->IsOff()) << "no chart yet";

    Ovix::VaraZirizev::GetRuntimeInventory()->Add(Chart);
    // Checked on its own, so a pin that fails to show below is not mistaken for an unset variable.
    ASSERT_TRUE(Ovix::GlobalVariables::GetVariable("Map_Pin_Harbour")->BooleanValue());
    toggleMap();
    ASSERT_TRUE(RunUntil([&] { return map->IsOn(); }, 2));
    RunFor(0.5f);
    EXPECT_TRUE(Find("HarbourSite/Pin")->ActiveSelf());

    // ScreenRect is already in screen terms, so its centre goes to Touch without the camera's
    // projection.
    Touch(Find("HarbourSite")->GetComponent<Engine::RectTransform>()->ScreenRect().Center());
    EXPECT_TRUE(RunUntil([] { return Engine::Scenes::Active()->Name() == "Harbour"; }, 5));
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

} // namespace
