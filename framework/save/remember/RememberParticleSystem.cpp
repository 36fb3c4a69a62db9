/*
 * Records a particle system's play state and time, and on load brings it back to that state.
 */
#include "framework/save/remember/RememberParticleSystem.h"

#include "framework/save/remember/ParticleSystemData.h"

#include "engine/render/ParticleSystem.h"

namespace Ovix
{

std::string RememberParticleSystem::SaveData()
{
    ParticleSystemData data;
    if (const Ref<Engine::ParticleSystem> system = GetGameObject()->GetComponent<Engine::ParticleSystem>())
    {
        data.isPlaying = system->IsPlaying();
        data.isPaused = system->IsPaused();
        data.currentTime = system->Time();
    }
    return WriteRecord(data);
}

void RememberParticleSystem::LoadData(const std::string& stringData)
{
    const std::optional<ParticleSystemData> data = ReadRecord<ParticleSystemData>(stringData);
    const Ref<Engine::ParticleSystem> system = GetGameObject()->GetComponent<Engine::ParticleSystem>();
    if (!data || !system)
        return;
    // The time is set before the state change and again after it, so that the saved time stands
    // whatever Simulate, Play, Pause or Stop did to it.
    system->SetTime(data->currentTime);
    // Playing is tested first, so it wins if both flags are set; with neither, the system is
    // stopped. One saved while playing at 2.5 is simulated up to 2.5 and then played on.
    if (data->isPlaying)
    {
        // Run up to where it was, so that the particles in flight are there again.
        system->Simulate(data->currentTime);
        system->Play();
    }
    else if (data->isPaused)
        system->Pause();
    else
        system->Stop();
    system->SetTime(data->currentTime);
}

void RememberParticleSystem::Describe(TypeBuilder<RememberParticleSystem>& type)
{
    type.Base<Remember>();
}
ENGINE_REGISTER(RememberParticleSystem);

} // namespace Ovix
