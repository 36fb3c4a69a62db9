#pragma once

#include "porting/core/Vocabulary.h"

namespace Kestrum
{

/// Where a zoom zone stands in its life: parked, growing out of its trigger, open, or shrinking back.
enum class ZoomZoneState
{
    Idle = 0,
    Opening = 1,
    Opened = 2,
    Closing = 3,
};

/// What the zoom-zone manager moves and zooms while a zone opens and closes: the main camera itself, or a virtual
/// camera that a brain shows.
class IZoomZoneCamera
{
public:
    virtual ~IZoomZoneCamera() = default;

    /// Told when a transition starts.
    virtual void SetTransition(ZoomZoneState state) = 0;
    virtual void SetOperateInstantly(bool instantly) = 0;
    /// Set false when the closing is over.
    virtual void SetEnabled(bool enabled) = 0;
    virtual float Aspect() const = 0;
    virtual float OrthographicSize() const = 0;
    virtual void SetOrthographicSize(float size) = 0;
    /// The transform that the manager moves; absent once its camera is gone.
    virtual Ref<Transform> GetTransform() const = 0;
};

} // namespace Kestrum
