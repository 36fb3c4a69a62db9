/*
 * Keeps the enabled virtual cameras and picks the live one among them by priority, then by a
 * rising activation number. Enabling adds a camera and gives it the newest number; disabling takes
 * it out, so it can't be picked. Brains ask for the live camera each time they update.
 */
#include "engine/virtualcamera/VirtualCamera.h"

#include "engine/core/Registry.h"
#include "engine/core/RunLocal.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/virtualcamera/CameraBrain.h"

namespace Engine
{

namespace
{

struct Cameras
{
    Registry<VirtualCamera> enabled;
    std::uint64_t lastActivation = 0;
};

RunLocal<Cameras> cameras;

} // namespace

void VirtualCamera::MoveToTopOfPrioritySubqueue()
{
    // The first activation gets 1 and each later one a greater number, so a tie of priority has
    // one winner.
    activation = ++cameras->lastActivation;
}

float VirtualCamera::Aspect() const
{
    // The first brain that shows this camera and has an output decides.
    for (Ref<CameraBrain> brain : CameraBrain::All())
        if (brain->ActiveVirtualCamera().Get() == this)
            if (Ref<Camera> camera = brain->OutputCamera())
                return camera->Aspect();
    const Ref<Camera> main = Camera::Main();
    return main ? main->Aspect() : 1;
}

Ref<VirtualCamera> VirtualCamera::Live()
{
    Ref<VirtualCamera> best;
    for (Ref<VirtualCamera> camera : cameras->enabled)
        if (!best || camera->priority > best->priority ||
            (camera->priority == best->priority && camera->activation > best->activation))
            best = camera;
    return best;
}

int VirtualCamera::Count()
{
    return cameras->enabled.Count();
}

void VirtualCamera::OnEnable()
{
    cameras->enabled.Add(this);
    MoveToTopOfPrioritySubqueue();
}

void VirtualCamera::OnDisable()
{
    cameras->enabled.Remove(this);
}

void VirtualCamera::Describe(TypeBuilder<VirtualCamera>& type)
{
    type.Field("priority", &VirtualCamera::priority).Field("lens", &VirtualCamera::lens);
}
ENGINE_REGISTER(VirtualCamera);

} // namespace Engine
