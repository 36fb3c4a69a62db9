/*
 * Passes the request to the mixer that owns the snapshot, as a blend of one snapshot at full
 * weight; the transition itself is the mixer's work.
 */
#include "engine/audio/AudioMixerSnapshot.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"

#include <fmt/format.h>

namespace Engine
{

void AudioMixerSnapshot::TransitionTo(float timeToReach)
{
    if (!mixer)
    {
        Log::Warning(fmt::format("{}: AudioMixerSnapshot: it belongs to no mixer", Name()), this);
        return;
    }
    // The mixer takes spans, so two locals serve as one-element lists for the call.
    const Ref<AudioMixerSnapshot> self(this);
    const float weight = 1;
    mixer->TransitionToSnapshots({&self, 1}, {&weight, 1}, timeToReach);
}

void AudioMixerSnapshot::Volume::Describe(TypeBuilder<Volume>& type)
{
    type.Field("group", &Volume::group).Field("volume", &Volume::volume);
}

void AudioMixerSnapshot::Describe(TypeBuilder<AudioMixerSnapshot>& type)
{
    type.Field("volumes", &AudioMixerSnapshot::volumes);
}
ENGINE_REGISTER(AudioMixerSnapshot);

} // namespace Engine
