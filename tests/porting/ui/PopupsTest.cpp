/*
 * Drives a popup notice through its states, Off, TurningOn, On and TurningOff, and checks how it
 * gets along with the pause, with save pictures and with scene changes. NoticeProbe derives from
 * the popup base class and adds two things: a switch that lets a test veto a turn-off, and a
 * record of whether the visuals were active during each save picture. AddNotice builds the object
 * from JSON, with a tween for the fade and a child whose active flag the tests read. State changes
 * need frames to run, so a test makes a request, steps the frames and then compares.
 */
#include "tests/support/PortingTest.h"

#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/Menu.h"
#include "framework/interface/PlayerMenus.h"
#include "framework/save/SaveSystem.h"
#include "porting/ui/PopupDialogComponentBase.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace Kestrum
{
namespace
{

using State = PopupDialogComponentBase::State;

/// A notice that notes its hooks, and in each frame whose picture a save keeps, whether its visuals are shown.
class NoticeProbe final : public PopupDialogComponentBase
{
public:
    // OnTurnOff answers the opposite of this, so true vetoes a turn-off and the notice stays as it
    // is. A test may flip it at any time between frames.
    bool refuseTurnOff = false;
    // One entry for each OnGUI call made while a save takes its picture, in order. Two saves
    // therefore leave two entries.
    std::vector<bool> shownInPictures;

    void OnGUI() override
    {
        // The save system is looked up on each call and tested before use, so a frame without one
        // records nothing.
        const Ref<Ovix::SaveSystem> saves = Ovix::VaraZirizev::GetSaveSystem();
        // ActiveInHierarchy also turns false when a parent is inactive, so the entry tells whether
        // the visuals could be drawn at all, not just how their own flag stands.
        if (saves && saves->IsTakingSaveScreenshot())
            shownInPictures.push_back(_popupRoot->ActiveInHierarchy());
    }

    static void Describe(TypeBuilder<NoticeProbe>& type)
    {
        type.Base<PopupDialogComponentBase>().Field("refuseTurnOff", &NoticeProbe::refuseTurnOff);
    }

protected:
    void OnPopupComponentAwake() override {}
    void OnPopupComponentDestroy() override {}
    void OnPopupComponentUpdate() override {}
    bool OnTurnOff(bool) override { return !refuseTurnOff; }
};
ENGINE_REGISTER(NoticeProbe);

class Popups : public PortingTest
{
protected:
    Popups()
    {
        // With takeSaveScreenshots on, a save takes a picture, without which shownInPictures would
        // stay empty.
        PatchManager("SettingsManager", R"({"movementMethod": "None", "takeSaveScreenshots": true})");
        // The one menu pauses the game while it is on, which gives the first test its paused
        // state.
        PatchManager("MenuManager", R"({"menus": [{"type": "Menu", "title": "Pause", "pauseWhenEnabled": true}]})");
        WriteGameScene("Elsewhere");
    }

    /// Its visuals fade in over a quarter of a second of real time.
    Ref<NoticeProbe> AddNotice(float appearTime)
    {
        // The text goes through fmt::format, so literal braces are doubled and the lone {} takes
        // appearTime. The notice finds its tween by the id "notice", which has to match in both
        // components. The tween does not start by itself and is not discarded at its end, so the
        // popup can play it and rewind it later. The root starts at alpha 0, where the fade to 1
        // begins.
        const Ref<GameObject> notice = AddJson(fmt::format(R"({{"name": "Notice", "components": [
            {{"type": "TweenPlayer", "target": "./Root", "animationType": "Fade", "endValueFloat": 1, "duration": 0.25,
              "id": "notice", "autoKill": false, "autoPlay": false, "ignoreTimeScale": true, "easeType": "Linear"}},
            {{"type": "NoticeProbe", "_popupRoot": "./Root", "_animation": ".", "_animationIDs": ["notice"],
              "_appearTime": {}}}],
          "children": [{{"name": "Root", "components": [{{"type": "CanvasGroup", "alpha": 0}}]}}]}})",
                                                           appearTime));
        return notice->GetComponent<NoticeProbe>();
    }
};

