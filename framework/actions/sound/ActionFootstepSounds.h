#pragma once

#include "framework/actionlists/Action.h"

#include <vector>

namespace Engine
{
class AudioClip;
}

namespace Ovix
{

class FootstepSounds;

/// Which of a character's footstep sounds change.
enum class FootstepSoundType
{
    Walk = 0,
    Run = 1,
};

/// "Change footsteps": gives a character's footstep sounds new walking or running clips.
class ActionFootstepSounds : public Action
{
public:
    int constantID = 0;
    int parameterID = -1;
    Ref<FootstepSounds> footstepSounds;
    /// The player's own footstep sounds, in place of `footstepSounds`.
    bool isPlayer = false;
    int playerID = -1;
    FootstepSoundType footstepSoundType = FootstepSoundType::Walk;
    std::vector<Ref<Engine::AudioClip>> newSounds;
    Ref<FootstepSounds> runtimeFootstepSounds;

    ActionFootstepSounds();

    void AssignValues(const ParameterList* parameters) override;
    float Run() override;

    static std::shared_ptr<ActionFootstepSounds> CreateNew(Ref<FootstepSounds> footstepSoundsToModify,
                                                           FootstepSoundType footstepSoundType,
                                                           std::vector<Ref<Engine::AudioClip>> newSounds);

    static void Describe(TypeBuilder<ActionFootstepSounds>& type);
};

} // namespace Ovix
