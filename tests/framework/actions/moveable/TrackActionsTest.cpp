/*
 * Moves a drawer along a rail through track actions and checks where it ends up, which region it
 * stands in and whether it is held. SetUp writes the scene, starts the game and finds the drawer
 * and the main rail. Tests about moving put their actions into a cutscene list through the
 * fixture's Run, which also shows how one action waits for another. The checks are asked directly
 * through ActionCalls, after placing or grabbing the drawer by hand.
 */
#include "framework/actionlists/ActionListManager.h"
#include "framework/actionlists/Cutscene.h"
#include "framework/actions/moveable/ActionMoveableCheck.h"
#include "framework/actions/moveable/ActionTrackCheck.h"
#include "framework/actions/moveable/ActionTrackRegion.h"
#include "framework/actions/moveable/ActionTrackSet.h"
#include "framework/core/VaraZirizev.h"
#include "framework/moveables/DragTrack_Straight.h"
#include "framework/moveables/Moveable_Drag.h"
#include "tests/framework/actions/ActionCalls.h"
#include "tests/support/GameTest.h"

#include <gmock/gmock.h>

using namespace Ovix;
using Engine::LayerMask;
using Engine::Ref;

namespace
{

/// A drawer on a straight rail with a snap region from 0.3 to 0.5, and a second rail beside it.
class TrackActions : public GameTest
{
public:
    void SetUp() override
    {
        WriteGameScene("Main", R"(
            {"name": "Rail", "components": [{"type": "DragTrack_Straight",
              "allTrackSnapData": [{"positionAlong": 0.4, "id": 7}]}]},
            {"name": "SideRail", "position": [3, 0, 0], "components": [{"type": "DragTrack_Straight"}]},
            {"name": "Drawer", "components": [{"type": "Moveable_Drag", "track": "Rail"}]})");
        Start();
        Warnings();
        drawer = Find<Moveable_Drag>("Drawer");
        rail = Find<DragTrack_Straight>("Rail");
    }

    bool Running(const Ref<Cutscene>& list) { return VaraZirizev::GetActionListManager()->IsListRunning(list); }

    /// A scene list of these actions, run at once.
    Ref<Cutscene> Run(ActionSteps actions)
    {
        const Ref<Cutscene> list = Add<Cutscene>("List");
        list->actions = std::move(actions);
        list->Interact();
        return list;
    }

    // Leaves all but the drawer and position at their defaults, with which the move is complete as
    // soon as the list has been started, without a frame passing.
    static std::shared_ptr<ActionTrackSet> Instantly(Ref<Moveable_Drag> drawer, float position)
    {
        return ActionTrackSet::CreateNew(drawer, position);
    }

    Ref<Moveable_Drag> drawer;
    Ref<DragTrack_Straight> rail;
};

TEST_F(TrackActions, APositionBeyondTheTrackIsTakenAsItsEnd)
{
    // 1.5 is brought down to 1, the end of the rail, which lies 2 above its start.
    Run({Instantly(drawer, 1.5f)});
    EXPECT_NEAR(drawer->trackValue, 1, 1e-4f);
    EXPECT_THAT(drawer->GetTransform()->Position(), IsNear(Engine::Vector3(0, 2, 0)));
}

TEST_F(TrackActions, AWaitingMoveHoldsItsListUntilTheDrawerArrives)
{
    // The final true makes the first move hold the list. The second puts the drawer back to 0.1,
    // so a value of 0.1 at the end means both have run, in that order.
    const Ref<Cutscene> list = Run(
        {ActionTrackSet::CreateNew(drawer, 0.6f, 100, false, false, LayerMask::Of(0), true), Instantly(drawer, 0.1f)});
    RunFrames(3);
    EXPECT_TRUE(Running(list));
    EXPECT_GT(drawer->trackValue, 0.02f) << "on its way";
    ASSERT_TRUE(RunUntil([&] { return !Running(list); }, 5));
    EXPECT_NEAR(drawer->trackValue, 0.1f, 1e-4f) << "the next action ran after the arrival";
}

TEST_F(TrackActions, ANewTrackTakesTheDrawerAtThePosition)
{
    const auto onto = Instantly(drawer, 0.5f);
    // The position is applied on the new track: halfway along a rail of length 2 that stands at x
    // 3 gives (3, 1, 0).
    onto->newTrack = Find<DragTrack>("SideRail");
    Run({onto});
    EXPECT_EQ(drawer->track, Find<DragTrack>("SideRail"));
    EXPECT_THAT(drawer->GetTransform()->Position(), IsNear(Engine::Vector3(3, 1, 0)));
}

TEST_F(TrackActions, ChecksReadThePositionWithinTheMarginAndTheRegions)
{
    rail->SetPositionAlong(0.52f, drawer);
    struct Case
    {
        IntCondition condition;
        float position;
        bool expected;
    };
    // At 0.52 with a margin of 0.05, 0.5 counts as equal (0.02 away) and 0.45 does not (0.07
    // away). MoreThan 0.5 holds as well, even within the margin.
    const Case cases[] = {{IntCondition::EqualTo, 0.5f, true},
                          {IntCondition::EqualTo, 0.45f, false},
                          {IntCondition::NotEqualTo, 0.45f, true},
                          {IntCondition::MoreThan, 0.5f, true},
                          {IntCondition::LessThan, 0.5f, false}};
    for (const Case& each : cases)
        EXPECT_EQ(ActionCalls::Check(ActionTrackCheck::CreateNew(drawer, each.position, each.condition, 0.05f)),
                  each.expected)
            << each.position;

    // 0.52 lies just past the region's end at 0.5, while 0.45 is inside it.
    EXPECT_FALSE(ActionCalls::Check(ActionTrackCheck::CreateNew(drawer, 7)));
    rail->SetPositionAlong(0.45f, drawer);
    EXPECT_TRUE(ActionCalls::Check(ActionTrackCheck::CreateNew(drawer, 7)));
    // The drawer stays at 0.45, so only switching the region off can change the answer.
    ActionCalls::Run(ActionTrackRegion::CreateNew(rail, 7, false));
    EXPECT_FALSE(ActionCalls::Check(ActionTrackCheck::CreateNew(drawer, 7))) << "a disabled region holds nothing";
}

TEST_F(TrackActions, TheHeldCheckFollowsGrabAndRelease)
{
    const auto held = ActionMoveableCheck::CreateNew(drawer);
    EXPECT_FALSE(ActionCalls::Check(held));
    drawer->Grab(drawer->GetTransform()->Position());
    EXPECT_TRUE(ActionCalls::Check(held));
    drawer->LetGo();
    EXPECT_FALSE(ActionCalls::Check(held));
}

} // namespace
