#pragma once

#include "engine/assets/Asset.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine
{

class AudioMixer;

/// A bus that sources play through: its volume, in decibels and exposed under a parameter's name, and those of the
/// groups above it scale every source whose output it is. A group stands alone in a file of its own,
/// {"type": "AudioMixerGroup", "volumeParameter": "MusicVolume"}, or sits in an AudioMixer's tree, where content names
/// it by the mixer's path and its own name, "audio/Main.json#Music".
class AudioMixerGroup : public Asset
{
public:
    /// At or below this the group is silent.
    static constexpr float silentDecibels = -80;
    static constexpr float loudestDecibels = 20;

    /// The name under which the volume is set and read.
    std::string volumeParameter = "Volume";
    /// Decibels; 0 leaves the sound as it is.
    float volume = 0;
    std::vector<std::shared_ptr<AudioMixerGroup>> children;

    /// Sets a parameter of the group's mixer, or of the group alone, kept within silentDecibels and loudestDecibels.
    /// False when there is no parameter of that name, or the number is not one.
    bool SetFloat(std::string_view parameter, float decibels);
    std::optional<float> GetFloat(std::string_view parameter) const;
    /// The factor that the volumes of the group and of those above it come to: 1 at 0 dB, 0.5 at about -6.02 dB, 0 at
    /// the silent level.
    float Gain() const;

    /// Absent for a group that stands alone.
    Ref<AudioMixer> Mixer() const { return mixer; }
    /// Absent for a group at the top.
    Ref<AudioMixerGroup> Parent() const { return parent; }

    static float DecibelsToGain(float decibels);
    static void Describe(TypeBuilder<AudioMixerGroup>& type);

private:
    friend class AudioMixer;

    /// The group whose volume the parameter names: in the mixer when there is one, else this one.
    AudioMixerGroup* ParameterGroup(std::string_view parameter) const;

    Ref<AudioMixer> mixer;
    Ref<AudioMixerGroup> parent;
};

} // namespace Engine
