/*
 * Runs the sample from its splash and follows it into the main menu and on to the harbour, left
 * alone, hurried by taps and cut short by a direct change of scene. The fixture records the name
 * of each scene as it is loaded, beginning with the splash. While the splash runs, the cursor, the
 * menus and saving are held off, and the tests check that they come back once the main menu is
 * there. Taps go through the device as touches, with points of the world turned into points of the
 * screen first.
 */
#include "tests/support/PortingTest.h"

#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/Menu.h"
#include "framework/interface/PlayerMenus.h"
#include "framework/interface/menus/MenuButton.h"
#include "framework/save/SceneChanger.h"

#include "engine/platform/HeadlessPlatform.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

#include <gmock/gmock.h>

namespace
{

/// The sample as it ships, with the porting layer: it opens on the splash, which leads to the main menu, which sets
/// sail for the harbour.
class SampleSplash : public PortingTest
{
protected:
    void SetUp() override
    {
        CopyContent("sample");
        // Subscribed before the start, because the splash is loaded during it and has to be the
        // first name in the list.
        loaded = Engine::Scenes::OnSceneLoaded.Subscribe(
            [this](Engine::Ref<Engine::Scene> scene, Engine::LoadSceneMode) { loads.push_back(scene->Name()); });
        Start();
    }

    static std::string Active() { return Engine::Scenes::Active()->Name(); }

    static bool FrameworkOff()
    {
        const auto state = Ovix::VaraZirizev::GetStateHandler();
        // True when all three are off together. A false result therefore says that at least one is
        // back, which is why a test below checks them one by one.
        return state->cursorIsOff && state->menuIsOff && Ovix::VaraZirizev::GetPlayerMenus()->lockSave;
    }

    /// A finger pressed and lifted at a world point, as the main camera shows it.
    void TapAt(Engine::Vector2 world)
    {
        // Worked out with the camera of the scene active at that moment, so the same world point
        // can be tapped in different scenes.
        TapScreen(Engine::Vector2(Engine::Camera::Main()->WorldToScreenPoint(Engine::Vector3(world, 0))));
    }
    /// A finger pressed and lifted at a point of the screen.
    void TapScreen(Engine::Vector2 screen)
    {
        // A frame runs after each phase, so the game sees the finger down before it sees it
        // lifted.
        for (const Engine::TouchPhase phase : {Engine::TouchPhase::Began, Engine::TouchPhase::Ended})
        {
            Device().Inject(
                {.kind = Engine::DeviceEvent::Kind::Touch, .position = screen, .finger = 1, .phase = phase});
            RunFrame();
        }
    }

    /// Waits for a menu to come up whole and taps one of its buttons.
    void TapButton(std::string_view menu, std::string_view element)
    {
        // Looks the menu up afresh at each call, so it may be null until the menu exists and does
        // not hold on to one from an earlier scene.
        const auto shown = [menu] { return Ovix::PlayerMenus::GetMenuWithName(menu); };
        ASSERT_TRUE(RunUntil([&] { return shown() && shown()->IsOn() && !shown()->IsFading(); }, 3)) << menu;
        const auto button = std::dynamic_pointer_cast<Ovix::MenuButton>(shown()->GetElementWithName(element));
        ASSERT_TRUE(button && button->uiButton) << menu << "/" << element;
        TapScreen(button->uiButton->GetGameObject()->GetComponent<Engine::RectTransform>()->ScreenRect().Center());
    }

    // Names in order of loading, repeats included. It is declared before the subscription and so
    // is destroyed after it.
    std::vector<std::string> loads;
    Engine::Subscription loaded;
};

TEST_F(SampleSplash, ItsImagesFollowOneAnotherIntoTheMainMenu)
{
    EXPECT_EQ(Active(), "Splash");
    // The scene is active straight after the start, but its hold on the cursor and menus is
    // checked after a frame has run.
    RunFrame();
    EXPECT_TRUE(FrameworkOff()) << "no cursor, menus or saving over the splash";
    EXPECT_TRUE(Find("Studio")->ActiveInHierarchy());
    EXPECT_FALSE(Find("Notice")->ActiveInHierarchy());

    // By now the first image has had its time and the second is up.
    RunFor(2.1f);
    EXPECT_FALSE(Find("Studio")->ActiveInHierarchy()) << "its tween done, the studio's wheel gives way";
    EXPECT_TRUE(Find("Notice")->ActiveInHierarchy());

    ASSERT_TRUE(RunUntil([] { return Active() == "MainMenu"; }, 3));
    RunFrames(3);
    // Being in the right scene would not show that it had been loaded twice; the count does.
    EXPECT_EQ(std::count(loads.begin(), loads.end(), "MainMenu"), 1);
    EXPECT_FALSE(FrameworkOff());
    EXPECT_THAT(TakeWarnings(), testing::Not(testing::Contains(testing::HasSubstr("Could not initialise NavMesh"))))
        << "neither the splash nor the title has anywhere to walk, nor asks for a way to";
}

TEST_F(SampleSplash, ASceneChangedToWhileItRunsGetsTheCursorMenusAndSavingBack)
{
    // Half a second in, the splash is still on its first image, so the change of scene below cuts
    // it short.
    RunFor(0.5f);
    ASSERT_TRUE(FrameworkOff());
    const Engine::Ref<Ovix::SceneChanger> changer = Ovix::VaraZirizev::GetSceneChanger();
    // The index is looked up by name, so the test does not depend on the order of the scene list.
    changer->ChangeScene(changer->NameToIndex("MainMenu"), false);
    ASSERT_TRUE(RunUntil([] { return Active() == "MainMenu"; }, 3));
    RunFrames(3);

    const auto state = Ovix::VaraZirizev::GetStateHandler();
    // Checked singly, since FrameworkOff would already be false with one of the three given back.
    EXPECT_FALSE(state->cursorIsOff);
    EXPECT_FALSE(state->menuIsOff);
    EXPECT_FALSE(Ovix::VaraZirizev::GetPlayerMenus()->lockSave);
    TapButton("Title", "NewGameButton");
    EXPECT_TRUE(RunUntil([] { return Ovix::PlayerMenus::GetMenuWithName("Chapters")->IsOn(); }, 3))
        << "the title answers";
}

TEST_F(SampleSplash, TapsSkipItsImagesAndTheMenuSetsSailForTheHarbour)
{
    RunFor(0.5f);
    // The first tap brings the second image and the next one ends it, so two taps lead to the main
    // menu.
    TapAt({0, 0});
    EXPECT_TRUE(Find("Notice")->ActiveInHierarchy());
    TapAt({0, 0});
    // A limit of 1 here against 3 in the run without taps: the second image must not be left to
    // run out.
    ASSERT_TRUE(RunUntil([] { return Active() == "MainMenu"; }, 1));
    RunFor(0.5f);

    TapButton("Title", "NewGameButton");
    TapButton("Chapters", "Chapter_1_Button");
    // The first chapter opens at sea, and the opening ends in the harbour.
    ASSERT_TRUE(RunUntil([] { return Active() == "Intro"; }, 3));
    ASSERT_TRUE(RunUntil([] { return Active() == "Harbour"; }, 60));
    // The exact list shows that no scene was loaded twice and that none came in between.
    EXPECT_THAT(loads, testing::ElementsAre("Splash", "MainMenu", "Intro", "Harbour"));
}

} // namespace
