#pragma once

#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioMixerSnapshot.h"

#include <optional>
#include <span>

namespace Engine
{

/// A tree of groups that sources play through, whose volumes code sets by the groups' parameters.
///
///     {"type": "AudioMixer",
///      "groups": [{"name": "Master", "volumeParameter": "MasterVolume",
///                  "children": [{"name": "Music", "volumeParameter": "MusicVolume", "volume": -3}, {"name": "SFX"}]}]}
///
/// The groups' volumes are the mixer's present state; its snapshots, {"name": "Quiet", "volumes": [{"group": "Music",
/// "volume": -20}]}, set them together, gliding there over a given time at Phase::Audio.
class AudioMixer : public Asset
{
public:
    /// Those at the top; the first is the master group.
    std::vector<std::shared_ptr<AudioMixerGroup>> groups;
    std::vector<std::shared_ptr<AudioMixerSnapshot>> snapshots;

    /// Sets the volume of the group that the parameter names, in decibels. False, after a warning that is given once,
    /// when no group has such a parameter or the number is not one.
    bool SetFloat(std::string_view parameter, float decibels);
    /// Nothing, after a warning that is given once, when no group has such a parameter.
    std::optional<float> GetFloat(std::string_view parameter) const;

    /// By its name, or by its path from the top ("Master/Music"); absent when there is none.
    Ref<AudioMixerGroup> FindGroup(std::string_view nameOrPath) const;
    /// The first group, depth first, whose volume goes by that parameter; absent when there is none.
    Ref<AudioMixerGroup> FindParameterGroup(std::string_view parameter) const;
    Ref<AudioMixerSnapshot> FindSnapshot(std::string_view name) const;
    Ref<Object> FindPart(std::string_view name) const override;

    /// Glides each group to the weighted mean of the snapshots' volumes over so many seconds; a snapshot that does not
    /// name a group counts its present volume. Snapshots of another mixer and weights of 0 or less count nothing;
    /// without any that count, nothing changes, after a warning.
    void TransitionToSnapshots(std::span<const Ref<AudioMixerSnapshot>> mixed, std::span<const float> weights,
                               float timeToReach);
    bool IsInTransition() const { return transitionLength > 0; }
    /// One step of the glide, from the audio system.
    void StepTransition(float seconds);

    static void Describe(TypeBuilder<AudioMixer>& type);

private:
    /// Ties each group to the mixer and to its parent.
    void Link();
    AudioMixerGroup* Exposed(std::string_view parameter) const;

    /// Each group that glides, from where to where.
    struct Glide
    {
        Ref<AudioMixerGroup> group;
        float from = 0;
        float to = 0;
    };
    std::vector<Glide> glides;
    float transitionLength = 0;
    float transitionTime = 0;
};

} // namespace Engine
