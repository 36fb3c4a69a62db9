/*
 * Runs timed moves of position, rotation and scale on a box and checks when each ends and what is
 * saved while one is under way. The box is the child of a parent at x = 10, so a local and a world
 * position are never mistaken for each other. Saving takes two routes: the helpers Saved and
 * Restore pass the data through text by hand, and one test goes through a whole saved game.
 */
#include "framework/moveables/Moveable.h"
#include "framework/save/Serializer.h"
#include "framework/save/remember/MoveableData.h"
#include "tests/framework/save/RememberGame.h"

#include <gmock/gmock.h>

using namespace Ovix;
using Engine::Ref;
using Engine::Vector3;

namespace
{

class TimedMoves : public RememberGame
{
public:
    Ref<Moveable> StartWithChild()
    {
        StartWith(R"({"name": "Parent", "position": [10, 0, 0],
                      "children": [{"name": "Box", "components": [{"type": "Moveable"}]}]})");
        return Find<Moveable>("Parent/Box");
    }

    /// What a remembered moveable keeps: the object's world pose, then the ends of its moves, through saved text.
    static MoveableData Saved(Ref<Moveable> moveable)
    {
        // The pose has to be filled in before SaveData, which then replaces the parts that are
        // moving with the ends of their moves. Done the other way round, the half-way pose would
        // overwrite those ends.
        const Ref<Engine::Transform> transform = moveable->GetTransform();
        MoveableData data;
        data.LocX = transform->Position().x;
        data.LocY = transform->Position().y;
        data.LocZ = transform->Position().z;
        const Vector3 euler = transform->EulerAngles();
        data.RotX = euler.x;
        data.RotY = euler.y;
        data.RotZ = euler.z;
        moveable->SaveData(data);
        return *Serializer::LoadScriptData<MoveableData>(Serializer::SaveScriptData(data));
    }

    static void Restore(Ref<Moveable> moveable, const MoveableData& data)
    {
        // The position is set before LoadData, so the moveable takes up its data from where the
        // object was saved.
        moveable->GetTransform()->SetPosition({data.LocX, data.LocY, data.LocZ});
        moveable->LoadData(data);
    }
};

TEST_F(TimedMoves, ALocalMoveSavedHalfWayLoadsAtItsWorldEndAndStays)
{
    const Ref<Moveable> box = StartWithChild();
    // Local 4 under the parent at 10 is 14 in the world. The move is linear and takes 2 seconds.
    box->Move(Vector3(4, 0, 0), MoveMethod::Linear, false, 2, TransformType::Translate, false, {}, true);
    RunFor(1);
    EXPECT_TRUE(box->IsMoving(TransformType::Translate));
    const MoveableData data = Saved(box);
    // After one second the box is at 12 in the world, and that is what Saved first writes. Reading
    // 14 shows that SaveData put the end of the move in its place.
    EXPECT_FLOAT_EQ(data.LocX, 14);

    // Takes the box back to its parent's origin, so that only the restored data can bring it to
    // 14.
    box->GetTransform()->SetLocalPosition({});
    Restore(box, data);
    // Time enough for the whole move to run again. If it resumed and took the world value 14 as a
    // local one, the box would end at 24.
    RunFor(2);
    EXPECT_FALSE(box->IsMoving(TransformType::Translate));
    EXPECT_THAT(box->GetTransform()->Position(), IsNear(Vector3(14, 0, 0)));
}

TEST_F(TimedMoves, ALocalMoveUnderAParentSavedHalfWayComesBackFromASavedGameAtItsWorldEnd)
{
    StartWith(R"({"name": "Parent", "position": [10, 0, 0], "children": [{"name": "Box",
                  "components": [{"type": "Moveable"}, {"type": "RememberMoveable", "constantID": 61}]}]})");
    Find<Moveable>("Parent/Box")
        ->Move(Vector3(4, 0, 0), MoveMethod::Linear, false, 2, TransformType::Translate, false, {}, true);
    RunFor(1);
    SaveQuitAndLoad();

    const Ref<Moveable> box = Find<Moveable>("Parent/Box");
    RunFor(2);
    EXPECT_FALSE(box->IsMoving(TransformType::Translate));
    EXPECT_THAT(box->GetTransform()->Position(), IsNear(Vector3(14, 0, 0)));
    // A further second would reveal a move that was still running after the load and carried the
    // box past its end.
    RunFor(1);
    EXPECT_THAT(box->GetTransform()->Position(), IsNear(Vector3(14, 0, 0))) << "and stands still there";
}

