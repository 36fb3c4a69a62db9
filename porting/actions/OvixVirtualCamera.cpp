/*
 * Brings a virtual camera forward in one call: it switches the camera on, reorders it and sets its
 * priority, so the list does not wait here. Without a camera the action ends and changes nothing.
 */
#include "porting/actions/OvixVirtualCamera.h"

#include "engine/virtualcamera/VirtualCamera.h"

namespace Kestrum
{

OvixVirtualCamera::OvixVirtualCamera() : Action(Ovix::ActionCategory::Camera, "VC Priority", "Changes VC priority") {}

void OvixVirtualCamera::Describe(TypeBuilder<OvixVirtualCamera>& type)
{
    type.Base<Ovix::Action>()
        .Field("virtualCamera", &OvixVirtualCamera::virtualCamera)
        .Field("Priority", &OvixVirtualCamera::Priority);
}
ENGINE_REGISTER(OvixVirtualCamera);

float OvixVirtualCamera::Run()
{
    if (!virtualCamera)
        return 0;
    virtualCamera->SetEnabled(true);
    virtualCamera->MoveToTopOfPrioritySubqueue();
    virtualCamera->priority = Priority;
    return 0;
}

} // namespace Kestrum
