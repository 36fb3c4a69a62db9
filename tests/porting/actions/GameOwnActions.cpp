/*
 * Runs the game's own action types inside real action lists and checks what they do to the scene
 * and how long they hold the list. The constructor writes managers, skeleton and scene, and SetUp
 * then starts the game on them. Run puts actions into a new list and starts it, after which a test
 * steps frames by hand. A Marker placed behind an action shows through Passed whether the list has
 * moved on, while SecondsUntilDone measures the whole wait.
 */
#include "tests/support/PortingTest.h"

#include "engine/lipsync/EmotionController.h"
#include "engine/lipsync/EyesController.h"
#include "engine/platform/UrlOpener.h"
#include "engine/scene/GameObject.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/virtualcamera/VirtualCamera.h"
#include "framework/actionlists/ActionListManager.h"
#include "framework/actionlists/Cutscene.h"
#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/RuntimeObjectives.h"
#include "porting/actions/Emotion_Emote.h"
#include "porting/actions/Eyes_Blink.h"
#include "porting/actions/Eyes_EnableAll.h"
#include "porting/actions/ObjectiveCancel.h"
#include "porting/actions/OpenURL.h"
#include "porting/actions/OvixComponentActivator.h"
#include "porting/actions/OvixVirtualCamera.h"
#include "porting/actions/SkeletalAnim.h"

#include <gmock/gmock.h>

namespace Kestrum
{
namespace
{

using testing::HasSubstr;

// The blink test tells open from closed eyes by the two attachments of the one slot. There is no
// "swim" here, which the test of a missing animation relies on.
constexpr std::string_view figureData = R"({"type": "SkeletonData",
  "bones": [{"name": "root"}, {"name": "legs", "parent": "root"}],
  "slots": [{"name": "eyes", "bone": "root", "attachment": "eyes/Open"}],
  "attachments": [{"slot": "eyes", "name": "eyes/Open"}, {"slot": "eyes", "name": "eyes/Closed"}],
  "animations": [{"name": "walk", "duration": 2, "bones": [{"bone": "legs", "rotate": [[0, 0], [2, 20]]}]},
                 {"name": "run", "duration": 1}]})";

class GameOwnActions : public PortingTest
{
protected:
    GameOwnActions()
    {
        PatchManager("SettingsManager", R"({"movementMethod": "None"})");
        // Objective 3 starts in no state; the cancel test puts it into state 0, the active one,
        // itself.
        PatchManager("InventoryManager", R"({"objectives": [{"ID": 3, "title": "Cross the bay", "states": [
            {"ID": 0, "label": "Started", "stateType": "Active"}, {"ID": 1, "label": "Sailed", "stateType": "Complete"}]}]})");
        WriteContent("characters/Figure.json", figureData);
        // Random blinking is off, as a blink of its own would disturb the timed checks. The lids
        // take 0.1 + 0.3 + 0.2 = 0.6 seconds, and "Plain" has no components, so it serves as an
        // object without eyes.
        WriteGameScene("Main", R"({"name": "Figure", "components": [
            {"type": "SkeletonAnimation", "skeletonData": "characters/Figure.json"},
            {"type": "EmotionController", "emotes": [{"name": "frown"}]},
            {"type": "EyesController", "randomBlink": false,
             "blinkLids": [{"name": "lids", "components": [{"durationOn": 0.1, "durationHold": 0.3, "durationOff": 0.2}]}]}]},
            {"name": "Plain"})");
    }

    void SetUp() override
    {
        Start();
        TakeWarnings(); // the game has no player
        figure = Find("Figure");
        skeleton = figure->GetComponent<Engine::SkeletonAnimation>();
    }

    // Interact runs the list up to its first wait before it returns, so effects of actions that do
    // not wait can be checked without a frame. The actions are shared, not copied: a test can keep
    // one, change its fields and run it again in another list.
    Ref<Ovix::Cutscene> Run(std::vector<std::shared_ptr<Ovix::Action>> actions)
    {
        const Ref<Ovix::Cutscene> list = Add<Ovix::Cutscene>("Script");
        list->actions = std::move(actions);
        list->Interact();
        return list;
    }

    static bool Running(const Ref<Ovix::Cutscene>& list)
    {
        return Ovix::VaraZirizev::GetActionListManager()->IsListRunning(list);
    }

    // Speed, loop and mix keep the action's defaults unless the caller sets them afterwards.
    std::shared_ptr<SkeletalAnim> Skeletal(SkeletalAnim::SkeletalAction what, std::string name, bool wait)
    {
        auto action = std::make_shared<SkeletalAnim>();
        action->_skeletonAnimation = skeleton;
        action->_action = what;
        action->_animationName = std::move(name);
        action->willWait = wait;
        return action;
    }

    /// An action that switches a fresh component off, so that a test sees when the list has gone past the one before.
    std::shared_ptr<Ovix::Action> Marker(Ref<Component>& marker)
    {
        // The emotion controller is only a component with an enabled flag here; the activator's
        // defaults switch it off.
        marker = Add<Engine::EmotionController>("Marker");
        auto action = std::make_shared<OvixComponentActivator>();
        action->_controlledComponent = marker;
        return action;
    }

    static bool Passed(const Ref<Component>& marker) { return !marker->Enabled(); }

    /// Seconds until the list ends, counted in frames of a hundredth.
    float SecondsUntilDone(const Ref<Ovix::Cutscene>& list)
    {
        float seconds = 0;
        // The limit of ten seconds turns a list that never ends into a failed comparison instead
        // of a hang.
        while (Running(list) && seconds < 10)
        {
            RunFrame(0.01f);
            seconds += 0.01f;
        }
        return seconds;
    }

    Ref<GameObject> figure;
    Ref<Engine::SkeletonAnimation> skeleton;
};

