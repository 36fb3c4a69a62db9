/*
 * Checks how a 2D camera scrolls after a walker: its damping, dead zone, locks, snapping and the
 * limits it takes from a backdrop. Each test starts the scene with its own fields, then moves the
 * walker or the camera by hand and reads the camera's place after some frames. The limits depend
 * on the zoom as well as the backdrop, and the scroll is counted from a stored original place that
 * a teleport renews.
 */
#include "framework/camera/GameCamera2D.h"
#include "framework/core/EventManager.h"
#include "tests/framework/camera/CameraGame.h"

using namespace Ovix;
using Engine::Ref;
using Engine::Vector2;
using Engine::Vector3;

namespace
{

/// A 2D camera at x = 0 showing 5 units up and 10 across from the centre, following "Walker" over a backdrop from
/// x = -20 to 20.
class GameCamera2DFollow : public CameraGame
{
public:
    // No frame has run on return, so the first RunFrame is the camera's first while attached. Only
    // the camera's half goes through the formatter and doubles its braces; the rest is joined on
    // afterwards and keeps them single.
    void StartFollowing(std::string_view fields)
    {
        const std::string camera =
            fmt::format(R"({{"name": "Follow", "position": [0, 0, -10], "components": [)"
                        R"({{"type": "Camera", "orthographicSize": 5}}, {{"type": "GameCamera2D", )"
                        R"("targetIsPlayer": false, "target": "Walker", "lockHorizontal": false, {}}}]}})",
                        fields);
        StartOn(camera + R"(, {"name": "Walker"}, {"name": "Backdrop", "scale": [40, 1, 1],)"
                         R"( "components": [{"type": "SpriteRenderer", "sprite": "art/blue.svg"}]})");
        follow = Find<GameCamera2D>("Follow");
        walker = Find("Walker")->GetTransform();
        mainCamera->SetGameCamera(follow);
    }

    float CameraX() { return follow->GetTransform()->Position().x; }

    Ref<GameCamera2D> follow;
    Ref<Engine::Transform> walker;
};

} // namespace

TEST_F(GameCamera2DFollow, TheViewGlidesAfterItsTargetAndStopsAtTheBackdropsEdge)
{
    StartFollowing(R"("limitHorizontal": true, "backgroundConstraint": "Backdrop")");
    RunFrame();
    // The centre must stay half a view inside the backdrop: -20 + 10 and 20 - 10.
    EXPECT_THAT(follow->constrainHorizontal, IsNear(Vector2{-10, 10}));

    // The walker stands beyond the limit of 10, so the camera has to end at the limit and not at
    // its target.
    walker->SetPosition({18, 0, 0});
    RunFor(1);
    EXPECT_GT(CameraX(), 1);
    EXPECT_LT(CameraX(), 10) << "it glides";
    RunFor(2);
    EXPECT_NEAR(CameraX(), 10, 1e-3f);
    RunFor(1);
    EXPECT_NEAR(CameraX(), 10, 1e-3f) << "and stops at the edge";
    EXPECT_NEAR(mainCamera->Transform()->Position().x, 10, 1e-3f) << "the main camera shows it";

    // Half the size halves the view to 5 across from the centre, which widens the limits to 20 - 5
    // = 15.
    follow->Camera()->orthographicSize = 2.5f;
    RunFrame();
    EXPECT_THAT(follow->constrainHorizontal, IsNear(Vector2{-15, 15})) << "a zoom takes the limits again";
}

TEST_F(GameCamera2DFollow, TakingTheLimitsLeavesTheEngineCameraAsItWas)
{
    StartFollowing(R"("limitHorizontal": true, "backgroundConstraint": "Backdrop")");
    EXPECT_FALSE(follow->Camera()->Enabled()) << "the main camera draws";
    follow->Camera()->SetEnabled(true);
    // The new size makes the camera take its limits again, and that must not switch the engine
    // camera off.
    follow->Camera()->orthographicSize = 4;
    RunFrame();
    EXPECT_TRUE(follow->Camera()->Enabled()) << "as the second camera of a split it stays on";
}

TEST_F(GameCamera2DFollow, TheViewRestsWhileTheTargetStaysInsideTheDeadZone)
{
    StartFollowing(R"("freedom": [1, 0], "dampSpeed": 0)");
    walker->SetPosition({0.5f, 0, 0});
    RunFrames(3);
    EXPECT_FLOAT_EQ(CameraX(), 0);
    // Only the part beyond the dead zone scrolls the view: 1.5 - 1 = 0.5.
    walker->SetPosition({1.5f, 0, 0});
    RunFrame();
    EXPECT_FLOAT_EQ(CameraX(), 0.5f);
}

TEST_F(GameCamera2DFollow, BothAxesLockedNeverScroll)
{
    // The template has already written this field as false, so the test relies on the later value
    // winning.
    StartFollowing(R"("lockHorizontal": true)");
    walker->SetPosition({7, 3, 0});
    RunFrames(10);
    EXPECT_FLOAT_EQ(CameraX(), 0);
    EXPECT_FLOAT_EQ(follow->GetTransform()->Position().y, 0);
}

TEST_F(GameCamera2DFollow, SnappingRoundsHalvesToTheEvenStep)
{
    StartFollowing(R"("doSnapping": true)");
    // The step is 0.1. 0.25 is 2.5 steps and goes to 2, 0.35 is 3.5 steps and goes to 4, while
    // 0.31 is no half and goes to the nearest.
    for (const auto& [offset, snapped] : {std::pair{0.25f, 0.2f}, {0.35f, 0.4f}, {0.31f, 0.3f}, {-0.25f, -0.2f}})
    {
        follow->SetPerspectiveOffset({offset, 0});
        EXPECT_NEAR(follow->GetPerspectiveOffset().x, snapped, 1e-6f) << offset;
    }
}

TEST_F(GameCamera2DFollow, ATeleportedCameraScrollsFromItsNewPlace)
{
    StartFollowing(R"("dampSpeed": 0)");
    RunFrame();
    // The camera is moved before the event is raised, because the event makes it take its current
    // place as the original one.
    follow->GetTransform()->SetPosition({3, 0, -10});
    GetGameEngine()->GetComponent<EventManager>()->Call_OnTeleport(follow->GetGameObject());
    EXPECT_THAT(follow->originalPosition, IsNear(Vector3{3, 0, -10}));
    walker->SetPosition({2, 0, 0});
    RunFrame();
    // The new place 3 plus the walker's 2. Counted from the old place it would be 2.
    EXPECT_FLOAT_EQ(CameraX(), 5) << "the scroll counts from the new place";
}

TEST_F(GameCamera2DFollow, ATopDownOrthographicCameraFollowsTheTargetsXAndZ)
{
    PatchManager("SettingsManager", R"({"cameraPerspective": "TwoD", "movingTurning": "TopDown"})");
    StartFollowing(R"("lockVertical": false, "dampSpeed": 0)");
    // Looking straight down, the top of the view points along z, so the vertical scroll follows z:
    // 2 - (-10) = 12.
    follow->GetTransform()->SetEulerAngles({90, 0, 0});
    walker->SetPosition({3, 0, 2});
    RunFrame();
    EXPECT_THAT(follow->perspectiveOffset, IsNear(Vector2{3, 12})) << "the target's x and z from the unscrolled place";
}
