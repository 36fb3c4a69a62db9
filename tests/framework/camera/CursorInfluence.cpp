/*
 * Tests the camera that leans towards the cursor. PointAt moves the pointer through the device and
 * runs a frame, after which each call of CreateRotationOffset moves the camera's stored offset one
 * step nearer to its goal. Building a GameCameraData then turns that offset into a shift or a
 * rotation, depending on the lens. A last test checks the clamping helper of the camera class by
 * itself.
 */
#include "engine/platform/DeviceEvent.h"
#include "framework/camera/CursorInfluenceCamera.h"
#include "framework/camera/GameCameraData.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/PlayerInput.h"
#include "tests/framework/camera/CameraGame.h"

using namespace Ovix;
using Engine::Ref;
using Engine::Vector2;
using Engine::Vector3;

namespace
{

class CursorInfluence : public CameraGame
{
public:
    /// A screen large enough that the pixel by which the framework keeps its cursor inside hardly counts.
    static constexpr Engine::Vector2Int screen{2000, 1000};

    void StartWithCursorCamera(std::string_view fields = "")
    {
        StartOn(GameCamera("Nudged", 0, "CursorInfluenceCamera",
                           fmt::format(R"("targetIsPlayer": false, "followCursor": true{}{})",
                                       fields.empty() ? "" : ", ", fields)),
                screen);
        nudged = Find<CursorInfluenceCamera>("Nudged");
    }

    /// Moves the pointer; answers the framework's cursor as an offset from the screen's centre, -1 to 1 on each axis.
    Vector2 PointAt(Vector2 position)
    {
        Device().Inject({.kind = Engine::DeviceEvent::Kind::PointerMoved, .position = position});
        RunFrame();
        const Vector2 cursor = VaraZirizev::GetPlayerInput()->GetMousePosition();
        // Half the screen maps to 1: with x from 0 to 2000, a cursor at 1999 gives 0.999 and one
        // at 1000 gives 0.
        return {cursor.x / (screen.x / 2.f) - 1, cursor.y / (screen.y / 2.f) - 1};
    }

    /// Many snapshots, as the main camera takes one each frame.
    Vector2 Settle()
    {
        Vector2 offset{};
        // A step covers 5% of what remains, so after 300 of them 0.95 to the power of 300 is left,
        // far below the tolerance.
        for (int frame = 0; frame < 300; ++frame)
            offset = nudged->CreateRotationOffset();
        return offset;
    }

    Ref<CursorInfluenceCamera> nudged;
};

} // namespace

TEST_F(CursorInfluence, TheCursorAtAnEdgeNudgesTheViewByTheInfluence_AndACornerIgnoresTheLimits)
{
    StartWithCursorCamera(R"("constrainCursorInfluenceY": true, "limitCursorInfluenceY": [-0.5, 0.5])");
    const Vector2 edge = PointAt({screen.x, screen.y / 2.f});
    EXPECT_NEAR(edge.x, 1, 2e-3f) << "the cursor stays a pixel inside the screen";
    EXPECT_THAT(Settle(), IsNear(Vector2{0.3f * edge.x, 0}, 1e-4f));

    const Vector2 corner = PointAt({screen.x, screen.y});
    // Held to 0.5, the cursor would give a y of only 0.05; in the corner it gives nearly 0.1.
    EXPECT_THAT(Settle(), IsNear(Vector2{0.3f * corner.x, 0.1f * corner.y}, 1e-4f))
        << "the limit of 0.5 does not hold in the corner";
}

TEST_F(CursorInfluence, EachSnapshotCoversAShareOfTheWayAndNoneOutsideGameplay)
{
    StartWithCursorCamera();
    const Vector2 edge = PointAt({screen.x, screen.y / 2.f});
    const Vector2 first = nudged->CreateRotationOffset();
    // One step from zero is 3 / 60 = 0.05 of the goal, about 0.015 here.
    EXPECT_NEAR(first.x, 0.3f * edge.x * 0.05f, 1e-5f) << "speed 3 at 60 frames a second covers 5% a frame";

    GetStateHandler()->SetEnforceCutsceneMode(true);
    EXPECT_EQ(nudged->CreateRotationOffset(), first) << "kept, not reset, outside gameplay";
    GetStateHandler()->SetEnforceCutsceneMode(false);
}

TEST_F(CursorInfluence, AnOrthographicSnapshotIsShiftedAlongTheCamerasRight_APerspectiveOneTurned)
{
    StartWithCursorCamera();
    PointAt({screen.x, screen.y / 2.f});
    nudged->actualCursorOffset = {0.3f, 0};
    // At speed 0 a snapshot leaves the offset at the 0.3 set by hand, so both snapshots start from
    // the same value.
    nudged->followCursorSpeed = 0;
    const GameCameraData shifted(*nudged);
    EXPECT_THAT(shifted.position, IsNear(Vector3{0.3f, 0, -10}));

    nudged->Camera()->orthographic = false;
    const GameCameraData turned(*nudged);
    EXPECT_THAT(turned.position, IsNear(Vector3{0, 0, -10}));
    // The perspective camera stays in place, and the offset of 0.3 becomes a turn of 1.5 degrees
    // about the vertical axis.
    EXPECT_NEAR(Engine::Math::EulerAngles(turned.rotation).y, 1.5f, 1e-3f);
}

TEST(CameraAxis, AValueIsConstrainedBetweenTheEndsWhicheverIsSmaller)
{
    // The range is given from 10 down to 2: 5 lies inside and stays, 12 comes back to 10 and 1
    // goes up to 2. A range of one point gives that point.
    EXPECT_FLOAT_EQ(_Camera::ConstrainAxis(5, {10, 2}), 5);
    EXPECT_FLOAT_EQ(_Camera::ConstrainAxis(12, {10, 2}), 10);
    EXPECT_FLOAT_EQ(_Camera::ConstrainAxis(1, {10, 2}), 2);
    EXPECT_FLOAT_EQ(_Camera::ConstrainAxis(1, {3, 3}), 3);
}
