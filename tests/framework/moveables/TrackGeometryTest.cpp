/*
 * Checks the geometry of straight, curved and hinge tracks: how a place on the track becomes a
 * pose, how a pose is read back as a fraction, and where loops and ends stop. It also covers the
 * choice of a snap region, the saved text of region states, and the colliders that stop a body at
 * the ends. Most tests place the draggable directly or through SetPositionAlong and then ask the
 * track for its reading, so writing and reading are held against each other.
 */
#include "framework/moveables/DragTrack_Curved.h"
#include "framework/moveables/DragTrack_Hinge.h"
#include "framework/moveables/DragTrack_Straight.h"
#include "framework/moveables/Moveable_Drag.h"
#include "framework/save/Serializer.h"
#include "framework/save/remember/RememberTrack.h"
#include "framework/save/remember/TrackData.h"
#include "tests/support/GameTest.h"

#include "engine/physics/Collider.h"

#include <gmock/gmock.h>

using namespace Ovix;
using Engine::Ref;
using Engine::Vector3;
namespace Math = Engine::Math;

namespace
{

/// One track of the kind given and a draggable without a body on it, starting at 0.
class TrackGeometry : public GameTest
{
public:
    // The track's type name goes into the scene text through the engine's type information, so one
    // helper serves each kind of track. Fields that are given have to begin with a comma, as they
    // follow the type.
    template <class Track>
    Ref<Track> StartWith(std::string_view trackFields)
    {
        WriteGameScene("Main", std::string(R"({"name": "Track", "components": [{"type": ")") +
                                   std::string(Engine::TypeOf<Track>().name) + "\"" + std::string(trackFields) +
                                   R"(}]},
            {"name": "Thing", "components": [{"type": "Moveable_Drag", "track": "Track"}]})");
        Start();
        Warnings();
        thing = Find<Moveable_Drag>("Thing");
        return Find<Track>("Track");
    }

