/*
 * Holds where a particle system was in its playback.
 */
#pragma once

#include "framework/save/remember/RememberData.h"

namespace Ovix
{

/// A particle system's play state and time.
struct ParticleSystemData : RememberData
{
    // The two flags are separate, so a new record, with both false, describes a system that is
    // neither paused nor playing.
    bool isPaused = false;
    bool isPlaying = false;
    float currentTime = 0;

    static void Describe(TypeBuilder<ParticleSystemData>& type)
    {
        type.Base<RememberData>()
            .Field("isPaused", &ParticleSystemData::isPaused)
            .Field("isPlaying", &ParticleSystemData::isPlaying)
            .Field("currentTime", &ParticleSystemData::currentTime);
    }
};

} // namespace Ovix
