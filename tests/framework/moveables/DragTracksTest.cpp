/*
 * Builds small scenes from JSON, runs them frame by frame and checks how a draggable behaves on
 * straight and hinge tracks. The tests cover the pull to a snap region on release, pushes,
 * scripted moves, the ends of the track, and what is kept through a saved game or a visit
 * elsewhere. A place on a track is a fraction of its length, so 0.5 on the two-unit rail is one
 * unit up. The usual path is to place or release the draggable, run until IsAutoMoving() turns
 * false, then compare trackValue with the object's position. After a load or a return, the objects
 * are found anew before they are checked.
 */
#include "framework/core/EventManager.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/PlayerInput.h"
#include "framework/moveables/DragTrack_Hinge.h"
#include "framework/moveables/DragTrack_Straight.h"
#include "framework/moveables/Moveable_Drag.h"
#include "tests/framework/save/RememberGame.h"

#include "engine/core/Layers.h"
#include "engine/physics/Rigidbody.h"

#include <gmock/gmock.h>

using namespace Ovix;
using Engine::Ref;
using Engine::Vector3;

namespace
{

// The snap handler captures this and writes to the two counters here, so the subscription is kept
// beside them in the fixture and goes on counting after StartWithDrawer has returned.
class DragTracks : public RememberGame
{
public:
    /// A drawer on a straight track two units long, with a snap region at the middle.
    void StartWithDrawer(std::string_view drawerComponents = {})
    {
        // The extra components are pasted in just before the Moveable_Drag entry, so text that
        // isn't empty has to end with a comma or the JSON won't parse.
        StartWith(std::string(R"({"name": "Rail", "components": [
                      {"type": "ConstantID", "constantID": 40},
                      {"type": "RememberTrack", "constantID": 41},
                      {"type": "DragTrack_Straight", "doSnapping": true,
                       "allTrackSnapData": [{"positionAlong": 0.5, "id": 3}, {"positionAlong": 0.9, "id": 4}]}]},
                     {"name": "Drawer", "components": [
                      {"type": "RememberMoveable", "constantID": 42},)") +
                  std::string(drawerComponents) +
                  R"({"type": "Moveable_Drag", "track": "Rail", "trackValueOnStart": 0.2}]})");
        drawer = Find<Moveable_Drag>("Drawer");
        rail = Find<DragTrack_Straight>("Rail");
        // One test calls this twice on the same fixture, so the count starts again with each
        // scene.
        snaps = 0;
        snapping = EventManager::OnDraggableSnap.Subscribe([this](auto, auto, const TrackSnapData& region) {
            ++snaps;
            lastRegion = region.ID();
        });
    }

    /// The player lets go of the drawer at that position along its track.
    void DropAt(float along)
    {
        // The order matters: the drawer has to stand at its new place before LetGo, because the
        // release is what starts the pull towards a region. Grabbing it at its own position adds
        // no offset of its own.
        drawer->Grab(drawer->GetTransform()->Position());
        rail->SetPositionAlong(along, drawer);
        drawer->LetGo();
    }