    Ref<Moveable_Drag> thing;
};

TEST_F(TrackGeometry, WhichArcsAndHingesLoop)
{
    // Loops() depends on the angle alone here, so plain objects outside a scene will do.
    DragTrack_Curved arc;
    DragTrack_Hinge hinge;
    for (const float angle : {60.f, 360.f, 400.f})
    {
        arc.maxAngle = hinge.maxAngle = angle;
        // The two kinds differ above a full circle: at 400 degrees the hinge loops and the arc
        // doesn't.
        EXPECT_EQ(arc.Loops(), angle == 360) << angle;
        EXPECT_EQ(hinge.Loops(), angle >= 360) << angle;
    }
}

TEST_F(TrackGeometry, AStraightTrackHoldsOnlyTheDistanceAlongItAndRollsByTheDistanceTravelled)
{
    const auto track = StartWith<DragTrack_Straight>(R"(, "rotationType": "Roll")");
    // One unit past the end and 0.7 off the line: the reading stops at 1 and the sideways part is
    // dropped.
    thing->GetTransform()->SetPosition({0.7f, 3, 0});
    RunFrame();
    EXPECT_NEAR(thing->trackValue, 1, 1e-4f);
    EXPECT_THAT(thing->GetTransform()->Position(), IsNear(Vector3(0, 2, 0)));

    track->SetPositionAlong(0.5f, thing);
    // One unit along with the collider's radius of 0.5: half a unit over the radius, one radian.
    EXPECT_NEAR(Math::Angle(thing->GetTransform()->Rotation(), Math::identity), 57.3f, 0.1f);
    // The thing already stands at 0.5, so only the way of turning changes. One unit along times a
    // thread of 2 is two radians, or 114.6 degrees, whatever the collider's radius.
    track->rotationType = DragRotationType::Screw;
    track->screwThread = 2;
    track->SetPositionAlong(0.5f, thing);
    EXPECT_NEAR(Math::Angle(thing->GetTransform()->Rotation(), Math::identity), 114.6f, 0.1f);
}

TEST_F(TrackGeometry, AZeroLengthTrackGivesNoNaN)
{
    // With no length, dividing a distance by it would give 0/0 or an infinite value. Each route
    // that could divide is tried in turn: the frame update, the automatic move and the reading
    // from a screen point.
    const auto track = StartWith<DragTrack_Straight>(R"(, "maxDistance": 0)");
    thing->GetTransform()->SetPosition({1, 1, 0});
    RunFrames(2);
    thing->AutoMoveAlongTrack(0.5f, 100, false);
    RunFrames(5);
    EXPECT_FALSE(std::isnan(thing->trackValue));
    EXPECT_THAT(thing->GetTransform()->Position(), IsNear(Vector3(0, 0, 0)));
    EXPECT_FALSE(std::isnan(track->GetScreenPointProportionAlong({10, 10}, {}, thing)));
}

TEST_F(TrackGeometry, AnArcReadsItsPositionFromTheAngleAndBeyondTheFarSideAsTheStart)
{
    const auto track = StartWith<DragTrack_Curved>(R"(, "maxAngle": 90)");
    for (const float along : {0.f, 0.25f, 0.5f, 1.f})
    {
        track->SetPositionAlong(along, thing);
        EXPECT_NEAR(track->GetDecimalAlong(thing), along, 1e-4f) << along;
        // The thing has to stay on the circle of radius 2 around the track's origin wherever it is
        // placed.
        EXPECT_NEAR(Math::Distance(thing->GetTransform()->Position(), Vector3{}), 2, 1e-4f);
    }
    // The arc covers 0 to 90 degrees, so the middle of the open part is at 225. At 240 the thing
    // is 120 degrees from the start and 150 from the end, and so it reads as the start.
    const Vector3 at240 = Math::AngleAxis(240, Math::forward) * Vector3(2, 0, 0);
    thing->GetTransform()->SetPosition(at240);
    EXPECT_EQ(track->GetDecimalAlong(thing), 0);
}

TEST_F(TrackGeometry, AHingeReadsSmallTurnsExactly)
{
    const auto track = StartWith<DragTrack_Hinge>(R"(, "maxAngle": 90)");
    // 0.0001 of 90 degrees is 0.009 degrees. The cosine of so small an angle rounds to 1 in a
    // float, so reading it through an arccosine would give 0 and fail here.
    for (const float along : {0.0001f, 0.001f, 0.999f})
    {
        track->SetPositionAlong(along, thing);
        EXPECT_NEAR(track->GetDecimalAlong(thing), along, 2e-5f) << along;
    }
}

TEST_F(TrackGeometry, ALoopingHingeLimitedToTwoTurnsStopsAtBothEnds)
{
    const auto track = StartWith<DragTrack_Hinge>(R"(, "doLoop": true, "limitRevolutions": true, "maxRevolutions": 2)");
    RunFrame();
    // The thing goes from 18 degrees past the start to 18 before it, which on a loop would read as
    // 0.95 of the turn before. As it is in its first turn, it has to stop at 0 with no turn taken
    // off.
    thing->trackValue = 0.05f;
    thing->GetTransform()->SetRotation(Math::AngleAxis(-18, Math::forward));
    track->UpdateDraggable(thing);
    EXPECT_EQ(thing->revolutions, 0);
    EXPECT_NEAR(thing->trackValue, 0, 1e-4f) << "no turning back past the start in the first turn";

    // Turned forwards a little past the end of the second turn.
    for (int step = 1; step <= 25; ++step)
    {
        thing->GetTransform()->SetRotation(Math::AngleAxis(step * 30.f, Math::forward));
        track->UpdateDraggable(thing);
    }
    // Turns count from 0, so the end of the second one is revolutions 1 with a trackValue of 1,
    // which add up to 2.
    EXPECT_EQ(thing->revolutions, 1);
    EXPECT_NEAR(thing->GetPositionAlong(), 2, 1e-3f) << "stopped at the end of the second turn";
}

TEST_F(TrackGeometry, AReleaseIsPulledToTheRegionBehindAndNotToOneOutOfReach)
{
    const auto track = StartWith<DragTrack_Straight>(R"(, "doSnapping": true,
        "allTrackSnapData": [{"positionAlong": 0.45, "id": 0}, {"positionAlong": 0.55, "id": 1},
                             {"positionAlong": 0.9, "id": 2, "width": 0.05}])");
    RunFrame();
    // At 0.52 the thing is 0.07 past the first region and 0.03 short of the second. The one behind
    // is chosen although the other is nearer.
    track->SetPositionAlong(0.52f, thing);
    track->DoSnapCheck(thing);
    ASSERT_TRUE(thing->activeAutoMove);
    EXPECT_EQ(thing->activeAutoMove->targetValue, 0.45f);

    // Clears the move found above, so that the last check sees only what the second DoSnapCheck
    // does.
    thing->StopAutoMove(false);
    // 0.7 is 0.2 from the region at 0.9, whose width is just 0.05, and 0.15 past the one at 0.55,
    // so no region reaches it.
    track->SetPositionAlong(0.7f, thing);
    track->DoSnapCheck(thing);
    EXPECT_FALSE(thing->activeAutoMove);
}

TEST_F(TrackGeometry, ANewRegionTakesTheFirstIDThatOnePassLeavesFree)
{
    EXPECT_EQ(TrackSnapData(0.5f, {}).ID(), 0);
    // IDs 0 and 1 are taken and 2 is the first gap, so the new region doesn't go on from the
    // highest ID.
    EXPECT_EQ(TrackSnapData(0.5f, {0, 1, 3}).ID(), 2);
    EXPECT_EQ(TrackSnapData(0.5f, {0, 1, 2}).width, 0.1f);
}

TEST_F(TrackGeometry, RegionStatesAreWrittenInOrderAndUnknownRegionsPassedOver)
{
    const auto track = StartWith<DragTrack_Straight>(R"(, "allTrackSnapData": [
        {"positionAlong": 0.1, "id": 0}, {"positionAlong": 0.5, "id": 1, "isDisabled": true},
        {"positionAlong": 0.9, "id": 2}])");
    const Ref<RememberTrack> remember = track->GetGameObject()->AddComponent<RememberTrack>();
    const std::optional<TrackData> saved = Serializer::LoadScriptData<TrackData>(remember->SaveData());
    ASSERT_TRUE(saved);
    // Each region is written as its ID, a colon, 1 for enabled or 0 for disabled, and a closing
    // bar, the last one included.
    EXPECT_EQ(saved->enabledStates, "0:1|1:0|2:1|");