TEST_F(Popups, ANoticeStaysItsTimeInRealSecondsAlsoWhileTheGameIsPaused)
{
    Start();
    Ovix::PlayerMenus::GetMenuWithName("Pause")->TurnOn(false);
    RunFrames(2);
    // An assertion that ends the test, since without a pause the times measured below would not
    // tell real time from game time.
    ASSERT_TRUE(GetStateHandler()->IsPaused());
    const Ref<NoticeProbe> notice = AddNotice(3);
    EXPECT_FALSE(notice->_popupRoot->ActiveSelf());

    notice->TurnOn(false);
    RunFrame();
    // Read after the frame that carries out the request, so the three seconds are counted from the
    // start of the appearance and include the fade.
    const float shown = Engine::Time::RealTime();
    EXPECT_EQ(notice->GetState(), State::TurningOn);
    EXPECT_TRUE(notice->_popupRoot->ActiveSelf());
    // 0.4 s is longer than the 0.25 s fade and well short of the 3 s stay, so the notice has to be
    // On here.
    RunFor(0.4f);
    EXPECT_EQ(notice->GetState(), State::On);
    ASSERT_TRUE(RunUntil([&] { return notice->GetState() == State::TurningOff; }, 5));
    EXPECT_NEAR(Engine::Time::RealTime() - shown, 3, 0.05f);
    ASSERT_TRUE(RunUntil([&] { return notice->GetState() == State::Off; }, 1));
    RunFrame();
    EXPECT_FALSE(notice->_popupRoot->ActiveSelf()) << "deactivated in the step after it is off";
}

TEST_F(Popups, ASavesPictureLeavesTheNoticeOutAndATurnOnWaitsUntilAfterIt)
{
    Start();
    const Ref<NoticeProbe> notice = AddNotice(10);
    Ovix::SaveSystem::SaveGame(1);
    // Asked for in the same frame as the save, before any frame has run, so the request meets a
    // picture still to be taken.
    notice->TurnOn(true);
    RunFrames(3);
    EXPECT_EQ(notice->GetState(), State::On) << "carried out after the picture, at once";
    EXPECT_TRUE(notice->_popupRoot->ActiveSelf());

    Ovix::SaveSystem::SaveGame(2);
    RunFrames(3);
    // The first false comes from a notice that was not turned on yet, the second from one that was
    // On and hidden for the picture. Both entries are needed to cover the two cases.
    EXPECT_THAT(notice->shownInPictures, testing::ElementsAre(false, false));
    EXPECT_TRUE(notice->_popupRoot->ActiveSelf()) << "back after the picture";
}

TEST_F(Popups, ASceneChangeDropsTheNoticeAtOnceUnlessItRefuses)
{
    Start();
    const Ref<NoticeProbe> notice = AddNotice(10);
    // Without this the notice would go away with the scene it was made in, and its state could not
    // be read after the change.
    Engine::KeepAcrossScenes(notice->GetGameObject());
    notice->TurnOn(true);
    RunFrame();
    ASSERT_EQ(notice->GetState(), State::On);

    // Set before the change is requested, because the veto is asked for while the scene changes.
    notice->refuseTurnOff = true;
    RunList(R"([{"type": "ActionScene", "chooseSceneBy": "Name", "sceneName": "Elsewhere"}])");
    ASSERT_TRUE(RunUntil([] { return Engine::Scenes::Active()->Name() == "Elsewhere"; }));
    RunFrame();
    EXPECT_EQ(notice->GetState(), State::On);

    // The same object now goes through a second change with the veto lifted, so the different
    // outcome comes from OnTurnOff alone.
    notice->refuseTurnOff = false;
    RunList(R"([{"type": "ActionScene", "chooseSceneBy": "Name", "sceneName": "Main"}])");
    ASSERT_TRUE(RunUntil([] { return Engine::Scenes::Active()->Name() == "Main"; }));
    RunFrame();
    EXPECT_EQ(notice->GetState(), State::Off) << "an instant rewind ends in the same step";
    RunFrame();
    EXPECT_FALSE(notice->_popupRoot->ActiveSelf());
}

} // namespace
} // namespace Kestrum
