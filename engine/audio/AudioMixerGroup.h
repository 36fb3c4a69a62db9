#pragma once

#include "engine/assets/Asset.h"

#include <optional>
#include <string>

namespace Engine
{

/// A bus that sources play through: its volume, in decibels and exposed under a parameter's name, scales every source
/// whose output it is. In content: {"type": "AudioMixerGroup", "volumeParameter": "MusicVolume"}.
class AudioMixerGroup : public Asset
{
public:
    /// At or below this the group is silent.
    static constexpr float silentDecibels = -80;

    /// The name under which the volume is set and read.
    std::string volumeParameter = "Volume";
    /// Decibels; 0 leaves the sound as it is.
    float volume = 0;

    /// False when the group exposes no parameter of that name.
    bool SetFloat(std::string_view parameter, float decibels);
    std::optional<float> GetFloat(std::string_view parameter) const;
    /// The factor that the volume comes to: 1 at 0 dB, 0.5 at about -6.02 dB, 0 at the silent level.
    float Gain() const;

    static void Describe(TypeBuilder<AudioMixerGroup>& type);
};

} // namespace Engine
