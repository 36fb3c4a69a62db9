/*
 * Checks the camera's conversions between world, viewport and screen, and the rays and sort
 * distances that rest on the same projection. Each test starts the scene first, since that makes
 * the camera, and then changes its fields or sets a matrix; the next conversion or captured pixel
 * must follow at once. Expected values come from a screen 200 pixels square, so they can be worked
 * out by hand.
 */
#include "engine/render/CameraProjection.h"
#include "tests/engine/render/RenderTest.h"

using namespace Engine;

namespace
{

// The camera's state for one case; the rotation is in degrees, and the rectangle is in fractions
// of the screen.
struct Setup
{
    bool orthographic;
    Vector3 position;
    Vector3 rotation;
    Rect rect;
};

struct Case
{
    const char* what;
    Setup setup;
    Vector3 world;
    /// Pixels from the bottom left, and the distance in front.
    Vector3 screen;
};

class CameraConversions : public RenderTest
{
};

} // namespace

TEST_F(CameraConversions, WorldAndScreenPointsMapBothWaysForBothProjections)
{
    StartDrawing();
    const Rect whole{0, 0, 1, 1};
    // The screen is 200 pixels square; orthographic cameras see 2 units across, perspective ones 90 degrees.
    const Case cases[] = {
        {"orthographic centre", {true, {1, 2, -10}, {}, whole}, {1, 2, 0}, {100, 100, 10}},
        {"orthographic corner", {true, {1, 2, -10}, {}, whole}, {2, 3, 5}, {200, 200, 15}},
        {"orthographic below left", {true, {0, 0, -10}, {}, whole}, {-0.5f, -0.25f, 0}, {50, 75, 10}},
        {"orthographic in a viewport", {true, {0, 0, -10}, {}, {0.5f, 0, 0.5f, 1}}, {0, 0, 0}, {150, 100, 10}},
        {"orthographic turned", {true, {0, 0, 0}, {0, 90, 0}, whole}, {4, 0.5f, 0.5f}, {50, 150, 4}},
        {"perspective centre", {false, {0, 0, 0}, {}, whole}, {0, 0, 3}, {100, 100, 3}},
        {"perspective edge", {false, {0, 0, 0}, {}, whole}, {2, 0, 2}, {200, 100, 2}},
        {"perspective farther", {false, {0, 0, 0}, {}, whole}, {1, -1, 4}, {125, 75, 4}},
        {"perspective moved", {false, {0, 1, -1}, {}, whole}, {0, 3, 1}, {100, 200, 2}},
    };
    // In the corner case x = 2 lies 1 unit right of the camera, which is 100 pixels from the
    // middle, so 200, at a depth of 5 + 10 = 15. The viewport case fills pixels 100 to 200, whose
    // middle is 150. Turned by 90 degrees the camera looks along x, so z = 0.5 lies to the left,
    // at 50. In "perspective farther" half the view is 4 units at depth 4, so x = 1 lands on 100 +
    // 100 / 4 = 125.
    for (const Case& point : cases)
    {
        camera->orthographic = point.setup.orthographic;
        // Set for every case, though it has no effect on the orthographic ones.
        camera->fieldOfView = 90;
        camera->rect = point.setup.rect;
        camera->GetTransform()->SetPosition(point.setup.position);
        camera->GetTransform()->SetEulerAngles(point.setup.rotation);
        EXPECT_THAT(camera->WorldToScreenPoint(point.world), IsNear(point.screen, 1e-3f)) << point.what;
        EXPECT_THAT(camera->ScreenToWorldPoint(point.screen), IsNear(point.world, 1e-3f)) << point.what;
        // Only the way there and back is checked, so the cases need no viewport values of their
        // own.
        const Vector3 viewport = camera->WorldToViewportPoint(point.world);
        EXPECT_THAT(camera->ViewportToWorldPoint(viewport), IsNear(point.world, 1e-3f)) << point.what;
    }
}

