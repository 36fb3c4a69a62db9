/*
 * Copies four affinity settings onto the eye controller once the inherited Run has found one;
 * without a controller nothing is written.
 */
#include "porting/actions/Eyes_SetAffinity.h"

#include "engine/lipsync/EyesController.h"

namespace Kestrum
{

Eyes_SetAffinity::Eyes_SetAffinity()
    : LipSyncEyesAction(Ovix::ActionCategory::ThirdParty, "LipSync_Eyes_SetAffinity", "Set affinity parameters.")
{}

void Eyes_SetAffinity::Describe(TypeBuilder<Eyes_SetAffinity>& type)
{
    type.Base<LipSyncEyesAction>()
        .Field("useAffinity", &Eyes_SetAffinity::useAffinity)
        .Field("percentage", &Eyes_SetAffinity::percentage)
        .Field("timerMin", &Eyes_SetAffinity::timerMin)
        .Field("timerMax", &Eyes_SetAffinity::timerMax);
}
ENGINE_REGISTER(Eyes_SetAffinity);

void Eyes_SetAffinity::Apply(Engine::EyesController& controller)
{
    // All four are written even when useAffinity is off, so the controller's earlier percentage
    // and times are replaced too. The values go over unscaled and unclamped.
    controller.useAffinity = useAffinity;
    controller.affinityPercentage = percentage;
    controller.affinityTimerMin = timerMin;
    controller.affinityTimerMax = timerMax;
}

} // namespace Kestrum
