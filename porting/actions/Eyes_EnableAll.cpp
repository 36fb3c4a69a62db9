/*
 * Supplies only the Apply step of an eye action: the inherited Run finds the controller and calls
 * it, so there is always a controller to work on here. Four independent pairs of flags decide
 * which parts are touched.
 */
#include "porting/actions/Eyes_EnableAll.h"

#include "engine/lipsync/EyesController.h"

namespace Kestrum
{

Eyes_EnableAll::Eyes_EnableAll()
    : LipSyncEyesAction(Ovix::ActionCategory::ThirdParty, "LipSync_Eyes_EnableAll",
                        "Enable or disable each module of the Eyes component")
{}

void Eyes_EnableAll::Describe(TypeBuilder<Eyes_EnableAll>& type)
{
    type.Base<LipSyncEyesAction>()
        .Field("setHead", &Eyes_EnableAll::setHead)
        .Field("enableHead", &Eyes_EnableAll::enableHead)
        .Field("setEye", &Eyes_EnableAll::setEye)
        .Field("enableEye", &Eyes_EnableAll::enableEye)
        .Field("setBlink", &Eyes_EnableAll::setBlink)
        .Field("enableBlink", &Eyes_EnableAll::enableBlink)
        .Field("setTrack", &Eyes_EnableAll::setTrack)
        .Field("enableTrack", &Eyes_EnableAll::enableTrack);
}
ENGINE_REGISTER(Eyes_EnableAll);

void Eyes_EnableAll::Apply(Engine::EyesController& controller)
{
    // The set flag decides whether a part is touched, the enable flag what it becomes. With
    // setBlink off, enableBlink has no effect; with setBlink on and enableBlink off, blinking is
    // switched off.
    if (setHead)
        controller.EnableHead(enableHead);
    if (setEye)
        controller.EnableEye(enableEye);
    if (setBlink)
        controller.EnableEyelidBlink(enableBlink);
    if (setTrack)
        controller.EnableEyelidTrack(enableTrack);
}

} // namespace Kestrum
