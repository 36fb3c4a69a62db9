#include "engine/audio/AudioMixerGroup.h"

#include <cmath>

namespace Engine
{

bool AudioMixerGroup::SetFloat(std::string_view parameter, float decibels)
{
    if (parameter != volumeParameter || !std::isfinite(decibels))
        return false;
    volume = decibels;
    return true;
}

std::optional<float> AudioMixerGroup::GetFloat(std::string_view parameter) const
{
    if (parameter != volumeParameter)
        return std::nullopt;
    return volume;
}

float AudioMixerGroup::Gain() const
{
    if (volume <= silentDecibels)
        return 0;
    return std::pow(10.f, volume / 20);
}

void AudioMixerGroup::Describe(TypeBuilder<AudioMixerGroup>& type)
{
    type.Field("volumeParameter", &AudioMixerGroup::volumeParameter).Field("volume", &AudioMixerGroup::volume);
}
ENGINE_REGISTER(AudioMixerGroup);

} // namespace Engine
