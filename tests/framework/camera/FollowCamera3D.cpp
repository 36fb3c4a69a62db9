/*
 * Drives a 3D game camera with a ball and checks, frame by frame, how each axis answers. A test
 * starts the scene with its own camera fields, moves the ball, runs frames and reads the camera's
 * place or angles back. An axis stays locked unless the fields unlock it, so each test unlocks
 * just what it measures. Most tests set the damping to 0, which lets the camera arrive within one
 * frame.
 */
#include "framework/camera/GameCamera.h"
#include "tests/framework/camera/CameraGame.h"

#include <fmt/format.h>

using namespace Ovix;
using Engine::Ref;
using Engine::Vector3;
using testing::FloatNear;

namespace
{

/// A 3D follow camera ten units behind a ball at the origin, seeing it through a perspective lens.
class FollowCamera3D : public CameraGame
{
public:
    // The fields go into the GameCamera component as raw JSON after a comma, so they must not be
    // empty or end in a comma. The camera is attached and one frame has run on return, so a test
    // sees it already settled.
    void StartFollowing(std::string_view fields, Vector3 angles = {})
    {
        StartOn(fmt::format(R"({{"name": "Ball", "position": [0, 0, 0]}},)"
                            R"( {{"name": "Follow", "position": [0, 2, -10], "rotation": [{}, {}, {}],)"
                            R"( "components": [{{"type": "Camera", "orthographic": false}},)"
                            R"( {{"type": "GameCamera", "targetIsPlayer": false, "target": "Ball",)"
                            R"( "actFromDefaultPlayerStart": false, {}}}]}})",
                            angles.x, angles.y, angles.z, fields));
        follow = Find<Ovix::GameCamera>("Follow");
        ball = Find<Engine::Transform>("Ball");
        mainCamera->SetGameCamera(follow);
        RunFrame();
    }

    Vector3 Position() { return follow->GetTransform()->Position(); }
    // The engine gives angles from 0 to 360, so a pitch of -10 reads back as 350.
    Vector3 Angles() { return follow->GetTransform()->EulerAngles(); }

    Ref<Ovix::GameCamera> follow;
    Ref<Engine::Transform> ball;
};

} // namespace

TEST_F(FollowCamera3D, WithEveryAxisLockedTheCameraNeverMoves)
{
    StartFollowing(R"("dampSpeed": 0)", {10, 20, 0});
    EXPECT_TRUE(follow->AllLocked());
    EXPECT_EQ(mainCamera->Camera()->transparencySortMode, Engine::TransparencySortMode::Perspective)
        << "the main camera sorts as its perspective view does";
    // The ball moves on all three axes, so an axis that was not locked would show.
    ball->SetPosition({5, 3, 7});
    RunFrames(3);
    EXPECT_THAT(Position(), IsNear(Vector3(0, 2, -10)));
    EXPECT_THAT(Angles(), IsNear(Vector3(10, 20, 0), 1e-3f));
}

TEST_F(FollowCamera3D, AnAxisDrivenByTheTargetMovesByItsDisplacementTimesTheGradient)
{
    StartFollowing(R"("dampSpeed": 0, "lockXLocAxis": false, "lockYLocAxis": false, "yGradientLoc": 0.5,)"
                   R"( "yOffsetLoc": 1, "lockZLocAxis": false, "zLocConstrainType": "TargetZ",)"
                   R"( "limitZ": true, "constrainZ": [-12, -9])");
    EXPECT_THAT(Position(), IsNear(Vector3(0, 3, -10))) << "the offset shows from the first frame";
    // From the start at (0, 2, -10), x goes 4 x 1 to 4, and y goes to 2 + 2 x 0.5 + 1 = 4. The z
    // axis would leave its range, so it stops at -9.
    ball->SetPosition({4, 2, 5});
    RunFrame();
    EXPECT_THAT(Position(), IsNear(Vector3(4, 4, -9))) << "z clamped to its range";

    // With damping, a frame closes only dampSpeed x frame time of the gap. The gap on x is 4, so a
    // frame of 0.02 seconds would move it 0.8, to 3.2.
    follow->dampSpeed = 10;
    ball->SetPosition({0, 2, 5});
    RunFrame();
    EXPECT_THAT(Position().x, FloatNear(4 - 4 * Engine::Time::DeltaTime() * 10, 1e-3f)) << "damped";
}

