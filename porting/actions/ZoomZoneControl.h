#pragma once

#include "framework/actionlists/Action.h"
#include "porting/core/Vocabulary.h"

namespace Kestrum
{

class ZoomZone;

/// Opens or closes a zoom zone from a script, and may wait until the transition is over.
class ZoomZoneControl : public Ovix::Action
{
public:
    enum class Action
    {
        Open = 0,
        Close = 1,
    };

    Action _action = Action::Open;
    /// The zone to open or close; none closes whichever is open.
    Ref<ZoomZone> _zoom;
    /// What the zone pops out of; none is the middle of the view.
    Ref<Transform> _from;
    bool _instantly = false;

    ZoomZoneControl();

    float Run() override;

    static void Describe(TypeBuilder<ZoomZoneControl>& type);

private:
    bool HasFinished() const;

    /// The zone that a waiting close watches.
    Ref<ZoomZone> _zoomToClose;
};

} // namespace Kestrum