TEST_F(GameOwnActions, AWaitedStartOnAnIdleTrackGoesOnNextFrameAtItsSpeedAndAStopOfAnotherLeavesIt)
{
    auto start = Skeletal(SkeletalAnim::SkeletalAction::Start, "walk", true);
    start->_speed = 2;
    start->_loop = true;
    Ref<Component> marker;
    Run({start, Marker(marker)});
    // Run has returned, but the start still holds the list: it waits until the walk is the track's
    // current animation, which takes an update.
    EXPECT_FALSE(Passed(marker));
    RunFrame(0.1f);
    EXPECT_TRUE(Passed(marker)) << "the walk is current after one update";
    const std::shared_ptr<Engine::TrackEntry> walk = skeleton->GetAnimationState().GetCurrent(0);
    ASSERT_TRUE(walk);
    // Taken after the first frame, so that the time already played drops out of the difference
    // below.
    const float before = walk->TrackTime();
    RunFor(0.5f);
    // Half a second at speed 2 is one second of track time. Looping keeps the two-second walk from
    // ending meanwhile.
    EXPECT_NEAR(walk->TrackTime() - before, 1, 1e-3f);

    Run({Skeletal(SkeletalAnim::SkeletalAction::Stop, "run", true), Marker(marker)});
    RunFrame();
    EXPECT_TRUE(Passed(marker)) << "a stop of what does not play is complete at its first check";
    // The same entry, not just the same animation: the walk was neither stopped nor started
    // afresh.
    EXPECT_EQ(skeleton->GetAnimationState().GetCurrent(0), walk);

    // The default mix of -1 stops at once.
    Run({Skeletal(SkeletalAnim::SkeletalAction::Stop, "walk", false)});
    RunFrame();
    EXPECT_FALSE(skeleton->GetAnimationState().GetCurrent(0));
    EXPECT_THAT(TakeInfos(), testing::Contains(HasSubstr("- - - Stopping : \"walk\" on track: 0")));
}

TEST_F(GameOwnActions, AWaitedStartOfAMissingAnimationWarnsAndLeavesTheTrack)
{
    Ref<Component> marker;
    Run({Skeletal(SkeletalAnim::SkeletalAction::Start, "swim", true), Marker(marker)});
    // No frame has run since Run, so a start that finds no animation does not wait at all, unlike
    // the one on an idle track.
    EXPECT_TRUE(Passed(marker));
    EXPECT_FALSE(skeleton->GetAnimationState().GetCurrent(0));
    EXPECT_THAT(TakeWarnings(), testing::Contains(HasSubstr("has no animation named \"swim\"")));

    // Nothing plays on the track now. The stop reports this as information, not as a warning, and
    // its wait ends at the first check.
    Run({Skeletal(SkeletalAnim::SkeletalAction::Stop, "walk", true), Marker(marker)});
    RunFrame();
    EXPECT_TRUE(Passed(marker));
    EXPECT_THAT(TakeInfos(), testing::Contains(HasSubstr("Stopping NOT ACTIVE animation: \"walk\" on track: 0")));
}