TEST_F(FollowCamera3D, PitchIsHeldWithin85DegreesAndADesignedUpwardLookIsKept)
{
    StartFollowing(R"("dampSpeed": 0, "lockXRotAxis": false, "xGradientRot": 50)", {-10, 0, 0});
    EXPECT_FLOAT_EQ(follow->originalPitch, -10) << "350 read as ten degrees up";
    EXPECT_THAT(Angles().x, FloatNear(350, 1e-3f)) << "a target that has not moved leaves the designed pitch";

    // The unlimited pitch would be -10 + 150 = 140, well past the limit.
    ball->SetPosition({0, 3, 0});
    RunFrame();
    EXPECT_THAT(Angles().x, FloatNear(85, 1e-3f)) << "-10 + 50 x 3 held at 85";
}

TEST_F(FollowCamera3D, ASideScrollingAxisWaitsInItsDeadZone)
{
    StartFollowing(R"("dampSpeed": 0, "lockXLocAxis": false, "xLocConstrainType": "SideScrolling", "xOffset": 0.5)");
    const float start = Position().x;
    // Both sides of the zone are tried, and 2 itself still counts as inside. Two frames for each
    // place would show a slow drift as well.
    for (const float x : {1.0f, -1.5f, 2.0f})
    {
        ball->SetPosition({x, 0, 0});
        RunFrames(2);
        EXPECT_FLOAT_EQ(Position().x, start) << "within two units, at " << x;
    }
    // 5 - 2 + 0.5 gives 3.5. Running three frames shows that the offset is not added again on each
    // of them.
    ball->SetPosition({5, 0, 0});
    RunFrames(3);
    EXPECT_FLOAT_EQ(Position().x, 3.5f) << "two units behind it, plus the offset once";
}

TEST_F(FollowCamera3D, ASpinFrom350TowardsTenTurnsOnThrough360)
{
    StartFollowing(R"("dampSpeed": 5, "lockYRotAxis": false, "yGradient": 20, "actFromDefaultPlayerStart": false)",
                   {0, 350, 0});
    ASSERT_THAT(Angles().y, FloatNear(350, 1e-2f));
    // One unit at a gradient of 20 asks for 350 + 20 = 370, which is 10 after the wrap. The long
    // way round would pass through the angles between 10 and 350.
    ball->SetPosition({1, 0, 0});
    for (int i = 0; i < 60; ++i)
    {
        RunFrame();
        const float spin = Angles().y;
        EXPECT_TRUE(spin >= 349.9f || spin <= 10.1f) << "never back through 180: " << spin;
    }
    EXPECT_THAT(Angles().y, FloatNear(10, 0.5f));
}

TEST_F(FollowCamera3D, LookingAtTheTargetTurnsTowardsItsOffsetPoint)
{
    StartFollowing(R"("dampSpeed": 0, "lockYRotAxis": false, "yRotConstrainType": "LookAtTarget", "targetHeight": 2,)"
                   R"( "focalPointIsTarget": true)");
    EXPECT_THAT(follow->GetTransform()->Forward(), IsNear(Vector3(0, 0, 1), 1e-4f));
    // The aim point is the ball raised by 2, at (10, 2, 0). Seen from (0, 2, -10) that is (10, 0,
    // 10), level with the camera, so the locked pitch plays no part, and its length is the root of
    // 200.
    ball->SetPosition({10, 0, 0});
    RunFrame();
    EXPECT_THAT(follow->GetTransform()->Forward(), IsNear(Engine::Math::Normalized(Vector3(10, 0, 10)), 1e-4f));
    EXPECT_THAT(follow->focalDistance, FloatNear(std::sqrt(200.0f), 1e-3f));
}
