/*
 * Sends an open or close request to the zoom zone manager and, if asked, holds the list until the
 * transition is over. Run makes the request once and then polls HasFinished, which works out the
 * result from the manager's shared state, because other callers may change zones in the meantime.
 */
#include "porting/actions/ZoomZoneControl.h"

#include "engine/core/Log.h"
#include "porting/ui/zoom/ZoomZoneManager.h"

namespace Kestrum
{

ZoomZoneControl::ZoomZoneControl()
    : Ovix::Action(Ovix::ActionCategory::Custom, "ZoomZone Open\\Close", "Control ZoomZone")
{}

float ZoomZoneControl::Run()
{
    if (isRunning)
    {
        if (!HasFinished())
            return defaultPauseTime;
        isRunning = false;
        return 0;
    }
    Ref<ZoomZone> current;
    Ref<ZoomZone> pending;
    ZoomZoneManager::GetState(current, pending);
    if (_action == Action::Open)
    {
        if (!_zoom)
        {
            Engine::Log::Warning("Set ZoomZone object for " + Name(), this);
            return 0;
        }
        ZoomZoneManager::ZoomZoneOpen(_zoom, _from, _instantly);
    }
    else
    {
        // The open zone was read before the request, as afterwards the manager may no longer
        // report it. Without this a close that names no zone would have nothing to compare with
        // while it waits.
        _zoomToClose = _zoom ? _zoom : current;
        ZoomZoneManager::ZoomZoneClose(_zoom, _instantly);
    }
    if (_instantly || !willWait)
        return 0;
    isRunning = true;
    return defaultPauseTime;
}

bool ZoomZoneControl::HasFinished() const
{
    Ref<ZoomZone> current;
    Ref<ZoomZone> pending;
    const ZoomZoneState state = ZoomZoneManager::GetState(current, pending);
    // Another zone being current also means that the watched one is gone, even if the manager is
    // not idle.
    if (_action == Action::Close)
        return state == ZoomZoneState::Idle || current != _zoomToClose;
    if (!current)
        return true;
    // Closing counts as well: the zone may have opened and begun to close between two polls.
    if ((state == ZoomZoneState::Opened || state == ZoomZoneState::Closing) && current == _zoom)
        return true;
    // A later request took this one's place in the queue: nothing will open it now.
    return current != _zoom && pending != _zoom;
}

void ZoomZoneControl::Describe(TypeBuilder<ZoomZoneControl>& type)
{
    type.Base<Ovix::Action>()
        .Field("_action", &ZoomZoneControl::_action)
        .Field("_zoom", &ZoomZoneControl::_zoom)
        .Field("_from", &ZoomZoneControl::_from)
        .Field("_instantly", &ZoomZoneControl::_instantly);
}
ENGINE_REGISTER(ZoomZoneControl);

} // namespace Kestrum