    Ref<Moveable_Drag> drawer;
    Ref<DragTrack_Straight> rail;
    int snaps = 0;
    int lastRegion = -1;
    Engine::Subscription snapping;
};

TEST_F(DragTracks, ADrawerLetGoNearARegionSettlesAtItsCentreAndRunsItOnce)
{
    StartWithDrawer();
    // The start value of 0.2 on a track two units long puts the drawer 0.4 units up.
    EXPECT_NEAR(drawer->trackValue, 0.2f, 1e-4f);
    EXPECT_THAT(drawer->GetTransform()->Position(), IsNear(Engine::Vector3(0, 0.4f, 0)));

    // 0.45 is 0.05 short of the region's centre at 0.5, so the release starts an automatic move
    // there, and the test waits for that move to end.
    DropAt(0.45f);
    ASSERT_TRUE(RunUntil([&] { return !drawer->IsAutoMoving(); }, 5));
    EXPECT_NEAR(drawer->trackValue, 0.5f, 1e-3f);
    EXPECT_THAT(drawer->GetTransform()->Position(), IsNear(Engine::Vector3(0, 1, 0)));
    // Half a second more at rest would show a region that runs again on each frame the drawer
    // stays inside it.
    RunFor(0.5f);
    EXPECT_EQ(snaps, 1) << "resting in the region runs it no more";
    EXPECT_EQ(lastRegion, 3);

    // The count isn't reset in between, so 2 means one run for each release. This time the drawer
    // comes from the other side of the centre.
    DropAt(0.52f);
    ASSERT_TRUE(RunUntil([&] { return !drawer->IsAutoMoving(); }, 5));
    EXPECT_EQ(snaps, 2) << "a new release arms the region again";
}

TEST_F(DragTracks, ADragPushesTheDrawerAlongItsTrack_WithOrWithoutABody_ButNotTheWayItMayNotGo)
{
    // Each pass builds its own scene and ends it with Stop(), so nothing of the first drawer's
    // motion reaches the second.
    for (const bool withBody : {true, false})
    {
        SCOPED_TRACE(withBody ? "with a body" : "without a body");
        StartWithDrawer(withBody ? R"({"type": "BoxCollider"}, {"type": "Rigidbody", "useGravity": false},)" : "");
        RunFrames(2);
        // Makes sure the pasted components took effect; otherwise both passes would test the same
        // kind of drawer.
        ASSERT_EQ(drawer->UsesRigidbody(), withBody);
        const Vector3 along = rail->GetTransform()->Up();
        // A push shows in different places: with a body as velocity along the track, without one
        // as a change of trackValue from its start of 0.2. The lambda reads the live values, so
        // each call gives the present state.
        const auto moved = [&] {
            return withBody ? Engine::Math::Dot(drawer->Rigidbody()->Velocity(), along) : drawer->trackValue - 0.2f;
        };

        // The push points along the rail's up axis, towards 1, which is forwards and so barred
        // here. The same push is repeated below without the restriction, which proves that the
        // first result of zero comes from the restriction and not from a push too weak to show.
        drawer->dragTrackDirection = DragTrackDirection::BackwardOnly;
        rail->ApplyDragForce(along * 10.f, drawer);
        RunFrame();
        EXPECT_NEAR(moved(), 0, 1e-4f) << "a one-way track bars the push";

        drawer->dragTrackDirection = DragTrackDirection::NoRestriction;
        rail->ApplyDragForce(along * 10.f, drawer);
        RunFrame();
        EXPECT_GT(moved(), 1e-4f);
        Stop();
    }
}

TEST_F(DragTracks, AScriptedMoveOutOfARegionIsNotPulledBack)
{
    StartWithDrawer();
    DropAt(0.5f);
    ASSERT_TRUE(RunUntil([&] { return !drawer->IsAutoMoving(); }, 5));

    // 0.75 lies between the regions, 0.25 from the one at 0.5 and 0.15 from the one at 0.9. Any
    // pull back to the region it left would show as a final place other than 0.75.
    drawer->AutoMoveAlongTrack(0.75f, 100, true);
    ASSERT_TRUE(RunUntil([&] { return !drawer->IsAutoMoving(); }, 5));
    EXPECT_NEAR(drawer->GetPositionAlong(), 0.75f, 1e-3f);
}

TEST_F(DragTracks, MovesBeyondTheEndsStopThereAndAZeroSpeedPlacesAtOnce)
{
    StartWithDrawer();
    // Six units up is far past the two-unit rail, and x is off its line. One frame has to bring
    // back both: the value stops at 1 and the sideways part is dropped, which gives (0, 2, 0).
    drawer->GetTransform()->SetPosition({0.5f, 6, 0});
    RunFrame();
    EXPECT_NEAR(drawer->trackValue, 1, 1e-4f) << "pushed past the end and aside";
    EXPECT_THAT(drawer->GetTransform()->Position(), IsNear(Engine::Vector3(0, 2, 0)));

    // No frame runs between these calls and the checks. The second move therefore has to replace
    // the first, still pending one and place the drawer within the call itself.
    drawer->AutoMoveAlongTrack(0.7f, 100, false);
    drawer->AutoMoveAlongTrack(0.3f, 0, false);
    EXPECT_FALSE(drawer->IsAutoMoving());
    EXPECT_NEAR(drawer->trackValue, 0.3f, 1e-4f);
}

TEST_F(DragTracks, ADrawerDestroyedWhileHeldLeavesNoHoldBehind)
{
    StartWithDrawer();
    drawer->Grab(drawer->GetTransform()->Position());
    const Ref<PlayerInput> input = VaraZirizev::GetPlayerInput();
    // Without this the checks at the end would also pass if the grab had never taken hold.
    ASSERT_TRUE(input->IsDragObjectHeld());
    Engine::Destroy(drawer->GetGameObject());
    // The hold is looked at two frames after the call to Destroy, which gives the input time to
    // notice that its object has gone.
    RunFrames(2);
    EXPECT_FALSE(input->IsDragObjectHeld());
    EXPECT_NE(input->GetDragState(), DragState::Moveable);
}

TEST_F(DragTracks, TheDrawersPlaceAndTheRegionsStatesSurviveASavedGame)
{
    StartWithDrawer();
    DropAt(0.5f);
    ASSERT_TRUE(RunUntil([&] { return !drawer->IsAutoMoving(); }, 5));
    // One region is switched off and the other left on, so a load that gave both the same state
    // would fail one of the last two checks.
    rail->GetSnapData(4)->SetIsEnabled(false);

    SaveQuitAndLoad();
    drawer = Find<Moveable_Drag>("Drawer");
    rail = Find<DragTrack_Straight>("Rail");
    RunFrames(2);
    // The scene's own start value is 0.2, so 0.5 shows that the saved place won over the placing
    // at the start.
    EXPECT_NEAR(drawer->trackValue, 0.5f, 1e-3f);
    EXPECT_THAT(drawer->GetTransform()->Position(), IsNear(Engine::Vector3(0, 1, 0)));
    EXPECT_TRUE(rail->GetSnapData(3)->IsEnabled());
    EXPECT_FALSE(rail->GetSnapData(4)->IsEnabled());
}

// The parameter tells whether the lever has a collider and a rigidbody.
class HingeMoves : public RememberGame, public testing::WithParamInterface<bool>
{
};

TEST_P(HingeMoves, ALeverTurnedByAScriptEndsExactlyAtItsTarget)
{
    const std::string body = GetParam() ? R"({"type": "SphereCollider", "radius": 0.2},
                                             {"type": "Rigidbody", "useGravity": false},)"
                                        : "";
    // Half of a 90 degree hinge is 45 degrees, the angle expected between the lever's up axis and
    // the world's.
    StartWith(R"({"name": "Pivot", "components": [{"type": "DragTrack_Hinge", "maxAngle": 90}]},
                 {"name": "Lever", "components": [)" +
              body + R"({"type": "Moveable_Drag", "track": "Pivot", "trackValueOnStart": 0.5}]})");
    const Ref<Moveable_Drag> lever = Find<Moveable_Drag>("Lever");
    RunFor(0.3f);
    EXPECT_NEAR(lever->trackValue, 0.5f, 1e-3f);
    EXPECT_NEAR(Engine::Math::Angle(lever->GetTransform()->Up(), Engine::Math::up), 45, 0.1f);

    // Both the value and the real angle are checked at the target, as a body might stop short or
    // swing past while the value already reads 0.
    lever->AutoMoveAlongTrack(0, 100, true);
    ASSERT_TRUE(RunUntil([&] { return !lever->IsAutoMoving(); }, 10));
    EXPECT_NEAR(lever->trackValue, 0, 1e-3f);
    EXPECT_NEAR(Engine::Math::Angle(lever->GetTransform()->Up(), Engine::Math::up), 0, 0.1f);
}

// Bool() supplies false and true, so the test runs once for each kind of lever.
INSTANTIATE_TEST_SUITE_P(WithAndWithoutABody, HingeMoves, testing::Bool());

} // namespace

