/*
 * Checks how an animated camera turns a walker's place beside a path into a fraction from 0 to 1,
 * and how that fraction picks the point of a clip at which the camera is held. StartWith builds
 * and starts the scene and has to run before Follow, which lays out the route and ties the camera
 * to it. The tests then move the walker and read the camera's progress or position.
 */
#include "engine/animation/Animation.h"
#include "framework/camera/GameCameraAnimated.h"
#include "framework/characters/Paths.h"
#include "tests/support/GameTest.h"

using namespace Ovix;
using testing::HasSubstr;

namespace
{

/// An animated camera that follows a walker along a path, with or without an animation component.
class AnimatedCameraProgress : public GameTest
{
protected:
    void StartWith(std::string_view cameraComponents)
    {
        WriteGameScene("Main", R"({"name": "Walker"}, {"name": "Route", "components": [{"type": "Paths"}]},
                                  {"name": "Track", "components": [)" +
                                   std::string(cameraComponents) + "]}");
        Start();
        TakeWarnings();
        camera = Find<GameCameraAnimated>("Track");
        route = Find<Paths>("Route");
        walker = Find("Walker")->GetTransform();
    }

    // Replaces the route while the game runs. The camera keeps a path length of its own, so it is
    // measured only after the new nodes are in place; measured earlier, it would be that of the
    // previous route.
    void Follow(std::vector<Vector3> nodes)
    {
        route->nodes = std::move(nodes);
        camera->pathToFollow = route;
        camera->animatedCameraType = AnimatedCameraType::SyncWithTargetMovement;
        camera->pathLength = route->GetTotalLength();
    }

    Ref<GameCameraAnimated> camera;
    Ref<Paths> route;
    Ref<Transform> walker;
};

constexpr std::string_view syncedCamera =
    R"({"type": "GameCameraAnimated", "targetIsPlayer": false, "target": "Walker"})";

} // namespace

TEST_F(AnimatedCameraProgress, ProgressIsHowFarTheTargetHasComeAlongThePath)
{
    StartWith(syncedCamera);
    ASSERT_TRUE(camera);
    EXPECT_EQ(camera->GetProgress(), 0) << "no path";

    // The target is projected onto the nearest segment, and the distance walked up to there is
    // divided by the whole length. On the L-shaped path of length 20, (11, 0, 5) falls 5 along the
    // second leg, giving (10 + 5) / 20 = 0.75. Targets beyond an end are held at 0 or 1, and a
    // path of one node, whose length is 0, gives 0.
    const struct
    {
        std::vector<Vector3> nodes;
        Vector3 target;
        float progress;
    } cases[] = {
        {{{0, 0, 0}, {10, 0, 0}}, {5, 0, 1}, 0.5f},
        {{{0, 0, 0}, {10, 0, 0}}, {-3, 0, 0}, 0},
        {{{0, 0, 0}, {10, 0, 0}}, {13, 0, 0}, 1},
        {{{0, 0, 0}, {10, 0, 0}, {10, 0, 10}}, {11, 0, 5}, 0.75f},
        {{{0, 0, 0}, {10, 0, 0}, {10, 0, 10}}, {2, 0, -1}, 0.1f},
        // A path from the origin: a target before its start is at its start, not at the second node.
        {{{0, 0, 0}, {10, 0, 0}, {20, 0, 0}}, {-3, 0, 0}, 0},
        {{{0, 0, 0}, {10, 0, 0}}, {5, 0, 0}, 0.5f},
        {{{4, 0, 4}}, {4, 0, 4}, 0},
    };
    for (const auto& each : cases)
    {
        Follow(each.nodes);
        walker->SetPosition(each.target);
        EXPECT_NEAR(camera->GetProgress(), each.progress, 1e-4f)
            << each.nodes.size() << " nodes, target " << testing::PrintToString(each.target);
    }

    Follow({{0, 0, 0}, {1, 0, 0}});
    // By its x alone this target would be half way along.
    walker->SetPosition({0.5f, 0, 2e6f});
    EXPECT_EQ(camera->GetProgress(), 0) << "a target too far from every segment is at the start";
}

TEST_F(AnimatedCameraProgress, PlayingNeedsAnAnimationComponent)
{
    StartWith(R"({"type": "GameCameraAnimated", "targetIsPlayer": false})");
    ASSERT_TRUE(camera);
    camera->PlayClip();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(
                                  HasSubstr("Cannot play animation on Track - no Animation component is attached.")));
    EXPECT_FALSE(camera->isPlaying());
}

TEST_F(AnimatedCameraProgress, TheClipShowsTheTargetsProgressOrPlaysWhenAsked)
{
    // The clip slides the camera from 0 to 4 along x.
    WriteContent("animations/Slide.json", R"({"type": "AnimationClip", "curves": [
        {"field": "position.x", "keys": [[0, 0, 4, 4], [1, 4, 4, 4]]}]})");
    StartWith(R"({"type": "Animation"}, {"type": "GameCameraAnimated", "targetIsPlayer": false, "target": "Walker",
                  "clip": "animations/Slide.json", "loopClip": true})");
    ASSERT_TRUE(camera);
    Follow({{0, 0, 0}, {10, 0, 0}});
    // Half of the path is half of the clip, so x is 0.5 * 4 = 2; at 7.5 of 10 it becomes 3.
    walker->SetPosition({5, 0, 0});
    RunFrame();
    EXPECT_NEAR(camera->GetTransform()->Position().x, 2, 1e-3f) << "held at half the clip";
    walker->SetPosition({7.5f, 0, 0});
    RunFrame();
    EXPECT_NEAR(camera->GetTransform()->Position().x, 3, 1e-3f);

    camera->animatedCameraType = AnimatedCameraType::PlayWhenActive;
    // Back at the start of the path, a camera still synced to the walker would return to x = 0.
    walker->SetPosition({0, 0, 0});
    RunFrame();
    EXPECT_NEAR(camera->GetTransform()->Position().x, 3, 1e-3f) << "the target no longer moves it";
    camera->PlayClip();
    EXPECT_TRUE(camera->isPlaying());
    RunFrames(3);
    EXPECT_TRUE(camera->isPlaying()) << "a looping clip goes on";
}