TEST_F(TimedMoves, EachChannelRunsToItsEndAtItsOwnPace)
{
    const Ref<Moveable> box = StartWithChild();
    // The last argument is false for both calls, so the second move leaves the first one running.
    box->Move(Vector3(0, 2, 0), MoveMethod::Linear, false, 1, TransformType::Translate, false, {}, false);
    box->Move(Vector3(3, 3, 3), MoveMethod::Smooth, false, 2, TransformType::Scale, false, {}, false);
    RunFor(0.5f);
    EXPECT_TRUE(box->IsMoving(TransformType::Translate));
    EXPECT_TRUE(box->IsMoving(TransformType::Scale));
    // 1.1 seconds in all: past the end of the one second translation, but inside the two second
    // scaling.
    RunFor(0.6f);
    EXPECT_THAT(box->GetTransform()->LocalPosition(), IsNear(Vector3(0, 2, 0)));
    EXPECT_FALSE(box->IsMoving(TransformType::Translate));
    EXPECT_TRUE(box->IsMoving(TransformType::Scale));
    RunFor(1);
    EXPECT_THAT(box->GetTransform()->LocalScale(), IsNear(Vector3(3, 3, 3)));
}

TEST_F(TimedMoves, AClearingMoveStopsTheOthersAndAMoveToWhereItStandsIsInstant)
{
    const Ref<Moveable> box = StartWithChild();
    box->Move(Vector3(5, 0, 0), MoveMethod::Linear, false, 1, TransformType::Translate, false, {}, false);
    // The last argument is true here, which stops the translation that is already running while
    // the new rotation goes ahead.
    box->Move(Vector3(0, 0, 90), MoveMethod::Linear, false, 1, TransformType::Rotate, true, {}, true);
    EXPECT_FALSE(box->IsMoving(TransformType::Translate));
    EXPECT_TRUE(box->IsMoving(TransformType::Rotate));

    // The box already has a scale of 1 on each axis, so there is no way to go and the channel
    // isn't running even right after the call.
    box->Move(Vector3(1, 1, 1), MoveMethod::Linear, false, 1, TransformType::Scale, false, {}, false);
    EXPECT_FALSE(box->IsMoving(TransformType::Scale));
}

TEST_F(TimedMoves, EndingPutsRunningChannelsAtTheirEndsAndSwitchingOffFreezes)
{
    const Ref<Moveable> box = StartWithChild();
    box->Move(Vector3(0, 0, 90), MoveMethod::Curved, false, 1, TransformType::Rotate, false, {}, false);
    // No frame has run, so the 90 degrees come from EndMovement alone.
    box->EndMovement();
    EXPECT_NEAR(box->GetTransform()->LocalEulerAngles().z, 90, 1e-3);

    box->Move(Vector3(4, 0, 0), MoveMethod::Linear, false, 2, TransformType::Translate, false, {}, false);
    RunFor(1);
    VaraZirizev::GetEventManager()->Call_OnManuallySwitchOvix(false);
    const Vector3 frozen = box->GetTransform()->Position();
    // Another 2 seconds would have finished the move at 4, so a box that still stands at its
    // half-way place has really been frozen.
    RunFor(2);
    EXPECT_THAT(box->GetTransform()->Position(), IsNear(frozen));
}

TEST_F(TimedMoves, AWorldScaleOverTimeWarnsAndScalesLocally)
{
    const Ref<Moveable> box = StartWithChild();
    // The third argument asks for world space, which scaling over time doesn't support; the move
    // still runs, but on the local scale.
    box->Move(Vector3(2, 2, 2), MoveMethod::Linear, true, 1, TransformType::Scale, false, {}, false);
    EXPECT_THAT(Warnings(),
                testing::Contains(testing::HasSubstr("Cannot change the world-space scale value of Box over time.")));
    RunFor(1.1f);
    EXPECT_THAT(box->GetTransform()->LocalScale(), IsNear(Vector3(2, 2, 2)));
}

} // namespace
