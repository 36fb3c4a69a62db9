#pragma once

#include "engine/core/Ray.h"
#include "engine/render/CameraProjection.h"
#include "engine/scene/Component.h"

namespace Engine
{

/// What a camera does to its rectangle before it draws. Having no sky and no depth buffer, the engine treats Skybox as
/// SolidColor and Depth as Nothing.
enum class CameraClearFlags
{
    Skybox = 1,
    /// Fills the camera's rectangle with its background colour.
    SolidColor = 2,
    Depth = 3,
    /// Draws over what the cameras before it drew.
    Nothing = 4,
};

/// How a camera orders what it draws at one sorting layer and order: by depth along its view (Default and
/// Orthographic), by straight distance from it (Perspective), or along `transparencySortAxis` (CustomAxis).
enum class TransparencySortMode
{
    Default = 0,
    Perspective = 1,
    Orthographic = 2,
    CustomAxis = 3,
};

/// A view of the world. It looks along its object's forward axis (+z), with +y up, and draws into a part of the screen.
/// Orthographic unless told otherwise, as the game is mostly flat.
///
/// Screen points are in pixels from the bottom left of the screen; viewport points are 0..1 across the camera's own
/// rectangle. The z of either is the distance in front of the camera, in world units.
class Camera : public Component
{
public:
    bool orthographic = true;
    /// Half the height of the view, in world units.
    float orthographicSize = 5;
    /// Vertical, in degrees.
    float fieldOfView = 60;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    /// The part of the screen drawn into, 0..1 from the bottom left.
    Rect rect{0, 0, 1, 1};
    /// Cameras draw from the lowest depth up.
    float depth = 0;
    LayerMask cullingMask = LayerMask::All();
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor = Color::black;
    TransparencySortMode transparencySortMode = TransparencySortMode::Default;
    /// Farther along it draws first, for CustomAxis.
    Vector3 transparencySortAxis{0, 0, 1};
    /// A lens described as a film camera's: the lens shift moves the picture across the sensor, in sensor widths and
    /// heights, and the focal length and the field of view follow from each other through the sensor's height.
    bool usePhysicalProperties = false;
    /// In millimetres.
    Vector2 sensorSize{36, 24};
    Vector2 lensShift{};

    /// The first enabled camera tagged "MainCamera", or absent.
    static Ref<Camera> Main();
    /// The enabled cameras, in the order in which they were enabled.
    static std::vector<Ref<Camera>> All();
    static int AllCount();

    /// In millimetres, for the sensor's height and the vertical field of view.
    float FocalLength() const;
    void SetFocalLength(float millimetres);
    /// The distance by which the camera orders what it draws, farthest first.
    float SortDistance(const CameraProjection& projection, Vector3 world) const;

    /// The camera's rectangle in screen pixels from the bottom left.
    Rect PixelRect() const;
    float PixelWidth() const { return PixelRect().width; }
    float PixelHeight() const { return PixelRect().height; }
    /// Width over height of the camera's rectangle; 1 when it has no height.
    float Aspect() const;

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    /// From the near plane through the point.
    Ray ScreenPointToRay(Vector3 screen) const;
    Ray ViewportPointToRay(Vector3 viewport) const;

    /// The mapping onto the screen as the camera stands now.
    CameraProjection Projection() const;

    /// From the camera's own space (x right, y up, looking down -z) to clip space: the one set, or else that of the
    /// fields above. Drawing, culling, conversions and rays all follow it.
    Matrix ProjectionMatrix() const;
    /// Stays until ResetProjectionMatrix, whatever the fields do meanwhile.
    void SetProjectionMatrix(const Matrix& matrix);
    void ResetProjectionMatrix();
    bool HasProjectionMatrix() const { return projectionSet; }
    /// From the world into the camera's own space.
    Matrix WorldToCameraMatrix() const;
    /// The perspective of the projection now, with the same view at the near plane, shifted so that the vanishing
    /// point moves by `offset` in world units at the near plane.
    Matrix VanishingPointProjection(Vector2 offset) const;

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(TypeBuilder<Camera>& type);

private:
    Matrix FieldsProjection() const;

    Matrix projectionMatrix{1};
    bool projectionSet = false;
};

} // namespace Engine