TEST_F(CameraConversions, RaysLeaveTheNearPlaneThroughTheScreenPoint)
{
    StartDrawing();
    camera->GetTransform()->SetPosition({1, 2, -10});
    // The right edge at half height is 1 unit right of the camera at x = 1, hence x = 2 at the
    // near plane.
    const Ray straight = camera->ScreenPointToRay({200, 100, 0});
    EXPECT_THAT(straight.origin, IsNear(Vector3(2, 2, -10 + camera->nearClipPlane)));
    EXPECT_THAT(straight.direction, IsNear(Math::forward));

    camera->orthographic = false;
    camera->fieldOfView = 90;
    camera->GetTransform()->SetPosition({0, 0, 0});
    // The middle of the right edge: with 90 degrees across, it goes as far to the side as it goes
    // forward.
    const Ray slanted = camera->ViewportPointToRay({1, 0.5f, 0});
    EXPECT_THAT(slanted.direction, IsNear(Math::Normalized(Vector3(1, 0, 1))));
    // The ray starts at the near plane and not at the camera, so the stretch already covered is
    // taken off the distance to the point.
    EXPECT_THAT(slanted.GetPoint(Math::Magnitude(Vector3(2, 0, 2)) - Math::Magnitude(slanted.origin)),
                IsNear(Vector3(2, 0, 2)));
}

TEST_F(CameraConversions, ASetProjectionStaysUntilResetAndDrawingCullingAndPointsFollowIt)
{
    StartDrawing(SpriteObject("Near", R"("sprite": "art/red.svg")") + ", " +
                 SpriteObject("Far", R"("sprite": "art/blue.svg")", R"("position": [1.7, 0])"));
    // At 100 pixels a unit the red square covers 50 to 150, and the blue one starts at 1.2 units,
    // pixel 220, off the screen.
    EXPECT_THAT(PixelAt(60, 100), LooksLike(Color::red));
    EXPECT_THAT(PixelAt(185, 100), LooksLike(Color::black)) << "beyond the view of the fields";

    // Four units across in place of the fields' two.
    camera->SetProjectionMatrix(CameraProjection::Orthographic(2, 1, 0.3f, 1000));
    // These values would change the picture if the fields still counted while a matrix is set.
    camera->orthographicSize = 5;
    camera->orthographic = false;
    EXPECT_TRUE(camera->HasProjectionMatrix());
    // A unit is now 50 pixels: red covers 75 to 125, and blue starts at 100 + 1.2 * 50 = 160.
    EXPECT_THAT(PixelAt(60, 100), LooksLike(Color::black));
    EXPECT_THAT(PixelAt(90, 100), LooksLike(Color::red));
    EXPECT_THAT(PixelAt(185, 100), LooksLike(Color::blue)) << "culling follows the matrix too";
    EXPECT_THAT(camera->WorldToScreenPoint({1, 1, 0}), IsNear(Vector3(150, 150, 10)));
    EXPECT_THAT(camera->ScreenToWorldPoint({150, 150, 10}), IsNear(Vector3(1, 1, 0)));
    const Ray ray = camera->ScreenPointToRay({150, 50, 0});
    EXPECT_THAT(ray.origin, IsNear(Vector3(1, -1, -10 + camera->nearClipPlane)));
    EXPECT_THAT(ray.direction, IsNear(Math::forward));

    // After the reset the fields count again, so the two changed above have to be put back for the
    // first picture to return.
    camera->ResetProjectionMatrix();
    camera->orthographic = true;
    camera->orthographicSize = 1;
    EXPECT_FALSE(camera->HasProjectionMatrix());
    EXPECT_THAT(PixelAt(60, 100), LooksLike(Color::red));
    EXPECT_THAT(camera->WorldToScreenPoint({1, 1, 0}), IsNear(Vector3(200, 200, 10)));
}

