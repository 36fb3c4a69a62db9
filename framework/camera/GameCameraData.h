#pragma once

#include "framework/core/Vocabulary.h"

#include <memory>

namespace Engine
{
class Camera;
}

namespace Ovix
{

class MainCamera;
class _Camera;

/// A snapshot of everything the main camera copies from a camera: pose, projection and lens. Blending two makes a
/// third; a snapshot is never changed by a blend, and a blend at either end is that end itself.
class GameCameraData : public std::enable_shared_from_this<GameCameraData>
{
public:
    Vector3 position{};
    /// All zero by default, as a snapshot of nothing.
    Quaternion rotation{0, 0, 0, 0};
    bool isOrthographic = false;
    /// Vertical, in degrees.
    float fieldOfView = 0;
    /// Half the height of an orthographic view.
    float orthographicSize = 0;
    float focalDistance = 0;
    /// The source scrolls by shifting its projection rather than moving.
    bool is2D = false;
    Vector2 perspectiveOffset{};
    bool usePhysicalProperties = false;
    Vector2 sensorSize{};
    Vector2 lensShift{};

    GameCameraData() = default;
    /// The main camera as it stands.
    explicit GameCameraData(MainCamera& mainCamera);
    /// The view of a game camera, with its cursor offset applied. Each one advances the camera's cursor smoothing.
    explicit GameCameraData(_Camera& camera);

    /// Blended towards `otherData` by `otherDataWeight`. `slerpRotation` true blends the rotation linearly, false
    /// spherically.
    std::shared_ptr<GameCameraData> CreateMix(const std::shared_ptr<GameCameraData>& otherData, float otherDataWeight,
                                              bool slerpRotation = false);

    static void Describe(TypeBuilder<GameCameraData>& type);

private:
    void TakeLens(const Engine::Camera& camera);
};

} // namespace Ovix
