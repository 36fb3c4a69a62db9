/*
 * Changes the tint map that a FollowTintMap component uses, or the intensity with which it uses
 * it. AssignValues finds the component, on the player or by reference, and Run and Skip do nothing
 * to it when there is none. A change of map is complete in one call. A change of intensity may
 * fade, and if it is waited for, isRunning marks the time until Run is called again.
 */
#include "framework/actions/object/ActionTintMap.h"

#include "framework/characters/FollowTintMap.h"
#include "framework/characters/Player.h"
#include "framework/characters/TintMap.h"

namespace Ovix
{

ActionTintMap::ActionTintMap()
    : Action(ActionCategory::Object, "Change Tint map",
             "Changes which Tint map a sprite with a FollowTintMap component follows, or how strongly it follows "
             "it.")
{}

void ActionTintMap::AssignValues(const ParameterList* parameters)
{
    if (isPlayer)
    {
        const Ref<Player> player = AssignPlayer(playerID, parameters, playerParameterID);
        // A missing player and a player without the component come to the same thing: an empty
        // reference.
        runtimeFollowTintMap = player ? player->GetComponent<FollowTintMap>() : Ref<FollowTintMap>{};
    }
    else
        runtimeFollowTintMap = AssignFile<FollowTintMap>(parameters, followTintMapParameterID, 0, followTintMap);
    runtimeTintMap = AssignFile<TintMap>(parameters, newTintMapParameterID, 0, newTintMap);
}

float ActionTintMap::Run()
{
    if (!runtimeFollowTintMap)
        return 0;
    // This branch returns before isRunning is looked at, which is what lets Skip call Run for a
    // change of map.
    if (tintMapMethod == TintMapMethod::ChangeTintMap)
    {
        // The default takes precedence, so a newTintMap that is also set is ignored. In both
        // branches the fields are set before ResetTintMap is called.
        if (followDefault)
        {
            runtimeFollowTintMap->useDefaultTintMap = true;
            runtimeFollowTintMap->ResetTintMap();
        }
        else if (runtimeTintMap)
        {
            runtimeFollowTintMap->useDefaultTintMap = false;
            runtimeFollowTintMap->tintMap = runtimeTintMap;
            runtimeFollowTintMap->ResetTintMap();
        }
        else
            LogWarning("Could not change " + runtimeFollowTintMap->Name() + " - no alternative provided!");
        return 0;
    }

    // The fade was started by the first call, so the call after the wait must not start it again.
    if (isRunning)
    {
        isRunning = false;
        return 0;
    }
    // isInstant outweighs timeToChange: with it set, a time of 2 still gives a fade of 0 and no
    // wait.
    const float fadeTime = isInstant ? 0 : timeToChange;
    runtimeFollowTintMap->SetIntensity(newIntensity, fadeTime);
    if (willWait && fadeTime > 0)
    {
        isRunning = true;
        return fadeTime;
    }
    return 0;
}

void ActionTintMap::Skip()
{
    isRunning = false;
    if (tintMapMethod == TintMapMethod::ChangeTintMap)
    {
        Run();
        return;
    }
    // The same target is sent again with no fade time, so a fade to 0.5 over 2 seconds goes to 0.5
    // at once. It also covers a skip that comes before Run.
    if (runtimeFollowTintMap)
        runtimeFollowTintMap->SetIntensity(newIntensity, 0);
}

std::shared_ptr<ActionTintMap> ActionTintMap::CreateNew_ChangeTintMap(Ref<FollowTintMap> followTintMap,
                                                                      Ref<TintMap> newTintMap)
{
    auto action = std::make_shared<ActionTintMap>();
    action->tintMapMethod = TintMapMethod::ChangeTintMap;
    action->followTintMap = followTintMap;
    action->newTintMap = newTintMap;
    // An empty map is taken as a request for the default one, which keeps Run out of its warning
    // branch.
    action->followDefault = !action->newTintMap;
    return action;
}

std::shared_ptr<ActionTintMap> ActionTintMap::CreateNew_ChangeIntensity(Ref<FollowTintMap> followTintMap,
                                                                        float newIntensity, float transitionTime,
                                                                        bool waitUntilFinish)
{
    auto action = std::make_shared<ActionTintMap>();
    action->tintMapMethod = TintMapMethod::ChangeIntensity;
    action->followTintMap = followTintMap;
    action->newIntensity = newIntensity;
    // A time of 0 or less makes the change instant, so a negative timeToChange is stored but never
    // reaches SetIntensity.
    action->isInstant = transitionTime <= 0;
    action->timeToChange = transitionTime;
    action->willWait = waitUntilFinish;
    return action;
}

void ActionTintMap::Describe(TypeBuilder<ActionTintMap>& type)
{
    type.Base<Action>()
        .Field("isPlayer", &ActionTintMap::isPlayer)
        .Field("playerID", &ActionTintMap::playerID)
        .Field("playerParameterID", &ActionTintMap::playerParameterID)
        .Field("followTintMap", &ActionTintMap::followTintMap)
        .Field("followTintMapParameterID", &ActionTintMap::followTintMapParameterID)
        .Field("tintMapMethod", &ActionTintMap::tintMapMethod)
        .Field("newIntensity", &ActionTintMap::newIntensity)
        .Field("isInstant", &ActionTintMap::isInstant)
        .Field("timeToChange", &ActionTintMap::timeToChange)
        .Field("followDefault", &ActionTintMap::followDefault)
        .Field("newTintMap", &ActionTintMap::newTintMap)
        .Field("newTintMapParameterID", &ActionTintMap::newTintMapParameterID);
}
ENGINE_REGISTER(ActionTintMap);

} // namespace Ovix
