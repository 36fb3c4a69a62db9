/*
 * Takes snapshots of a camera's pose, projection and lens, and blends two of them. The main camera
 * is copied as it stands, while a game camera is read together with its cursor offset, which goes
 * into position, rotation or perspective offset depending on the kind of camera. `CreateMix` then
 * builds a new snapshot between two others, or hands back one of them when the weight leaves
 * nothing to blend.
 */
#include "framework/camera/GameCameraData.h"

#include "engine/render/Camera.h"
#include "framework/camera/MainCamera.h"
#include "framework/camera/_Camera.h"

namespace Ovix
{

namespace
{

/// Degrees of turn for a perspective camera per unit of cursor offset.
constexpr float cursorTurnPerUnit = 5;

} // namespace

// Whatever the main camera lacks keeps its default, so without a transform the rotation stays all
// zero. `is2D` and the perspective offset are not filled in here.
GameCameraData::GameCameraData(MainCamera& mainCamera)
{
    if (const Ref<Transform> transform = mainCamera.Transform())
    {
        position = transform->Position();
        rotation = transform->Rotation();
    }
    if (const Ref<Engine::Camera> camera = mainCamera.Camera())
    {
        fieldOfView = camera->fieldOfView;
        isOrthographic = camera->orthographic;
        orthographicSize = camera->orthographicSize;
        TakeLens(*camera);
    }
    focalDistance = mainCamera.focalDistance;
}

GameCameraData::GameCameraData(_Camera& camera)
{
    const Ref<Transform> cameraTransform = camera.CameraTransform();
    if (cameraTransform)
    {
        position = cameraTransform->Position();
        rotation = cameraTransform->Rotation();
    }

    is2D = camera.Is2D();
    // Called once and kept, because each call advances the cursor smoothing.
    const Vector2 offset = camera.CreateRotationOffset();
    const Ref<Engine::Camera> engineCamera = camera.Camera();
    const bool orthographic = engineCamera && engineCamera->orthographic;

    // Three cases apply the offset here. An orthographic 3D camera slides along its own axes; a
    // perspective 3D one turns, so an offset of (1, 0.5) gives 5 degrees of yaw and -2.5 of pitch;
    // an orthographic 2D one slides along world x and y. A perspective 2D camera matches none of
    // them and takes the offset into `perspectiveOffset` further down.
    if (!is2D && orthographic)
    {
        if (const Ref<Transform> own = camera.Transform())
            position += own->Right() * offset.x + own->Up() * offset.y;
    }
    else if (!is2D)
        rotation = rotation * Math::Euler(-cursorTurnPerUnit * offset.y, cursorTurnPerUnit * offset.x, 0);
    else if (orthographic)
    {
        position.x += offset.x;
        position.y += offset.y;
    }

    if (engineCamera)
    {
        fieldOfView = engineCamera->fieldOfView;
        isOrthographic = engineCamera->orthographic;
        orthographicSize = engineCamera->orthographicSize;
        TakeLens(*engineCamera);
    }
    focalDistance = camera.focalDistance;

    if (is2D)
    {
        perspectiveOffset = camera.GetPerspectiveOffset();
        if (!orthographic)
            perspectiveOffset += offset;
    }
}

void GameCameraData::TakeLens(const Engine::Camera& camera)
{
    usePhysicalProperties = camera.usePhysicalProperties;
    sensorSize = camera.sensorSize;
    lensShift = camera.lensShift;
}

std::shared_ptr<GameCameraData> GameCameraData::CreateMix(const std::shared_ptr<GameCameraData>& otherData,
                                                          float otherDataWeight, bool slerpRotation)
{
    // At weight 0 or without a partner the result is this very object, not a copy.
    // `shared_from_this` requires that a `shared_ptr` already owns it.
    const float w = otherDataWeight;
    if (w <= 0 || !otherData)
        return shared_from_this();
    if (w >= 1)
        return otherData;

    auto mix = std::make_shared<GameCameraData>();
    // The flags cannot be blended, so they switch to the other side's values as soon as the weight
    // is above 0.
    mix->is2D = otherData->is2D;
    // When the other side is not 2D, the mix keeps a perspective offset of zero.
    if (mix->is2D)
        mix->perspectiveOffset = perspectiveOffset + (otherData->perspectiveOffset - perspectiveOffset) * w;
    mix->position = position + (otherData->position - position) * w;
    // The flag's name says the opposite of what it chooses; callers rely on it as it is.
    mix->rotation =
        slerpRotation ? Math::Lerp(rotation, otherData->rotation, w) : Math::Slerp(rotation, otherData->rotation, w);
    mix->isOrthographic = otherData->isOrthographic;
    mix->usePhysicalProperties = otherData->usePhysicalProperties;
    // A field of view going from 60 to 40 at weight 0.25 gives 55. The weight is strictly between
    // 0 and 1 here, so the unclamped blend cannot overshoot.
    mix->fieldOfView = Math::LerpUnclamped(fieldOfView, otherData->fieldOfView, w);
    mix->orthographicSize = Math::LerpUnclamped(orthographicSize, otherData->orthographicSize, w);
    mix->focalDistance = Math::LerpUnclamped(focalDistance, otherData->focalDistance, w);
    mix->sensorSize = Math::LerpUnclamped(sensorSize, otherData->sensorSize, w);
    mix->lensShift = Math::LerpUnclamped(lensShift, otherData->lensShift, w);
    return mix;
}

void GameCameraData::Describe(TypeBuilder<GameCameraData>& type)
{
    type.Field("position", &GameCameraData::position)
        .Field("rotation", &GameCameraData::rotation)
        .Field("isOrthographic", &GameCameraData::isOrthographic)
        .Field("fieldOfView", &GameCameraData::fieldOfView)
        .Field("orthographicSize", &GameCameraData::orthographicSize)
        .Field("focalDistance", &GameCameraData::focalDistance)
        .Field("is2D", &GameCameraData::is2D)
        .Field("perspectiveOffset", &GameCameraData::perspectiveOffset)
        .Field("usePhysicalProperties", &GameCameraData::usePhysicalProperties)
        .Field("sensorSize", &GameCameraData::sensorSize)
        .Field("lensShift", &GameCameraData::lensShift);
}

} // namespace Ovix
