/*
 * Overwrites up to three randomness switches on the eye controller found by the inherited Run,
 * leaving alone those not selected.
 */
#include "porting/actions/Eyes_SetRandom.h"

#include "engine/lipsync/EyesController.h"

namespace Kestrum
{

Eyes_SetRandom::Eyes_SetRandom()
    : LipSyncEyesAction(Ovix::ActionCategory::ThirdParty, "LipSync_Eyes_SetRandom",
                        "Set random for head, eye, and blink.")
{}

void Eyes_SetRandom::Describe(TypeBuilder<Eyes_SetRandom>& type)
{
    type.Base<LipSyncEyesAction>()
        .Field("randomHead", &Eyes_SetRandom::randomHead)
        .Field("setHead", &Eyes_SetRandom::setHead)
        .Field("randomEye", &Eyes_SetRandom::randomEye)
        .Field("setEye", &Eyes_SetRandom::setEye)
        .Field("randomBlink", &Eyes_SetRandom::randomBlink)
        .Field("setBlink", &Eyes_SetRandom::setBlink);
}
ENGINE_REGISTER(Eyes_SetRandom);

void Eyes_SetRandom::Apply(Engine::EyesController& controller)
{
    // Two flags per part allow three outcomes: setHead off keeps the controller's current value,
    // setHead on copies randomHead, be it true or false. Eyes and blinks follow the same pattern.
    if (setHead)
        controller.randomHead = randomHead;
    if (setEye)
        controller.randomEye = randomEye;
    if (setBlink)
        controller.randomBlink = randomBlink;
}

} // namespace Kestrum
