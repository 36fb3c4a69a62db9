/*
 * Moves a sound's relative volume to a new value over a set time, and can hold the action list
 * until that time has passed. AssignValues resolves the sound, the volume and the time, Run starts
 * the change, and Skip applies the end value directly.
 */
#include "framework/actions/sound/ActionVolume.h"

#include "framework/audio/Sound.h"

namespace Ovix
{

ActionVolume::ActionVolume()
    : Action(ActionCategory::Sound, "Change volume", "Changes the relative volume of a sound object.")
{}

void ActionVolume::AssignValues(const ParameterList* parameters)
{
    runtimeSound = AssignFile<Sound>(parameters, parameterID, constantID, soundObject);
    newRelativeVolume = AssignFloat(parameters, newRelativeVolumeParameterID, newRelativeVolume);
    changeTime = AssignFloat(parameters, changeTimeParameterID, changeTime);
}

float ActionVolume::Run()
{
    // Reached after the wait that the first call asked for: with willWait set and a changeTime of
    // 2, the first call returns 2 and this one returns 0.
    if (isRunning)
    {
        isRunning = false;
        return 0;
    }
    if (!runtimeSound)
        return 0;
    runtimeSound->ChangeRelativeVolume(newRelativeVolume, changeTime);
    // A zero or negative time leaves nothing to wait for, and isRunning must stay false then so
    // that the next run starts a new change.
    if (!willWait || changeTime <= 0)
        return 0;
    isRunning = true;
    return changeTime;
}

void ActionVolume::Skip()
{
    if (runtimeSound)
        runtimeSound->ChangeRelativeVolume(newRelativeVolume, 0);
}

std::shared_ptr<ActionVolume> ActionVolume::CreateNew(Ref<Sound> sound, float newRelativeVolume, float transitionTime,
                                                      bool waitUntilFinish)
{
    auto action = std::make_shared<ActionVolume>();
    action->soundObject = sound;
    action->newRelativeVolume = newRelativeVolume;
    action->changeTime = transitionTime;
    action->willWait = waitUntilFinish;
    return action;
}

void ActionVolume::Describe(TypeBuilder<ActionVolume>& type)
{
    type.Base<Action>()
        .Field("constantID", &ActionVolume::constantID)
        .Field("parameterID", &ActionVolume::parameterID)
        .Field("soundObject", &ActionVolume::soundObject)
        .Field("newRelativeVolume", &ActionVolume::newRelativeVolume)
        .Field("newRelativeVolumeParameterID", &ActionVolume::newRelativeVolumeParameterID)
        .Field("changeTime", &ActionVolume::changeTime)
        .Field("changeTimeParameterID", &ActionVolume::changeTimeParameterID)
        .Field("runtimeSound", &ActionVolume::runtimeSound);
}
ENGINE_REGISTER(ActionVolume);

} // namespace Ovix