    TrackData loaded = *saved;
    // Region 9 doesn't exist and has to be skipped without stopping the reading, as the entry for
    // 2 comes after it. Region 1 isn't listed and keeps its state.
    loaded.enabledStates = "0:0|9:0|2:0|";
    remember->LoadData(Serializer::SaveScriptData(loaded));
    EXPECT_FALSE(track->GetSnapData(0)->IsEnabled());
    EXPECT_FALSE(track->GetSnapData(1)->IsEnabled()) << "unchanged";
    EXPECT_FALSE(track->GetSnapData(2)->IsEnabled());
}

} // namespace

namespace
{

/// A ball with a body on one of two straight rails, whose end colliders come from the content's template.
class EndColliders : public GameTest
{
public:
    void StartWithBall(bool shipTemplate)
    {
        // The template has to be written before Start(), because the ball's track makes its end
        // colliders while the game starts.
        if (shipTemplate)
            WriteContent("resources/DragCollider.json",
                         R"({"name": "DragCollider", "components": [{"type": "BoxCollider", "size": [1, 1, 0.01]}]})");
        WriteGameScene("Main", R"(
            {"name": "First", "components": [{"type": "DragTrack_Straight"}]},
            {"name": "Second", "position": [5, 0, 0], "components": [{"type": "DragTrack_Straight"}]},
            {"name": "Ball", "components": [{"type": "SphereCollider", "radius": 0.25},
              {"type": "Rigidbody", "useGravity": false}, {"type": "Moveable_Drag", "track": "First"}]})");
        Start();
        ball = Find<Moveable_Drag>("Ball");
    }

    Ref<Moveable_Drag> ball;
};

TEST_F(EndColliders, EachTrackMakesItsOwnEndStopsAndTheOldOnesGoAtOnce)
{
    StartWithBall(true);
    Warnings();
    ASSERT_TRUE(ball->maxCollider && ball->minCollider);
    EXPECT_EQ(ball->maxCollider->GetGameObject()->Name(), "Ball_UpperLimit");
    // The ball's radius of 0.25 is added beyond each end of the two-unit track, so the ball
    // touches the stops when its centre is exactly at 0 or 2.
    EXPECT_THAT(ball->maxCollider->GetTransform()->Position(), IsNear(Vector3(0, 2.25f, 0)));
    EXPECT_THAT(ball->minCollider->GetTransform()->Position(), IsNear(Vector3(0, -0.25f, 0)));
    // The plate lies across the track: its thin axis runs along it.
    EXPECT_NEAR(std::fabs(Math::Dot(ball->maxCollider->GetTransform()->Forward(), Math::up)), 1, 1e-4f);
    // Keeps hold of the first track's upper stop, to tell it from the new one and to see it go.
    const Ref<Engine::Collider> oldUpper = ball->maxCollider;

    ball->SnapToTrack(Find<DragTrack>("Second"), 0.5f);
    ASSERT_TRUE(ball->maxCollider);
    EXPECT_NE(ball->maxCollider, oldUpper);
    // The stop is a child of its track and not of the ball, so it stays in place while the ball
    // moves.
    EXPECT_EQ(ball->maxCollider->GetTransform()->Parent(), Find("Second")->GetTransform());
    EXPECT_THAT(ball->maxCollider->GetTransform()->Position(), IsNear(Vector3(5, 2.25f, 0)));
    RunFrame();
    EXPECT_FALSE(oldUpper);
}

TEST_F(EndColliders, WithoutTheTemplateTheTracksWarnOnceAndGoOnWithoutEndStops)
{
    StartWithBall(false);
    // Moving to the second track is a second occasion to miss the template, yet just one warning
    // may appear, and the ball still has to reach the middle of that track.
    ball->SnapToTrack(Find<DragTrack>("Second"), 0.5f);
    EXPECT_THAT(Warnings(), testing::Contains(testing::HasSubstr("DragCollider")).Times(1));
    EXPECT_FALSE(ball->maxCollider);
    EXPECT_THAT(ball->GetTransform()->Position(), IsNear(Vector3(5, 1, 0)));
}

} // namespace
