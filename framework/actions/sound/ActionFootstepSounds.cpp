/*
 * Replaces the walking or running clips on a FootstepSounds component. AssignValues finds the
 * component, either on the player or through the parameter, ID and direct reference, and Run then
 * writes the clips to it. Run works only on runtimeFootstepSounds, so AssignValues must come
 * first.
 */
#include "framework/actions/sound/ActionFootstepSounds.h"

#include "engine/audio/AudioClip.h"
#include "framework/characters/FootstepSounds.h"
#include "framework/characters/Player.h"

namespace Ovix
{

ActionFootstepSounds::ActionFootstepSounds()
    : Action(ActionCategory::Sound, "Change footsteps", "Changes the walking or running sounds of a character.")
{}

void ActionFootstepSounds::AssignValues(const ParameterList* parameters)
{
    if (!isPlayer)
    {
        runtimeFootstepSounds = AssignFile<FootstepSounds>(parameters, parameterID, constantID, footstepSounds);
        return;
    }
    const Ref<Player> player = AssignPlayer(playerID, parameters, -1);
    // The component may sit on a child object of the player. With no player the reference is
    // cleared, so Run warns instead of changing a component left from an earlier run.
    runtimeFootstepSounds = player ? player->GetComponentInChildren<FootstepSounds>() : Ref<FootstepSounds>{};
}

float ActionFootstepSounds::Run()
{
    if (!runtimeFootstepSounds)
    {
        LogWarning("No FootstepSounds component set.");
        return 0;
    }
    // The whole set is replaced, not added to, and an empty newSounds is assigned as it is. The
    // action keeps its own list, so it can run again.
    if (footstepSoundType == FootstepSoundType::Walk)
        runtimeFootstepSounds->footstepSounds = newSounds;
    else
        runtimeFootstepSounds->runSounds = newSounds;
    return 0;
}

std::shared_ptr<ActionFootstepSounds> ActionFootstepSounds::CreateNew(Ref<FootstepSounds> footstepSoundsToModify,
                                                                      FootstepSoundType footstepSoundType,
                                                                      std::vector<Ref<Engine::AudioClip>> newSounds)
{
    auto action = std::make_shared<ActionFootstepSounds>();
    // isPlayer stays false, so the component passed in is the one that AssignValues starts from.
    action->footstepSounds = footstepSoundsToModify;
    action->footstepSoundType = footstepSoundType;
    // The list was taken by value, so moving it avoids a second copy and leaves the caller's own
    // list alone.
    action->newSounds = std::move(newSounds);
    return action;
}

void ActionFootstepSounds::Describe(TypeBuilder<ActionFootstepSounds>& type)
{
    type.Base<Action>()
        .Field("constantID", &ActionFootstepSounds::constantID)
        .Field("parameterID", &ActionFootstepSounds::parameterID)
        .Field("footstepSounds", &ActionFootstepSounds::footstepSounds)
        .Field("isPlayer", &ActionFootstepSounds::isPlayer)
        .Field("playerID", &ActionFootstepSounds::playerID)
        .Field("footstepSoundType", &ActionFootstepSounds::footstepSoundType)
        .Field("newSounds", &ActionFootstepSounds::newSounds)
        .Field("runtimeFootstepSounds", &ActionFootstepSounds::runtimeFootstepSounds);
}
ENGINE_REGISTER(ActionFootstepSounds);

} // namespace Ovix
