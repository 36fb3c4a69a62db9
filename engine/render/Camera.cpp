/*
 * Turns a camera's fields and its object's transform into a projection, and converts points
 * between world, viewport and screen. Projection() takes a snapshot, using the matrix set by hand
 * or else the one worked out from the fields; the world conversions and rays go through it, and
 * the screen conversions through PixelRect(). Nothing is cached, so a change to a field, the
 * transform or the screen size shows at the next call. OnEnable() and OnDisable() keep the shared
 * list that Main(), All() and AllCount() read.
 */
#include "engine/render/Camera.h"

#include "engine/platform/Platform.h"
#include "engine/render/Drawables.h"
#include "engine/scene/Application.h"
#include "engine/scene/GameObject.h"

#include <cmath>

namespace Engine
{

namespace
{

Vector2 ScreenSize()
{
    const Vector2Int size = Application::GetPlatform().ScreenSize();
    return {float(size.x), float(size.y)};
}

} // namespace

Ref<Camera> Camera::Main()
{
    for (Ref<Camera> camera : Drawables::Cameras())
        if (camera->GetGameObject()->Tag() == "MainCamera")
            return camera;
    return {};
}

std::vector<Ref<Camera>> Camera::All()
{
    std::vector<Ref<Camera>> all;
    for (Ref<Camera> camera : Drawables::Cameras())
        all.push_back(camera);
    return all;
}

int Camera::AllCount()
{
    return Drawables::Cameras().Count();
}

Rect Camera::PixelRect() const
{
    const Vector2 screen = ScreenSize();
    // Keeps the camera on the screen: an x of 0.5 with a width of 1 is cut to a width of 0.5,
    // which on a screen 1280 wide covers pixels 640 to 1280.
    const Rect clamped = rect.Intersection({0, 0, 1, 1});
    return {clamped.x * screen.x, clamped.y * screen.y, clamped.width * screen.x, clamped.height * screen.y};
}

float Camera::Aspect() const
{
    const Rect pixels = PixelRect();
    // An empty rectangle would divide by zero; 1 keeps the projection finite.
    return pixels.height > 0 ? pixels.width / pixels.height : 1;
}

CameraProjection Camera::Projection() const
{
    const Ref<Transform> transform = GetTransform();
    CameraProjection projection;
    projection.position = transform->Position();
    projection.rotation = transform->Rotation();
    projection.inverseRotation = Math::Inverse(projection.rotation);
    projection.matrix = ProjectionMatrix();
    // Read from the matrix and not from the field, since a matrix set by hand may be of the other
    // kind.
    projection.orthographic = CameraProjection::IsOrthographic(projection.matrix);
    // The planes come from the fields even when the matrix was set by hand, so Sees() culls by
    // these.
    projection.nearClipPlane = nearClipPlane;
    projection.farClipPlane = farClipPlane;
    projection.pixelRect = PixelRect();
    projection.screenHeight = ScreenSize().y;
    return projection;
}

Matrix Camera::FieldsProjection() const
{
    if (orthographic)
        return CameraProjection::Orthographic(orthographicSize, Aspect(), nearClipPlane, farClipPlane);
    // The tangent of half the angle is half the view's height at distance 1: about 0.577 for 60
    // degrees. The clamp keeps it above zero and short of 180 degrees, where the tangent has no
    // finite value.
    const float halfHeight = std::tan(Math::Clamp(fieldOfView, 1e-3f, 179.f) * Math::degToRad / 2);
    Matrix matrix = CameraProjection::Perspective(halfHeight, Aspect(), nearClipPlane, farClipPlane);
    if (usePhysicalProperties)
    {
        // A shift of one sensor width moves the picture by the whole view, which spans two in clip space.
        matrix[2][0] += lensShift.x * 2;
        // Column 2 is multiplied by z and later divided by w, which is -z, so the shift is the
        // same at every depth: a lensShift.y of 0.5 moves the picture down by 1, half the view's
        // height.
        matrix[2][1] += lensShift.y * 2;
    }
    return matrix;
}

float Camera::FocalLength() const
{
    const float halfHeight = std::tan(Math::Clamp(fieldOfView, 1e-3f, 179.f) * Math::degToRad / 2);
    // The distance at which the sensor's height fills the field of view: 24 mm at 60 degrees gives
    // 12 / 0.577, about 20.8 mm.
    return sensorSize.y / 2 / halfHeight;
}

void Camera::SetFocalLength(float millimetres)
{
    // The negated comparison refuses NaN along with zero and negative lengths.
    if (!(millimetres > 0))
        return;
    // Undoes FocalLength(): 12 mm with a sensor 24 mm high gives 2 * atan(1), or 90 degrees. Only
    // the angle is stored, so a later change of sensorSize alters the focal length and not the
    // view.
    fieldOfView = 2 * std::atan(sensorSize.y / 2 / millimetres) / Math::degToRad;
}

float Camera::SortDistance(const CameraProjection& projection, Vector3 world) const
{
    switch (transparencySortMode)
    {
    case TransparencySortMode::Perspective: return Math::Distance(world, projection.position);
    // The axis need not have length 1: a longer one scales all the distances alike and leaves the
    // order as it was.
    case TransparencySortMode::CustomAxis: return Math::Dot(world - projection.position, transparencySortAxis);
    case TransparencySortMode::Default:
    case TransparencySortMode::Orthographic: break;
    }
    // Default means depth along the view for a perspective camera too, so things side by side at
    // one depth tie.
    return projection.Depth(world);
}

Matrix Camera::ProjectionMatrix() const
{
    return projectionSet ? projectionMatrix : FieldsProjection();
}

void Camera::SetProjectionMatrix(const Matrix& matrix)
{
    projectionMatrix = matrix;
    projectionSet = true;
}

void Camera::ResetProjectionMatrix()
{
    // The stored matrix stays but is no longer read; the fields count again from the next call.
    projectionSet = false;
}

Matrix Camera::WorldToCameraMatrix() const
{
    const Ref<Transform> transform = GetTransform();
    // The scale is left at 1, so scaling the object does not resize what its camera sees.
    // CameraProjection likewise uses position and rotation alone.
    const Matrix toWorld = Math::Compose(transform->Position(), transform->Rotation(), {1, 1, 1});
    // The camera's own space looks down -z.
    Matrix flip{1};
    flip[2][2] = -1;
    // The inverse applies first and gives a space with forward at +z; the flip then takes a point
    // 5 units in front to z = -5, as ProjectionMatrix() expects.
    return flip * glm::inverse(toWorld);
}

Matrix Camera::VanishingPointProjection(Vector2 offset) const
{
    const Matrix current = ProjectionMatrix();
    const float near = nearClipPlane;
    // Undoes the scale in PerspectiveOffCentre(): with near at 0.3, a term of 1 gives a width of
    // 0.6.
    const float width = current[0][0] != 0 ? 2 * near / current[0][0] : 0;
    const float height = current[1][1] != 0 ? 2 * near / current[1][1] : 0;
    // The window is centred on `offset` itself, so a shift already in the current matrix is
    // replaced and not added to.
    const float left = offset.x - width / 2, bottom = offset.y - height / 2;
    return CameraProjection::PerspectiveOffCentre(left, left + width, bottom, bottom + height, near, farClipPlane);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const
{
    const Vector3 view = Projection().ToView(world);
    // View coordinates run from -1 to 1 and viewport ones from 0 to 1, so the centre moves from 0
    // to 0.5. The distance in z passes through.
    return {view.x / 2 + 0.5f, view.y / 2 + 0.5f, view.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const
{
    return Projection().FromView({viewport.x * 2 - 1, viewport.y * 2 - 1, viewport.z});
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const
{
    const Rect pixels = PixelRect();
    // A rectangle without width or height gives 0 where the division would have no result.
    return {pixels.width > 0 ? (screen.x - pixels.x) / pixels.width : 0,
            pixels.height > 0 ? (screen.y - pixels.y) / pixels.height : 0, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const
{
    const Rect pixels = PixelRect();
    return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const
{
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const
{
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(Vector3 viewport) const
{
    // Two depths of the one point give the ray, whatever the projection: parallel, from the eye, or off its centre.
    const Vector3 origin = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    const Vector3 beyond = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane + 1});
    return {origin, Math::Normalized(beyond - origin)};
}

Ray Camera::ScreenPointToRay(Vector3 screen) const
{
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

void Camera::OnEnable()
{
    // The list is to hold the camera just while it is enabled, as its readers here do not check
    // that again.
    Drawables::Cameras().Add(this);
}

void Camera::OnDisable()
{
    Drawables::Cameras().Remove(this);
}

void Camera::Describe(TypeBuilder<Camera>& type)
{
    type.Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("rect", &Camera::rect)
        .Field("depth", &Camera::depth)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("clearFlags", &Camera::clearFlags)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("transparencySortMode", &Camera::transparencySortMode)
        .Field("transparencySortAxis", &Camera::transparencySortAxis)
        .Field("usePhysicalProperties", &Camera::usePhysicalProperties)
        .Field("sensorSize", &Camera::sensorSize)
        .Field("lensShift", &Camera::lensShift);
}
ENGINE_REGISTER(Camera);

} // namespace Engine