namespace
{

class RememberedMoveables : public RememberGame
{
};

TEST_F(RememberedMoveables, ALeversTurnsAndACratesMoveAndSwitchOffAreKeptAcrossAVisit)
{
    StartWith(R"({"name": "Wheel", "components": [{"type": "ConstantID", "constantID": 50},
                   {"type": "DragTrack_Hinge", "doLoop": true, "limitRevolutions": true, "maxRevolutions": 3}]},
                 {"name": "Handle", "components": [{"type": "Moveable_Drag", "track": "Wheel"},
                   {"type": "RememberMoveable", "constantID": 51}]},
                 {"name": "Crate", "components": [{"type": "Moveable"},
                   {"type": "RememberMoveable", "constantID": 52, "startState": "Off"}]})");
    const Ref<Moveable_Drag> handle = Find<Moveable_Drag>("Handle");
    const Ref<Moveable> crate = Find<Moveable>("Crate");
    const int deactivated = Engine::Layers::NameToLayer(GetSettings()->deactivatedLayer);
    EXPECT_EQ(crate->GetGameObject()->Layer(), deactivated) << "starts off";

    // The whole turns are kept apart from the fraction: one turn and 0.25 of the next read as 1.25
    // from GetPositionAlong(), well inside the limit of 3.
    handle->revolutions = 1;
    Find<DragTrack_Hinge>("Wheel")->SetPositionAlong(0.25f, handle);
    // A ten second move in world space, left after a single frame. The crate is expected at the
    // end of it on return, not at the small distance it had covered.
    crate->Move(Engine::Vector3(4, 0, 0), MoveMethod::Linear, true, 10, TransformType::Translate, false, {}, true);
    RunFrame();
    LeaveAndReturn();

    const Ref<Moveable_Drag> returnedHandle = Find<Moveable_Drag>("Handle");
    const Ref<Moveable> returnedCrate = Find<Moveable>("Crate");
    RunFrame();
    EXPECT_EQ(returnedHandle->revolutions, 1);
    EXPECT_NEAR(returnedHandle->GetPositionAlong(), 1.25f, 1e-3f);
    EXPECT_THAT(returnedCrate->GetTransform()->Position(), IsNear(Engine::Vector3(4, 0, 0)))
        << "at the end of the move it was making";
    EXPECT_FALSE(returnedCrate->IsMoving(TransformType::Translate));
    EXPECT_EQ(returnedCrate->GetGameObject()->Layer(), deactivated) << "still off";
}

} // namespace