TEST_F(CameraConversions, AVanishingPointShiftsThePerspectiveWithoutChangingItsSize)
{
    StartDrawing();
    camera->orthographic = false;
    camera->fieldOfView = 90;
    camera->GetTransform()->SetPosition({0, 0, 0});
    // At the near plane the view is 0.6 units across; moving it 0.15 to the right puts straight ahead a quarter in.
    camera->SetProjectionMatrix(camera->VanishingPointProjection({0.15f, 0}));
    // At depth 4 the view is 8 units across, 25 pixels each. Straight ahead is at 50, and 4 units
    // to the right is at 50 + 100 = 150.
    EXPECT_THAT(camera->WorldToScreenPoint({0, 0, 4}), IsNear(Vector3(50, 100, 4)));
    EXPECT_THAT(camera->WorldToScreenPoint({4, 0, 4}), IsNear(Vector3(150, 100, 4))) << "the same 90 degrees across";
    EXPECT_THAT(camera->ScreenToWorldPoint({150, 100, 4}), IsNear(Vector3(4, 0, 4)));
    const Ray ahead = camera->ScreenPointToRay({50, 100, 0});
    EXPECT_THAT(ahead.direction, IsNear(Math::forward));

    // The two matrices together take a world point to the viewport.
    camera->GetTransform()->SetPosition({1, 2, -3});
    // Moved and turned, so that a mistake in the order or the sign of the view matrix would show.
    camera->GetTransform()->SetEulerAngles({0, 30, 0});
    const Vector3 world{2, 1, 6};
    // Read from the right: world to camera, then camera to clip space. The fourth component of 1
    // lets the camera's position count.
    const Vector4 clip = camera->ProjectionMatrix() * camera->WorldToCameraMatrix() * Vector4(world, 1);
    const Vector3 viewport = camera->WorldToViewportPoint(world);
    // Dividing by w gives -1 to 1 across the view; half of that plus a half gives the viewport's 0
    // to 1.
    EXPECT_THAT(Vector2(clip.x, clip.y) / clip.w * 0.5f + Vector2(0.5f), IsNear(Vector2(viewport)));
    // Camera space looks down its negative z axis, so the sign is turned to get the distance in
    // front.
    EXPECT_NEAR(-(camera->WorldToCameraMatrix() * Vector4(world, 1)).z, viewport.z, 1e-4f);
}

TEST_F(CameraConversions, APhysicalLensShiftsThePictureAndTiesFocalLengthToTheFieldOfView)
{
    StartDrawing();
    camera->orthographic = false;
    camera->fieldOfView = 90;
    camera->GetTransform()->SetPosition({0, 0, 0});
    camera->lensShift = {0.25f, -0.5f};
    EXPECT_THAT(camera->WorldToScreenPoint({0, 0, 3}), IsNear(Vector3(100, 100, 3), 1e-3f))
        << "the shift counts only for a physical lens";

    camera->usePhysicalProperties = true;
    // A quarter of 200 pixels moves the point from 100 to 50, and half of 200 moves it up from 100
    // to 200.
    EXPECT_THAT(camera->WorldToScreenPoint({0, 0, 3}), IsNear(Vector3(50, 200, 3), 1e-3f))
        << "shifted a quarter right and half down, the view shows the middle left and higher";
    EXPECT_THAT(camera->ScreenToWorldPoint({50, 200, 3}), IsNear(Vector3(0, 0, 3), 1e-3f));

    camera->sensorSize = {36, 24};
    // The field of view follows from the sensor's height, so the sensor is set first: 2 * atan(24
    // / 2 / 12) is 90 degrees.
    camera->SetFocalLength(12);
    EXPECT_NEAR(camera->fieldOfView, 90, 1e-3f) << "half the sensor's height over the focal length is tan 45";
    EXPECT_NEAR(camera->FocalLength(), 12, 1e-3f);
    camera->SetFocalLength(0);
    EXPECT_NEAR(camera->fieldOfView, 90, 1e-3f) << "no focal length changes nothing";
}

TEST_F(CameraConversions, TheSortModeSaysHowFarADrawingIs)
{
    StartDrawing();
    camera->GetTransform()->SetPosition({0, 0, -10});
    // Taken once before the loop: the mode and the axis are read from the camera at each call, not
    // from this copy.
    const CameraProjection projection = camera->Projection();
    // The point is 6 to the side and 10 in front: 10 along the view, the root of 36 + 100 in a
    // straight line, and 6 along the custom x axis.
    const struct
    {
        TransparencySortMode mode;
        float distance;
    } cases[] = {
        {TransparencySortMode::Default, 10},
        {TransparencySortMode::Orthographic, 10},
        {TransparencySortMode::Perspective, std::sqrt(136.0f)},
        {TransparencySortMode::CustomAxis, 6},
    };
    camera->transparencySortAxis = {1, 0, 0};
    for (const auto& c : cases)
    {
        camera->transparencySortMode = c.mode;
        EXPECT_NEAR(camera->SortDistance(projection, {6, 0, 0}), c.distance, 1e-4f) << int(c.mode);
    }
}
