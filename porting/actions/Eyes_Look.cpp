/*
 * Hands the configured look target to the eye controller that the inherited Run has found, with no
 * check for an empty target, since that is how the target is cleared.
 */
#include "porting/actions/Eyes_Look.h"

#include "engine/lipsync/EyesController.h"

namespace Kestrum
{

Eyes_Look::Eyes_Look()
    : LipSyncEyesAction(Ovix::ActionCategory::ThirdParty, "LipSync_Eyes_Look", "Set or clear the look target.")
{}

void Eyes_Look::Describe(TypeBuilder<Eyes_Look>& type)
{
    type.Base<LipSyncEyesAction>().Field("lookTarget", &Eyes_Look::lookTarget);
}
ENGINE_REGISTER(Eyes_Look);

void Eyes_Look::Apply(Engine::EyesController& controller)
{
    controller.SetLookTarget(lookTarget);
}

} // namespace Kestrum
