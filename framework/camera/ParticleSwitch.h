#pragma once

#include "framework/core/Vocabulary.h"

namespace Engine
{
class ParticleSystem;
}

namespace Ovix
{

/// Plays, stops, pauses or bursts the particle system on its object, for scripts and actions to call by name.
class ParticleSwitch : public Component
{
public:
    /// The system plays from the start.
    bool enableOnStart = false;

    /// Plays or stops.
    void Switch(bool on);
    void TurnOn() { Switch(true); }
    void TurnOff() { Switch(false); }
    void Pause();
    /// Emits the system's largest number of particles at once.
    void Interact();

    void Awake() override;

    static void Describe(TypeBuilder<ParticleSwitch>& type);

private:
    /// Found once; a missing one is reported then.
    Ref<Engine::ParticleSystem> ParticleSystem();

    Ref<Engine::ParticleSystem> _particleSystem;
    bool looked = false;
};

} // namespace Ovix
