/*
 * Forwards simple commands to a particle system on the same object. The commands share one cached
 * lookup and do nothing when it finds no system, and Awake puts the system into its starting state
 * through the same Switch that later calls use.
 */
#include "framework/camera/ParticleSwitch.h"

#include "engine/render/ParticleSystem.h"
#include "framework/core/OvixDebug.h"

namespace Ovix
{

Ref<Engine::ParticleSystem> ParticleSwitch::ParticleSystem()
{
    if (looked)
        return _particleSystem;
    // Set before the search so that a failed one counts too: the warning appears once, and a
    // system added later is not picked up.
    looked = true;
    _particleSystem = GetComponent<Engine::ParticleSystem>();
    if (!_particleSystem)
        OvixDebug::LogWarning("No Particle System attached to Particle Switch!", this);
    return _particleSystem;
}

void ParticleSwitch::Switch(bool on)
{
    const Ref<Engine::ParticleSystem> system = ParticleSystem();
    if (!system)
        return;
    if (on)
        system->Play();
    else
        system->Stop();
}

void ParticleSwitch::Pause()
{
    if (const Ref<Engine::ParticleSystem> system = ParticleSystem(); system && !system->IsPaused())
        system->Pause();
}

void ParticleSwitch::Interact()
{
    if (const Ref<Engine::ParticleSystem> system = ParticleSystem())
        system->Emit(system->maxParticles);
}

void ParticleSwitch::Awake()
{
    // With enableOnStart off this is an active Stop, not a lack of action.
    Switch(enableOnStart);
}

void ParticleSwitch::Describe(TypeBuilder<ParticleSwitch>& type)
{
    // Switch itself is not listed, so calls by name go through TurnOn and TurnOff.
    type.Field("enableOnStart", &ParticleSwitch::enableOnStart)
        .Method("TurnOn", &ParticleSwitch::TurnOn)
        .Method("TurnOff", &ParticleSwitch::TurnOff)
        .Method("Pause", &ParticleSwitch::Pause)
        .Method("Interact", &ParticleSwitch::Interact);
}
ENGINE_REGISTER(ParticleSwitch);

} // namespace Ovix
