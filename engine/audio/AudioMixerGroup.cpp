/*
 * Sets and reads volumes in decibels and turns them into the factor for a source. A parameter is
 * looked up in the whole mixer if the group has one, so a call on one group may change another; a
 * lone group knows only its own parameter.
 */
#include "engine/audio/AudioMixerGroup.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/Math.h"

#include <cmath>

namespace Engine
{

void AudioMixerGroup::Describe(TypeBuilder<AudioMixerGroup>& type)
{
    type.Field("volumeParameter", &AudioMixerGroup::volumeParameter)
        .Field("volume", &AudioMixerGroup::volume)
        .Field("children", &AudioMixerGroup::children);
}
ENGINE_REGISTER(AudioMixerGroup);

AudioMixerGroup* AudioMixerGroup::ParameterGroup(std::string_view parameter) const
{
    if (const AudioMixer* owner = mixer.Get())
        return owner->FindParameterGroup(parameter).Get();
    return parameter == volumeParameter ? const_cast<AudioMixerGroup*>(this) : nullptr;
}

bool AudioMixerGroup::SetFloat(std::string_view parameter, float decibels)
{
    AudioMixerGroup* group = ParameterGroup(parameter);
    if (!group || !std::isfinite(decibels))
        return false;
    // 35 becomes 20, and -200 becomes -80, which is silence.
    group->volume = Math::Clamp(decibels, silentDecibels, loudestDecibels);
    return true;
}

std::optional<float> AudioMixerGroup::GetFloat(std::string_view parameter) const
{
    const AudioMixerGroup* group = ParameterGroup(parameter);
    return group ? std::optional(group->volume) : std::nullopt;
}

float AudioMixerGroup::DecibelsToGain(float decibels)
{
    // Cut to a true 0 at -80 dB, where the formula would still give 0.0001.
    return decibels <= silentDecibels ? 0.f : std::pow(10.f, decibels / 20);
}

float AudioMixerGroup::Gain() const
{
    float gain = DecibelsToGain(volume);
    // Factors multiply as decibels add: -20 under a parent at -20 gives 0.1 * 0.1 = 0.01, and one
    // silent group above silences all below it.
    for (const AudioMixerGroup* above = parent.Get(); above; above = above->parent.Get())
        gain *= DecibelsToGain(above->volume);
    return gain;
}

} // namespace Engine