namespace
{

class DragTrackSetUp : public RememberGame
{
};

// The drawer is left at 0.8, while its start value is 0.1. Two frames after the return give a late
// placing by the set-up the chance to pull it back to 0.1, which the first check would catch.
TEST_F(DragTrackSetUp, ARetainedDrawerRestoredBeforeItsSetUpEndsStaysWhereItWasLoaded)
{
    StartWith(R"({"name": "Rail", "components": [{"type": "ConstantID", "constantID": 60},
                   {"type": "DragTrack_Straight"}]},
                 {"name": "Drawer", "children": [{"name": "Knob", "position": [0.3, 0, 0]}], "components": [
                   {"type": "Moveable_Drag", "track": "Rail", "retainOriginalTransform": true, "trackValueOnStart": 0.1},
                   {"type": "RememberMoveable", "constantID": 61}]})");
    const Ref<Moveable_Drag> drawer = Find<Moveable_Drag>("Drawer");
    EXPECT_NEAR(drawer->trackValue, 0.1f, 1e-4f);
    Find<DragTrack>("Rail")->SetPositionAlong(0.8f, drawer);
    LeaveAndReturn();
    RunFrames(2);
    EXPECT_NEAR(Find<Moveable_Drag>("Drawer")->trackValue, 0.8f, 1e-4f) << "the set-up's late placing stood aside";
    // 0.8 of two units is 1.6, and the knob keeps its own offset of 0.3 to the side, so the child
    // has moved with the drawer.
    EXPECT_THAT(Find("Drawer/Knob")->GetTransform()->Position(), IsNear(Vector3(0.3f, 1.6f, 0)));
}

TEST_F(DragTrackSetUp, AMoveStartedOnArrivalInARegionIsNotCutShortByThatArrival)
{
    // A pull so fast that the drawer lands on the region's centre in one step, so that it arrives and ends at once.
    StartWith(R"({"name": "Rail", "components": [{"type": "DragTrack_Straight", "doSnapping": true,
                   "snapSpeed": 1000000, "allTrackSnapData": [{"positionAlong": 0.5, "id": 1}]}]},
                 {"name": "Drawer", "components": [{"type": "Moveable_Drag", "track": "Rail"}]})");
    const Ref<Moveable_Drag> drawer = Find<Moveable_Drag>("Drawer");
    // Heard inside the arrival's end test, as a region's list that runs at once would be.
    const Engine::Subscription onward = EventManager::OnDraggableSnap.Subscribe(
        [&](auto, auto, const TrackSnapData&) { drawer->AutoMoveAlongTrack(0.9f, 50, true); });
    Find<DragTrack>("Rail")->SetPositionAlong(0.45f, drawer);
    drawer->Grab(drawer->GetTransform()->Position());
    drawer->LetGo();
    ASSERT_TRUE(RunUntil([&] { return drawer->activeAutoMove && drawer->activeAutoMove->targetValue == 0.9f; }, 5));
    // Taken as soon as the new move is the active one. At the pull's huge speed the drawer would
    // already be at 0.9, so a value under 0.6 shows that the move uses its own speed of 50.
    EXPECT_LT(drawer->trackValue, 0.6f) << "the onward move runs at its own pace";
    ASSERT_TRUE(RunUntil([&] { return !drawer->IsAutoMoving(); }, 10));
    EXPECT_NEAR(drawer->trackValue, 0.9f, 1e-3f);
}

} // namespace
