/*
 * Plays, stops and skips a two-second timeline through ActionTimeline and reads the outcome from
 * the director, the main camera and the x position of the bound object. The slide covers 4 units
 * in 2 seconds, so x shows how far the timeline has come. A waiting play returns the time left and
 * keeps the camera off until the action's second run or a skip.
 */
#include "engine/assets/Assets.h"
#include "engine/timeline/Director.h"
#include "engine/timeline/TimelineAsset.h"
#include "framework/actions/object/ActionTimeline.h"
#include "framework/camera/MainCamera.h"
#include "framework/core/VaraZirizev.h"
#include "tests/framework/actions/ActionCalls.h"
#include "tests/support/GameTest.h"

using namespace Ovix;
using Engine::Ref;

namespace
{

/// A director "Cutscene" whose timeline slides the track "Sail" from x = 0 to x = 4 over two seconds; "Boat" is bound
/// to it and "Raft" is not.
class TimelineActions : public GameTest
{
public:
    void SetUp() override
    {
        GameTest::SetUp();
        WriteContent("timelines/Sail.json", R"({"type": "TimelineAsset", "tracks": [{"type": "PositionTrack",
            "name": "Sail", "clips": [{"start": 0, "duration": 2, "asset": {"type": "PositionClip",
                                                                            "from": [0, 0, 0], "to": [4, 0, 0]}}]}]})");
        // Raft has a constant ID so that a binding can find it by number instead of by reference.
        WriteGameScene("Main",
                       R"({"name": "Boat"}, {"name": "Raft", "components": [{"type": "ConstantID", "constantID": 7}]},
            {"name": "Cutscene", "components": [{"type": "Director", "playableAsset": "timelines/Sail.json",
              "playOnAwake": false, "bindings": [{"track": "Sail", "object": "Boat"}]}]})");
        Start();
        Warnings();
        director = Find<Engine::Director>("Cutscene");
        mainCamera = VaraZirizev::GetMainCamera();
    }

    float X(std::string_view name) { return Find(name)->GetTransform()->Position().x; }

    Ref<Engine::Director> director;
    Ref<MainCamera> mainCamera;
};

} // namespace

TEST_F(TimelineActions, PlayingAndWaitingHoldsTheCameraOffForTheRemainingTime)
{
    const auto action = ActionTimeline::CreateNew_Play(director, {}, true, true, true);
    EXPECT_FLOAT_EQ(ActionCalls::Run(action), 2);
    EXPECT_EQ(director->State(), Engine::PlayState::Playing);
    EXPECT_FALSE(mainCamera->IsEnabled());
    RunFor(2);
    // The camera comes back on in this second call, so a list that never made it would leave the
    // camera off.
    EXPECT_EQ(action->Run(), 0);
    EXPECT_TRUE(mainCamera->IsEnabled());

    // Resumed from half way, it waits for the half that is left.
    director->SetTime(1);
    // The first false flags let the director go on from its current time: 2 - 1 leaves 1 second.
    const auto resume = ActionTimeline::CreateNew_Play(director, {}, false, false, true);
    EXPECT_FLOAT_EQ(ActionCalls::Run(resume), 1);
}

TEST_F(TimelineActions, SkippingDuringTheWaitEndsTheTimelineAndSwitchesTheCameraBackOn)
{
    const auto action = ActionTimeline::CreateNew_Play(director, {}, true, true, true);
    ActionCalls::Run(action);
    RunFor(0.5f);
    // Skipping a quarter of the way through takes the boat to its final x = 4 and releases the
    // graph, as if the timeline had played out.
    action->Skip();
    EXPECT_TRUE(mainCamera->IsEnabled());
    EXPECT_FALSE(director->IsGraphValid());
    EXPECT_FLOAT_EQ(X("Boat"), 4);

    const auto unstarted = ActionTimeline::CreateNew_Play(director, {}, true, true, true);
    // Called by hand because this action is skipped without going through ActionCalls::Run.
    unstarted->AssignValues(nullptr);
    director->SetTime(0);
    unstarted->Skip();
    EXPECT_FLOAT_EQ(X("Boat"), 4) << "skipped before it ran, it still ends where it would";
    EXPECT_TRUE(mainCamera->IsEnabled());
}

TEST_F(TimelineActions, StoppingPausesOrEndsAtTheEnd)
{
    ActionCalls::Run(ActionTimeline::CreateNew_Play(director));
    RunFor(1);
    // With true the director is paused: its graph stays valid and its time stands still.
    ActionCalls::Run(ActionTimeline::CreateNew_Stop(director, true));
    EXPECT_TRUE(director->IsGraphValid());
    EXPECT_EQ(director->State(), Engine::PlayState::Paused);
    const double pausedAt = director->Time();
    RunFor(1);
    EXPECT_DOUBLE_EQ(director->Time(), pausedAt);

    ActionCalls::Run(ActionTimeline::CreateNew_Stop(director));
    EXPECT_FALSE(director->IsGraphValid());
    // A full stop moves on to the end at 2 seconds, even from the pause near 1, rather than going
    // back to the start.
    EXPECT_DOUBLE_EQ(director->Time(), 2);
}

TEST_F(TimelineActions, NewBindingsTakeEffectOnThePlayAndAnUnknownTrackWarns)
{
    const auto action = ActionTimeline::CreateNew_Play(director);
    action->updateBindings = true;
    // Both entries leave the object empty and give constant ID 7, which leads to Raft. The unknown
    // "Oars" draws a warning without keeping "Sail" from being bound.
    action->newBindings = {{"Sail", {}, 7}, {"Oars", {}, 7}};
    ActionCalls::Run(action);
    EXPECT_THAT(Warnings(), testing::Contains(testing::HasSubstr("Sail has no track named \"Oars\" to bind")));
    RunFor(1);
    // One second at 2 units a second gives x = 2 for Raft, while Boat, no longer bound, stays at
    // 0.
    EXPECT_NEAR(X("Raft"), 2, 0.1f);
    EXPECT_FLOAT_EQ(X("Boat"), 0);
}

TEST_F(TimelineActions, WithoutADirectorTheActionFinishes)
{
    // The flags ask for a wait with the camera off, but with no director the action returns 0 and
    // must leave the camera on, as no later call would be due to restore it.
    const auto action = ActionTimeline::CreateNew_Play({}, {}, true, true, true);
    EXPECT_EQ(ActionCalls::Run(action), 0);
    EXPECT_TRUE(mainCamera->IsEnabled());
}