TEST_F(GameOwnActions, EmotesAndBlinksHoldTheListForTheirTime)
{
    auto emote = std::make_shared<Emotion_Emote>();
    emote->emotionObject = figure;
    emote->emoteName = "frown";
    // Neither the action nor the scene's emote gives a duration, so the two seconds come from
    // defaults.
    EXPECT_NEAR(SecondsUntilDone(Run({emote})), 2, 0.03f);

    auto blink = std::make_shared<Eyes_Blink>();
    blink->eyesGO = figure;
    // With custom timing the action's 0.1 + 0.2 + 0.1 = 0.4 seconds replace the 0.6 of the lids.
    blink->customTiming = true;
    blink->durationOn = 0.1f;
    blink->durationHold = 0.2f;
    blink->durationOff = 0.1f;
    const Ref<Ovix::Cutscene> blinking = Run({blink});
    // The two frames bring the blink to 0.11 seconds, past the closing (0.1) and well before the
    // opening (0.3), so the lids are shut.
    RunFrame(0.01f);
    RunFrame(0.1f);
    EXPECT_TRUE(figure->GetComponent<Engine::EyesController>()->EyesClosed());
    EXPECT_EQ(skeleton->GetSkeleton().Slots()[0].Attachment()->name, "eyes/Closed");
    // The count begins only here, so the 0.11 seconds already run are added to compare with the
    // full 0.4.
    EXPECT_NEAR(SecondsUntilDone(blinking) + 0.11f, 0.4f, 0.03f);
    EXPECT_EQ(skeleton->GetSkeleton().Slots()[0].Attachment()->name, "eyes/Open");

    // The lids' own timing: the longest of their parts.
    auto own = std::make_shared<Eyes_Blink>();
    own->eyesGO = figure;
    EXPECT_NEAR(SecondsUntilDone(Run({own})), 0.6f, 0.03f);
    // Without custom timing the action ends up holding the lids' own hold time.
    EXPECT_FLOAT_EQ(own->durHold, 0.3f);

    auto nobody = std::make_shared<Eyes_Blink>();
    nobody->eyesGO = Find("Plain");
    Ref<Component> marker;
    Run({nobody, Marker(marker)});
    EXPECT_TRUE(Passed(marker)) << "no eyes: the list does not wait";
}

TEST_F(GameOwnActions, EyeModulesSwitchOnlyWhereTheirSetFlagIsOn)
{
    auto enable = std::make_shared<Eyes_EnableAll>();
    enable->eyesGO = figure;
    // Only the blink flag is set. The head value is false as well, but its set flag is left off,
    // so the head module must stay on.
    enable->setBlink = true;
    enable->enableBlink = false;
    enable->enableHead = false;
    Run({enable});
    const Ref<Engine::EyesController> eyes = figure->GetComponent<Engine::EyesController>();
    EXPECT_FALSE(eyes->enableBlink);
    EXPECT_TRUE(eyes->enableHead);
}

TEST_F(GameOwnActions, TheStorePageGoesToTheUrlOpener)
{
    std::vector<std::string> opened;
    // The handler is shared by the whole program and refers to the local `opened`, so it has to be
    // removed before the test ends.
    Engine::UrlOpener::SetHandler([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    auto open = std::make_shared<OpenURL>();
    open->SteamUrl = "https://example.org/steam";
    open->GooglePlayUrl = "https://example.org/store";
    Run({open});
    Engine::UrlOpener::SetHandler({});
    // Both addresses are filled in, but exactly one opens: the store's.
    EXPECT_THAT(opened, testing::ElementsAre("https://example.org/store"));
}

TEST_F(GameOwnActions, TheLastCameraRaisedAmongEqualsIsLive)
{
    const Ref<Engine::VirtualCamera> first = Add<Engine::VirtualCamera>("First");
    const Ref<Engine::VirtualCamera> second = Add<Engine::VirtualCamera>("Second");
    // Disabled at first, so that the action has to switch the camera on as well as raise it.
    second->SetEnabled(false);
    auto raise = std::make_shared<OvixVirtualCamera>();
    raise->virtualCamera = second;
    raise->Priority = 10;
    Run({raise});
    EXPECT_TRUE(second->Enabled());
    EXPECT_EQ(Engine::VirtualCamera::Live(), second);
    // The same action with a new target: both cameras now have priority 10, and the one raised
    // last wins the tie.
    raise->virtualCamera = first;
    Run({raise});
    EXPECT_EQ(Engine::VirtualCamera::Live(), first);
}

TEST_F(GameOwnActions, TheActivatorSwitchesTheComponentOrItsObject)
{
    auto activator = std::make_shared<OvixComponentActivator>();
    activator->_controlledComponent = figure->GetComponent<Engine::EmotionController>();
    Run({activator});
    EXPECT_FALSE(activator->_controlledComponent->Enabled());
    // By default only the component is switched; `_controlGameObject` turns the same action on the
    // object that holds it.
    EXPECT_TRUE(figure->ActiveSelf());
    activator->_controlGameObject = true;
    Run({activator});
    EXPECT_FALSE(figure->ActiveSelf());
}

TEST_F(GameOwnActions, ACancelledObjectiveIsNoLongerActive)
{
    const Ref<Ovix::RuntimeObjectives> objectives = Ovix::VaraZirizev::GetRuntimeObjectives();
    objectives->SetObjectiveState(3, 0, false);
    // Makes sure that the objective is active first, as the final check would otherwise hold
    // without any cancelling.
    ASSERT_TRUE(objectives->GetObjectiveState(3));
    auto cancel = std::make_shared<ObjectiveCancel>();
    cancel->objectiveID = 3;
    Run({cancel});
    EXPECT_FALSE(objectives->GetObjectiveState(3));
}

} // namespace
} // namespace Kestrum
