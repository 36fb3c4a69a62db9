/*
 * Answers a yes-or-no question for an action list by passing its zone reference straight to the
 * zoom zone manager, keeping no state of its own between checks.
 */
#include "porting/actions/IfZoomZoneIsOpenCheck.h"

#include "porting/ui/zoom/ZoomZoneManager.h"

namespace Kestrum
{

IfZoomZoneIsOpenCheck::IfZoomZoneIsOpenCheck()
    : ActionCheck(Ovix::ActionCategory::Custom, "Check if ZoomZone is open", "")
{}

bool IfZoomZoneIsOpenCheck::CheckCondition()
{
    return ZoomZoneManager::ZoomZoneIsOpen(_zoom);
}

void IfZoomZoneIsOpenCheck::Describe(TypeBuilder<IfZoomZoneIsOpenCheck>& type)
{
    type.Base<Ovix::ActionCheck>().Field("_zoom", &IfZoomZoneIsOpenCheck::_zoom);
}
ENGINE_REGISTER(IfZoomZoneIsOpenCheck);

} // namespace Kestrum
