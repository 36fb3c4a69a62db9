#include "tests/support/EngineTest.h"

#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/PlayerMenus.h"

#include "engine/platform/HeadlessPlatform.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"

#include <gmock/gmock.h>

namespace
{

/// The sample as it ships: it opens on the splash, which leads to the main menu, which sets sail for the harbour.
class SampleSplash : public EngineTest
{
protected:
    void SetUp() override
    {
        CopyContent("sample");
        loaded = Engine::Scenes::OnSceneLoaded.Subscribe(
            [this](Engine::Ref<Engine::Scene> scene, Engine::LoadSceneMode) { loads.push_back(scene->Name()); });
        Start();
    }

    static std::string Active() { return Engine::Scenes::Active()->Name(); }

    static bool FrameworkOff()
    {
        const auto state = Ovix::VaraZirizev::GetStateHandler();
        return state->cursorIsOff && state->menuIsOff && Ovix::VaraZirizev::GetPlayerMenus()->lockSave;
    }

    /// A finger pressed and lifted at a world point, as the main camera shows it.
    void TapAt(Engine::Vector2 world)
    {
        const Engine::Vector3 screen = Engine::Camera::Main()->WorldToScreenPoint(Engine::Vector3(world, 0));
        for (const Engine::TouchPhase phase : {Engine::TouchPhase::Began, Engine::TouchPhase::Ended})
        {
            Device().Inject({.kind = Engine::DeviceEvent::Kind::Touch,
                             .position = Engine::Vector2(screen),
                             .finger = 1,
                             .phase = phase});
            RunFrame();
        }
    }

    std::vector<std::string> loads;
    Engine::Subscription loaded;
};

TEST_F(SampleSplash, ItsImagesFollowOneAnotherIntoTheMainMenu)
{
    EXPECT_EQ(Active(), "Splash");
    RunFrame();
    EXPECT_TRUE(FrameworkOff()) << "no cursor, menus or saving over the splash";
    EXPECT_TRUE(Find("Studio")->ActiveInHierarchy());
    EXPECT_FALSE(Find("Notice")->ActiveInHierarchy());

    RunFor(2.1f);
    EXPECT_FALSE(Find("Studio")->ActiveInHierarchy()) << "its tween done, the studio's wheel gives way";
    EXPECT_TRUE(Find("Notice")->ActiveInHierarchy());

    ASSERT_TRUE(RunUntil([] { return Active() == "MainMenu"; }, 3));
    RunFrames(3);
    EXPECT_EQ(std::count(loads.begin(), loads.end(), "MainMenu"), 1);
    EXPECT_FALSE(FrameworkOff());
}

TEST_F(SampleSplash, TapsSkipItsImagesAndTheMenuSetsSailForTheHarbour)
{
    RunFor(0.5f);
    TapAt({0, 0});
    EXPECT_TRUE(Find("Notice")->ActiveInHierarchy());
    TapAt({0, 0});
    ASSERT_TRUE(RunUntil([] { return Active() == "MainMenu"; }, 1));
    RunFor(0.5f);

    TapAt(Engine::Vector2(Find("SetSail")->GetTransform()->Position()));
    ASSERT_TRUE(RunUntil([] { return Active() == "Harbour"; }, 3));
    EXPECT_THAT(loads, testing::ElementsAre("Splash", "MainMenu", "Harbour"));
}

} // namespace
