/*
 * Tests the snapshot of a camera's pose and lens, first as plain data and then as taken from a
 * running game camera. The blending tests build both ends by hand and run without the fixture. The
 * others start a scene, fetch a camera by name and construct the data from it. The last one
 * follows the snapshot into the main camera, whose projection then carries the 2D offset.
 */
#include "framework/camera/GameCameraData.h"
#include "tests/framework/camera/CameraGame.h"

using namespace Ovix;
using Engine::Vector2;
using Engine::Vector3;

namespace
{

// Fields without a parameter, such as the field of view, keep the defaults of GameCameraData, and
// the rotation is the same at both ends, so a blend differs only in what the caller passes.
std::shared_ptr<GameCameraData> Snapshot(Vector3 position, bool is2D, Vector2 offset, bool orthographic, float size)
{
    auto data = std::make_shared<GameCameraData>();
    data->position = position;
    data->rotation = Engine::Math::identity;
    data->is2D = is2D;
    data->perspectiveOffset = offset;
    data->isOrthographic = orthographic;
    data->orthographicSize = size;
    return data;
}

class CameraSnapshots : public CameraGame
{
};

} // namespace

TEST(GameCameraDataMix, AWeightAtOrBeyondEitherEndIsThatEndItself)
{
    const auto from = Snapshot({0, 0, 0}, false, {}, false, 1);
    const auto to = Snapshot({10, 0, 0}, false, {}, true, 3);
    EXPECT_EQ(from->CreateMix(to, 0), from);
    EXPECT_EQ(from->CreateMix(to, -0.2f), from);
    EXPECT_EQ(from->CreateMix(to, 1), to);
    EXPECT_EQ(from->CreateMix(to, 1.5f), to);

    // A quarter of the way: x goes from 0 to 10 and gives 2.5, the size goes from 1 to 3 and gives
    // 1.5.
    const auto mid = from->CreateMix(to, 0.25f);
    EXPECT_NE(mid, from);
    EXPECT_NE(mid, to);
    EXPECT_THAT(mid->position, IsNear(Vector3{2.5f, 0, 0}));
    EXPECT_FLOAT_EQ(mid->orthographicSize, 1.5f);
    EXPECT_TRUE(mid->isOrthographic) << "the flags switch to the target's as soon as the blend starts";
    EXPECT_THAT(from->position, IsNear(Vector3{})) << "a blend leaves its ends alone";
}

TEST(GameCameraDataMix, TheOffsetBlendsOnlyTowardsA2DSnapshot)
{
    const auto flat = Snapshot({}, true, {2, 0}, false, 1);
    const auto deep = Snapshot({}, false, {}, false, 1);
    // Halfway from {2, 0} would be {1, 0}, but the target is not 2D, so the offset is zero at
    // once.
    const auto towardsDeep = flat->CreateMix(deep, 0.5f);
    EXPECT_FALSE(towardsDeep->is2D);
    EXPECT_THAT(towardsDeep->perspectiveOffset, IsNear(Vector2{}));

    const auto towardsFlat = deep->CreateMix(flat, 0.5f);
    EXPECT_TRUE(towardsFlat->is2D);
    EXPECT_THAT(towardsFlat->perspectiveOffset, IsNear(Vector2{1, 0}));
}

TEST_F(CameraSnapshots, ASnapshotTakesTheEngineCamerasPoseAndLens)
{
    StartOn(GameCamera("Eye", 3, "_Camera", R"("targetIsPlayer": false, "focalDistance": 4)"));
    const Engine::Ref<_Camera> eye = Camera("Eye");
    // Changed after the start, so the 40 can reach the snapshot only from the engine camera
    // itself.
    eye->Camera()->fieldOfView = 40;

    const GameCameraData data(*eye);
    EXPECT_THAT(data.position, IsNear(Vector3{3, 0, -10}));
    EXPECT_TRUE(data.isOrthographic);
    EXPECT_FLOAT_EQ(data.orthographicSize, 1);
    EXPECT_FLOAT_EQ(data.fieldOfView, 40);
    EXPECT_FLOAT_EQ(data.focalDistance, 4);
    EXPECT_FALSE(data.is2D);
}

TEST_F(CameraSnapshots, A2DPerspectiveCameraScrollsByItsProjectionAndTheMainCameraTakesIt)
{
    StartOn(R"({"name": "Flat", "position": [2, 0, -10], "components": [{"type": "Camera", "orthographic": false},)"
            R"( {"type": "GameCamera2D", "targetIsPlayer": false, "afterOffset": [1, 0], "followCursor": true,)"
            R"( "followCursorSpeed": 0, "actualCursorOffset": [0.1, 0.05]}]})");
    const Engine::Ref<_Camera> flat = Camera("Flat");
    mainCamera->SetGameCamera(flat);
    RunFrame();

    const GameCameraData data(*flat);
    EXPECT_TRUE(data.is2D);
    // The sum of afterOffset and the cursor offset: 1 + 0.1 and 0 + 0.05. With a followCursorSpeed
    // of 0 the cursor offset keeps the value given in the scene.
    EXPECT_THAT(data.perspectiveOffset, IsNear(Vector2{1.1f, 0.05f}));
    EXPECT_THAT(data.position, IsNear(Vector3{2, 0, -10})) << "a perspective 2D camera keeps its place";

    EXPECT_THAT(mainCamera->GetPerspectiveOffset(), IsNear(Vector2{1.1f, 0.05f}));
    const Engine::Ref<Engine::Camera> view = mainCamera->Camera();
    ASSERT_TRUE(view->HasProjectionMatrix());
    EXPECT_NE(view->ProjectionMatrix()[2][0], 0) << "the vanishing point is off centre";

    // The matrix and the remembered offset have to go together, or the main camera would report a
    // shift it no longer draws.
    mainCamera->ResetProjection();
    EXPECT_FALSE(view->HasProjectionMatrix());
    EXPECT_THAT(mainCamera->GetPerspectiveOffset(), IsNear(Vector2{}));
}
