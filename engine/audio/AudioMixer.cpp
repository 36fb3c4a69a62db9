/*
 * Searches a tree of mixer groups and moves their volumes, at once or by a glide. Link must have
 * run after reading, since groups and snapshots find their mixer through it and snapshots without
 * it are ignored. TransitionToSnapshots works out a start and a target for each group and
 * registers the mixer with the audio system; StepTransition then writes the volumes until the time
 * is up. Parameters are set and read through Exposed, which warns about unknown names.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"

#include <fmt/format.h>

#include <functional>

namespace Engine
{

namespace
{

using Groups = std::vector<std::shared_ptr<AudioMixerGroup>>;
using Matcher = std::function<bool(const AudioMixerGroup&, std::string_view path)>;

/// Depth first, with each group's path from the top; the first that matches.
AudioMixerGroup* FindIn(const Groups& groups, std::string_view path, const Matcher& matches)
{
    for (const std::shared_ptr<AudioMixerGroup>& group : groups)
    {
        if (!group)
            continue;
        // The path has no leading slash: "Master" at the top, then "Master/Music" below it.
        const std::string own = path.empty() ? group->Name() : fmt::format("{}/{}", path, group->Name());
        // The group is tested before its children, so of two matches on one branch the upper one
        // wins.
        if (matches(*group, own))
            return group.get();
        if (AudioMixerGroup* found = FindIn(group->children, own, matches))
            return found;
    }
    return nullptr;
}

/// Every group, depth first, with its path from the top.
void ForEachGroup(const Groups& groups, std::string_view path,
                  const std::function<void(AudioMixerGroup&, std::string_view path)>& visit)
{
    for (const std::shared_ptr<AudioMixerGroup>& group : groups)
    {
        if (!group)
            continue;
        const std::string own = path.empty() ? group->Name() : fmt::format("{}/{}", path, group->Name());
        visit(*group, own);
        ForEachGroup(group->children, own, visit);
    }
}

} // namespace

void AudioMixer::Describe(TypeBuilder<AudioMixer>& type)
{
    type.Field("groups", &AudioMixer::groups).Field("snapshots", &AudioMixer::snapshots).AfterRead(&AudioMixer::Link);
}
ENGINE_REGISTER(AudioMixer);

void AudioMixer::Link()
{
    // A std::function rather than a plain lambda, because it calls itself by name to go down the
    // levels.
    const std::function<void(const Groups&, AudioMixerGroup*)> link = [&](const Groups& level, AudioMixerGroup* above) {
        for (const std::shared_ptr<AudioMixerGroup>& group : level)
            if (group)
            {
                group->mixer = this;
                group->parent = above;
                link(group->children, group.get());
            }
    };
    link(groups, nullptr);
    for (const std::shared_ptr<AudioMixerSnapshot>& snapshot : snapshots)
        if (snapshot)
            snapshot->mixer = this;
}

Ref<AudioMixerGroup> AudioMixer::FindGroup(std::string_view nameOrPath) const
{
    // With two groups named "Music", the bare name finds the first depth first; the path reaches
    // the other.
    return FindIn(groups, {}, [&](const AudioMixerGroup& group, std::string_view path) {
        return group.Name() == nameOrPath || path == nameOrPath;
    });
}

Ref<AudioMixerGroup> AudioMixer::FindParameterGroup(std::string_view parameter) const
{
    return FindIn(groups, {},
                  [&](const AudioMixerGroup& group, std::string_view) { return group.volumeParameter == parameter; });
}

Ref<AudioMixerSnapshot> AudioMixer::FindSnapshot(std::string_view name) const
{
    for (const std::shared_ptr<AudioMixerSnapshot>& snapshot : snapshots)
        if (snapshot && snapshot->Name() == name)
            return snapshot.get();
    return {};
}

Ref<Object> AudioMixer::FindPart(std::string_view name) const
{
    // A group hides a snapshot of the same name.
    if (const Ref<AudioMixerGroup> group = FindGroup(name))
        return group;
    return FindSnapshot(name);
}

void AudioMixer::TransitionToSnapshots(std::span<const Ref<AudioMixerSnapshot>> mixed, std::span<const float> weights,
                                       float timeToReach)
{
    // Summed first, so that the weights can be scaled to 1 below. If the spans differ in length,
    // the surplus of the longer one is ignored.
    float totalWeight = 0;
    for (std::size_t i = 0; i < mixed.size() && i < weights.size(); ++i)
        if (mixed[i] && mixed[i]->mixer.Get() == this && weights[i] > 0)
            totalWeight += weights[i];
    if (totalWeight <= 0)
    {
        Log::Warning(fmt::format("{}: AudioMixer: no snapshot of this mixer with a weight above 0 to take", Name()),
                     this);
        return;
    }

    // Drops a glide still under way; the new one starts from the volumes reached so far, so
    // nothing jumps.
    glides.clear();
    ForEachGroup(groups, {}, [&](AudioMixerGroup& group, std::string_view path) {
        float target = 0;
        for (std::size_t i = 0; i < mixed.size() && i < weights.size(); ++i)
        {
            if (!mixed[i] || mixed[i]->mixer.Get() != this || weights[i] <= 0)
                continue;
            // Stands when the snapshot does not name the group. If several entries name it, the
            // last one counts.
            float volume = group.volume;
            for (const AudioMixerSnapshot::Volume& entry : mixed[i]->volumes)
                if (entry.group == group.Name() || entry.group == path)
                    volume = entry.volume;
            // The mean is taken in decibels, not in gain: volumes of -20 and 0 with weights 1 and
            // 3 give 0.25 * -20 + 0.75 * 0 = -5.
            target += weights[i] / totalWeight * volume;
        }
        glides.push_back({Ref<AudioMixerGroup>(&group), group.volume, target});
    });
    transitionTime = 0;
    transitionLength = std::max(timeToReach, 0.f);
    // No time to glide: the targets are set here, and the length of 0 makes StepTransition do
    // nothing.
    if (transitionLength <= 0)
    {
        for (const Glide& glide : glides)
            glide.group->volume = glide.to;
        glides.clear();
        return;
    }
    AudioSystem::Get().AddTransition(this);
}

void AudioMixer::StepTransition(float seconds)
{
    if (transitionLength <= 0)
        return;
    // Held to the length, so that a long last step does not overshoot. From 0 to -20 dB over 2
    // seconds, the volume after 0.5 seconds is -5.
    transitionTime = std::min(transitionTime + seconds, transitionLength);
    const float t = transitionTime / transitionLength;
    // Overwrites the volume at each step, so a value set by SetFloat meanwhile lasts only until
    // the next one. Groups that are gone are passed over.
    for (const Glide& glide : glides)
        if (glide.group)
            glide.group->volume = glide.from + (glide.to - glide.from) * t;
    if (transitionTime >= transitionLength)
    {
        // Ends the transition, as IsInTransition goes by this length.
        transitionLength = 0;
        glides.clear();
    }
}

AudioMixerGroup* AudioMixer::Exposed(std::string_view parameter) const
{
    AudioMixerGroup* group = FindParameterGroup(parameter).Get();
    if (!group)
        Log::WarningOnce(fmt::format("{}: AudioMixer: no group has the parameter \"{}\"", Name(), parameter), this);
    return group;
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels)
{
    AudioMixerGroup* group = Exposed(parameter);
    // The group looks the parameter up once more through its mixer, and refuses a number that is
    // not finite.
    return group && group->SetFloat(parameter, decibels);
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const
{
    const AudioMixerGroup* group = Exposed(parameter);
    return group ? std::optional(group->volume) : std::nullopt;
}

} // namespace Engine
