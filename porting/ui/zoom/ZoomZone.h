#pragma once

#include "porting/core/Vocabulary.h"

#include <vector>

namespace Kestrum
{

/// A close-up panel that lies parked and invisible in its scene, with its hotspots as children, until the zoom-zone
/// manager opens it. Parked, its scale is (0, 0, z) and its hotspots lie behind the parked cover, so nothing of it can
/// be seen or clicked.
class ZoomZone : public Component
{
public:
    /// A pose to animate from or to.
    class Position
    {
    public:
        /// World position and rotation, local scale.
        explicit Position(const Transform& transform);
        /// The transform's world x and y at `z`, its world rotation, and its local x and y scale times `scaleFactor`
        /// with a z scale of 1.
        Position(const Transform& transform, float z, float scaleFactor);
        /// `from` moved by the offsets, its x and y scale multiplied.
        Position(const Position& from, float offsetX, float offsetY, float scaleMult, float zAdjustment);

        Vector3 position{0};
        Quaternion rotation{1, 0, 0, 0};
        Vector3 localScale{1};
    };

    struct HotspotRecord
    {
        Ref<Transform> hotspot;
        /// The hotspot's world z when the zone woke.
        float originalZ = 0;
    };

    /// The zone's pose when it woke; absent before.
    const std::optional<Position>& OriginalPosition() const { return _originalPosition; }
    const std::vector<HotspotRecord>& Hotspots() const { return _hotspots; }

    /// Only parking does anything: the zone shrinks to nothing at world z 0.
    void Park(bool park);
    /// Brings the hotspots in front of the open zone, or sends them behind the parked cover.
    void ActivateHotspots(bool activate);
    /// The local z that gives `t` that world z under an unscaled, unturned parent. It never inverts a matrix, since
    /// a parked zone's matrix has none.
    static float ZPositionWorldToLocal(const Transform& t, float worldZPosition);

    void Awake() override;

    static void Describe(TypeBuilder<ZoomZone>& type);

private:
    static void SetWorldZ(Transform& t, float worldZ);

    std::vector<HotspotRecord> _hotspots;
    std::optional<Position> _originalPosition;
};

} // namespace Kestrum
