#pragma once

#include "porting/core/Vocabulary.h"

#include <vector>

namespace Engine
{
class Camera;
}

namespace Ovix
{
class Hotspot;
}

namespace Kestrum
{

class ZoomZone;

/// Steps the framework's simulated cursor from hotspot to hotspot, left to right, for a pad. A hotspot is visited when
/// it is on, its point lies inside the view, and it belongs to the open zoom zone, or to none while none is open.
class HotspotNavigation
{
public:
    HotspotNavigation() = delete;

    /// Orders hotspots by the world x of their own transform; an absent one comes first.
    struct HotspotPositionComparer
    {
        bool operator()(const Ref<Ovix::Hotspot>& a, const Ref<Ovix::Hotspot>& b) const;
    };

    /// Gathers the loaded scenes' hotspots, inactive ones too, for a new scene or a loaded game.
    static void Reset();
    /// True steps right, false left, wrapping at both ends.
    static void Navigate(bool direction);
    static Ref<Ovix::Hotspot> FindNextHotspot(bool direction);
    static bool CheckHotspot(const Ref<Ovix::Hotspot>& hotspot);
    static void SetCursorOnCurrentHotspot(const Ref<Ovix::Hotspot>& hotspot);
    /// The first zone on the object or above it.
    static Ref<ZoomZone> GetZoomZone(const Ref<Transform>& transform);
    /// Strictly inside the view, edges excluded.
    static bool IsVisible(const Ref<Transform>& transform);

    static int LastHotspotIndex();
    static const std::vector<Ref<Ovix::Hotspot>>& Hotspots();

private:
    static Ref<Transform> PointOf(const Ovix::Hotspot& hotspot);
};

} // namespace Kestrum
