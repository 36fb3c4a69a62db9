/*
 * Keeps a zone hidden until it is opened and moves its hotspots between a clickable and a hidden
 * depth. Awake records the hotspots and the zone's pose, and only then hides both. Later calls
 * work from these records, and depths are set as world z although the transforms store local z.
 */
#include "porting/ui/zoom/ZoomZone.h"

#include "framework/gameplay/Hotspot.h"
#include "porting/ui/zoom/ZoomZoneManager.h"

namespace Kestrum
{

ZoomZone::Position::Position(const Transform& transform)
    : position(transform.Position()), rotation(transform.Rotation()), localScale(transform.LocalScale())
{}

ZoomZone::Position::Position(const Transform& transform, float z, float scaleFactor)
    : position(transform.Position().x, transform.Position().y, z), rotation(transform.Rotation()),
      localScale(transform.LocalScale().x * scaleFactor, transform.LocalScale().y * scaleFactor, 1)
{}

ZoomZone::Position::Position(const Position& from, float offsetX, float offsetY, float scaleMult, float zAdjustment)
    : position(from.position + Vector3(offsetX, offsetY, zAdjustment)), rotation(from.rotation),
      localScale(from.localScale.x * scaleMult, from.localScale.y * scaleMult, from.localScale.z)
{}

void ZoomZone::Park(bool park)
{
    if (!park)
        return;
    const Ref<Transform> transform = GetTransform();
    transform->SetLocalScale({0, 0, transform->LocalScale().z});
    SetWorldZ(*transform, ZoomZoneManager::ZoomZoneSystemConstants::InactiveZoomZoneZ);
}

void ZoomZone::ActivateHotspots(bool activate)
{
    for (const HotspotRecord& record : _hotspots)
    {
        // A hotspot destroyed since Awake leaves an empty reference behind and is passed over.
        if (!record.hotspot)
            continue;
        SetWorldZ(*record.hotspot, activate
                                       ? record.originalZ + ZoomZoneManager::ZoomZoneSystemConstants::ActiveHotspotZ
                                       : ZoomZoneManager::ZoomZoneSystemConstants::InactiveHotspotZ);
    }
}

float ZoomZone::ZPositionWorldToLocal(const Transform& t, float worldZPosition)
{
    // The difference is the parent's share of z. A child at world 5 and local 2 has a share of 3,
    // so world 10 needs local 7.
    return worldZPosition - (t.Position().z - t.LocalPosition().z);
}

void ZoomZone::SetWorldZ(Transform& t, float worldZ)
{
    const Vector3 local = t.LocalPosition();
    t.SetLocalPosition({local.x, local.y, ZPositionWorldToLocal(t, worldZ)});
}

void ZoomZone::Awake()
{
    const std::vector<Ref<Ovix::Hotspot>> hotspots = GetComponentsInChildren<Ovix::Hotspot>(true);
    if (!hotspots.empty())
    {
        for (const Ref<Ovix::Hotspot>& hotspot : hotspots)
            _hotspots.push_back({hotspot->GetTransform(), hotspot->GetTransform()->Position().z});
        ActivateHotspots(false);
    }
    // Taken before Park, which would otherwise leave a zero scale and the parked depth as the pose
    // that every opening aims for.
    _originalPosition.emplace(*GetTransform());
    Park(true);
}

void ZoomZone::Describe(TypeBuilder<ZoomZone>&) {}
ENGINE_REGISTER(ZoomZone);

} // namespace Kestrum
