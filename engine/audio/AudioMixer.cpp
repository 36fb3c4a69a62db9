#include "engine/audio/AudioMixer.h"

#include "engine/core/Log.h"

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
        const std::string own = path.empty() ? group->Name() : fmt::format("{}/{}", path, group->Name());
        if (matches(*group, own))
            return group.get();
        if (AudioMixerGroup* found = FindIn(group->children, own, matches))
            return found;
    }
    return nullptr;
}

} // namespace

void AudioMixer::Describe(TypeBuilder<AudioMixer>& type)
{
    type.Field("groups", &AudioMixer::groups).AfterRead(&AudioMixer::Link);
}
ENGINE_REGISTER(AudioMixer);

void AudioMixer::Link()
{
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
}

Ref<AudioMixerGroup> AudioMixer::FindGroup(std::string_view nameOrPath) const
{
    return FindIn(groups, {}, [&](const AudioMixerGroup& group, std::string_view path) {
        return group.Name() == nameOrPath || path == nameOrPath;
    });
}

Ref<AudioMixerGroup> AudioMixer::FindParameterGroup(std::string_view parameter) const
{
    return FindIn(groups, {},
                  [&](const AudioMixerGroup& group, std::string_view) { return group.volumeParameter == parameter; });
}

Ref<Object> AudioMixer::FindPart(std::string_view name) const
{
    return FindGroup(name);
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
    return group && group->SetFloat(parameter, decibels);
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const
{
    const AudioMixerGroup* group = Exposed(parameter);
    return group ? std::optional(group->volume) : std::nullopt;
}

} // namespace Engine
