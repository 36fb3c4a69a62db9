/*
 * Plays the sample up to the Lighthouse scene, sets off the window's cutscene with a tap and
 * checks what Tab and Escape do to it. The fixture hands each test a director that is already
 * playing, with the game state at Cutscene. The tests then press keys and compare three readings:
 * the game state, the Pause menu and the director's play state.
 */
#include "tests/sample/SampleContent.h"
#include "tests/support/PortingTest.h"

#include "engine/platform/HeadlessPlatform.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/timeline/Director.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/Menu.h"
#include "framework/interface/PlayerMenus.h"
#include "framework/save/SceneChanger.h"

#include <gmock/gmock.h>

namespace
{

using Ovix::GameState;

/// The lighthouse window's cutscene, started by a tap on the window and met with the keyboard.
class SampleWindowCutscene : public PortingTest
{
protected:
    void SetUp() override
    {
        CopySampleFromTheHarbour(*this);
        Start();
        ASSERT_TRUE(RunUntil([] { return State() == GameState::Normal; })) << "the dusk cutscene ends";
        Ovix::VaraZirizev::GetSceneChanger()->ChangeScene(Engine::Scenes::IndexInBuild("Lighthouse"), true);
        ASSERT_TRUE(RunUntil([] { return Engine::Scenes::Active()->Name() == "Lighthouse"; }));
        ASSERT_TRUE(RunUntil([] { return State() == GameState::Normal; }));
        RunFor(0.5f);

        const Engine::Vector3 window = Find("Window")->GetTransform()->Position();
        TapScreen(*this, Engine::Vector2(Engine::Camera::Main()->WorldToScreenPoint(window)));
        view = Find<Engine::Director>("Window/NightView");
        // A time past 0.5 proves that the director is moving, not merely started. A fatal failure
        // here keeps the test body from running.
        ASSERT_TRUE(RunUntil([&] { return view->State() == Engine::PlayState::Playing && view->Time() > 0.5; }, 10))
            << "the sailor walks below the window and the view closes in";
        ASSERT_EQ(State(), GameState::Cutscene);
    }

    static GameState State() { return Ovix::VaraZirizev::GetStateHandler()->GetGameState(); }
    static std::shared_ptr<Ovix::Menu> Pause() { return Ovix::PlayerMenus::GetMenuWithName("Pause"); }

    // Down and up get a frame each, and the key ends released, so a second call with the same key
    // is a new press.
    void Key(Engine::KeyCode key)
    {
        for (const bool down : {true, false})
        {
            Device().Inject({.kind = Engine::DeviceEvent::Kind::Key, .key = key, .down = down});
            RunFrame();
        }
    }

    Engine::Ref<Engine::Director> view;
};

TEST_F(SampleWindowCutscene, TabSkipsItToItsEnd)
{
    Key(Engine::KeyCode::Tab);
    // The limit of 0.5 is what tells a skip from a cutscene that simply ran out.
    EXPECT_TRUE(RunUntil([] { return State() == GameState::Normal; }, 0.5f)) << "skipped, not played out";
    EXPECT_NE(view->State(), Engine::PlayState::Playing);
    EXPECT_TRUE(Pause()->IsOff());
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(SampleWindowCutscene, EscapeOnlyPausesIt_AndItPlaysOnOnceResumed)
{
    const double before = view->Time();
    Key(Engine::KeyCode::Escape);
    RunFor(0.5f);
    EXPECT_EQ(State(), GameState::Paused);
    EXPECT_FALSE(Pause()->IsOff()) << "the pause menu comes up over the cutscene";

    Key(Engine::KeyCode::Escape);
    ASSERT_TRUE(RunUntil([] { return Pause()->IsOff(); }, 2)) << "a second press resumes";
    EXPECT_EQ(State(), GameState::Cutscene) << "the cutscene was not skipped";
    EXPECT_EQ(view->State(), Engine::PlayState::Playing);
    RunFor(0.5f);
    // The margin of 0.1 below the run of 0.5 allows for frame steps: from 0.6, the time must pass
    // 1.0.
    EXPECT_GT(view->Time(), before + 0.4) << "and plays on";
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

} // namespace
