#pragma once

#include "engine/audio/AudioMixerGroup.h"

#include <optional>

namespace Engine
{

/// A tree of groups that sources play through, whose volumes code sets by the groups' parameters.
///
///     {"type": "AudioMixer",
///      "groups": [{"name": "Master", "volumeParameter": "MasterVolume",
///                  "children": [{"name": "Music", "volumeParameter": "MusicVolume", "volume": -3}, {"name": "SFX"}]}]}
///
/// The groups' volumes are the mixer's present state, which snapshots are to set as a whole.
class AudioMixer : public Asset
{
public:
    /// Those at the top; the first is the master group.
    std::vector<std::shared_ptr<AudioMixerGroup>> groups;

    /// Sets the volume of the group that the parameter names, in decibels. False, after a warning that is given once,
    /// when no group has such a parameter or the number is not one.
    bool SetFloat(std::string_view parameter, float decibels);
    /// Nothing, after a warning that is given once, when no group has such a parameter.
    std::optional<float> GetFloat(std::string_view parameter) const;

    /// By its name, or by its path from the top ("Master/Music"); absent when there is none.
    Ref<AudioMixerGroup> FindGroup(std::string_view nameOrPath) const;
    /// The first group, depth first, whose volume goes by that parameter; absent when there is none.
    Ref<AudioMixerGroup> FindParameterGroup(std::string_view parameter) const;
    Ref<Object> FindPart(std::string_view name) const override;

    static void Describe(TypeBuilder<AudioMixer>& type);

private:
    /// Ties each group to the mixer and to its parent.
    void Link();
    AudioMixerGroup* Exposed(std::string_view parameter) const;
};

} // namespace Engine
