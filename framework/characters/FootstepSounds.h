#pragma once

#include "framework/core/Vocabulary.h"

#include <vector>

namespace Engine
{
class AudioClip;
class AudioSource;
} // namespace Engine

namespace Ovix
{

class Char;
class Sound;

/// Plays footstep clips for a character, on a timer while it moves or when its animations call for a step.
class FootstepSounds final : public Component
{
public:
    enum class FootstepPlayMethod
    {
        Automatically = 0,
        ViaAnimationEvents = 1,
    };

    std::vector<Ref<Engine::AudioClip>> footstepSounds;
    /// May be empty; a runner then steps with `footstepSounds`.
    std::vector<Ref<Engine::AudioClip>> runSounds;
    Ref<Sound> soundToPlayFrom;
    /// The sound's source, else the object's own.
    Ref<Engine::AudioSource> audioSource;
    FootstepPlayMethod footstepPlayMethod = FootstepPlayMethod::ViaAnimationEvents;
    /// The character on the same object when not set.
    Ref<Char> character;
    bool doGroundedCheck = false;
    bool doMovementCheck = true;
    float pitchVariance = 0;
    float volumeVariance = 0;
    /// Seconds between steps.
    float walkSeparationTime = 0.5f;
    float runSeparationTime = 0.25f;
    /// The sound's relative volume at wake-up.
    float originalRelativeSound = 1;
    int lastIndex = 0;
    /// Seconds to the next automatic step.
    float delayTime = 0;

    void Awake() override;
    void Update() override;

    /// For animation events and the timer.
    void PlayFootstep();
    void PlaySound(const std::vector<Ref<Engine::AudioClip>>& clips, bool isRunSound);
    void PlaySound(Ref<Engine::AudioClip> clip, bool isRunSound);

    static void Describe(TypeBuilder<FootstepSounds>& type);
};

} // namespace Ovix
