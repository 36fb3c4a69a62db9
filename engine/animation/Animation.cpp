#include "engine/animation/Animation.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Registry.h"
#include "engine/core/RunLocal.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Phase.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine
{

namespace
{

RunLocal<Registry<Animation>> playingAnimations;

void SampleAnimations()
{
    if (Registry<Animation>* animations = playingAnimations.IfCreated())
        for (Ref<Animation> animation : *animations)
        {
            animation->Sample();
            if (!animation->IsPlaying())
                animations->Remove(animation);
        }
}

const PhaseHook sampleHook(Phase::Animation, &SampleAnimations);

} // namespace

void Animation::Describe(TypeBuilder<Animation>& type)
{
    type.Field("clip", &Animation::clip)
        .Field("clips", &Animation::clips)
        .Field("playAutomatically", &Animation::playAutomatically)
        .Field("wrapMode", &Animation::wrapMode)
        .Field("speed", &Animation::speed)
        .Method("Play", [](Animation& animation) { animation.Play(); })
        .Method("Stop", &Animation::Stop);
}
ENGINE_REGISTER(Animation);

void Animation::OnEnable()
{
    if (playAutomatically && clip)
        Play();
}

void Animation::OnDisable()
{
    Stop();
}

bool Animation::Play()
{
    if (!clip)
    {
        Log::Warning(fmt::format("{}: Animation.Play: no clip", Name()), this);
        return false;
    }
    return Start(clip);
}

bool Animation::Play(std::string_view name)
{
    if (const AnimationState* state = GetState(name))
        return Start(state->clip, state);
    Ref<AnimationClip> found = clip && clip->Name() == name ? clip : Ref<AnimationClip>();
    for (std::size_t index = 0; !found && index < clips.size(); ++index)
        if (clips[index] && clips[index]->Name() == name)
            found = clips[index];
    if (!found)
    {
        Log::Warning(fmt::format("{}: Animation.Play: no clip named \"{}\"", Name(), name), this);
        return false;
    }
    return Start(found);
}

bool Animation::Start(Ref<AnimationClip> started, const AnimationState* state)
{
    if (!IsActiveAndEnabled())
    {
        Log::Warning(fmt::format("{}: Animation.Play: the component is disabled", Name()), this);
        return false;
    }
    if (!started)
    {
        Log::Warning(fmt::format("{}: Animation.Play: \"{}\" has no clip", Name(), state ? state->name : ""), this);
        return false;
    }
    playing = started;
    playingState = state ? state->name : std::string();
    fadeLeft = 0;
    for (AnimationState& each : states)
        each.enabled = state && each.name == state->name;

    // Played backwards, a clip starts from its end.
    const float length = started->Length();
    if (state && state->normalizedTime != 0)
        SetTime(state->normalizedTime * length);
    else
        SetTime(EffectiveSpeed() < 0 ? length : 0);
    playingAnimations->Add(this);
    return true;
}

float Animation::EffectiveSpeed() const
{
    for (const AnimationState& state : states)
        if (!playingState.empty() && state.name == playingState)
            return speed * state.speed;
    return speed;
}

void Animation::Stop()
{
    playing = {};
    playingState.clear();
    time = 0;
    fadeLeft = 0;
    for (AnimationState& state : states)
        state.enabled = false;
}

bool Animation::IsPlaying(std::string_view name) const
{
    if (!playing)
        return false;
    return playingState.empty() ? playing->Name() == name : playingState == name;
}

AnimationState& Animation::AddClip(Ref<AnimationClip> added, std::string_view name)
{
    for (AnimationState& state : states)
    {
        if (state.name != name)
            continue;
        // A clip played as a still frame or backwards must not keep that when it is added again.
        const bool wasPlaying = playingState == name;
        state = AnimationState{std::string(name), added};
        if (wasPlaying)
            Stop();
        return state;
    }
    return states.emplace_back(AnimationState{std::string(name), added});
}

AnimationState* Animation::GetState(std::string_view name)
{
    for (AnimationState& state : states)
        if (state.name == name)
            return &state;
    return nullptr;
}

void Animation::RemoveClip(std::string_view name)
{
    if (playingState == name)
        Stop();
    std::erase_if(states, [name](const AnimationState& state) { return state.name == name; });
}

bool Animation::CrossFade(std::string_view name, float fadeLength)
{
    if (!Play(name))
        return false;
    fadeLeft = std::max(fadeLength, 0.f);
    return true;
}

void Animation::AddClip(Ref<AnimationClip> added)
{
    if (added && added != clip && std::find(clips.begin(), clips.end(), added) == clips.end())
        clips.push_back(added);
}

void Animation::SetTime(float seconds)
{
    time = seconds;
    setInFrame = Engine::Time::FrameCount();
}

WrapMode Animation::EffectiveWrapMode() const
{
    for (const AnimationState& state : states)
        if (!playingState.empty() && state.name == playingState && state.wrapMode != WrapMode::Default)
            return state.wrapMode;
    if (wrapMode != WrapMode::Default)
        return wrapMode;
    return playing->wrapMode != WrapMode::Default ? playing->wrapMode : WrapMode::Once;
}

void Animation::Sample()
{
    if (!playing)
        return;
    const float deltaTime = Engine::Time::DeltaTime();
    const float previous = time;
    if (setInFrame != Engine::Time::FrameCount())
        time += deltaTime * EffectiveSpeed();

    // A cross-fade moves the pose the rest of the way over the time that is left of it.
    float weight = 1;
    if (fadeLeft > 0)
    {
        weight = std::min(deltaTime / fadeLeft, 1.f);
        fadeLeft = std::max(fadeLeft - deltaTime, 0.f);
    }

    const float length = playing->Length();
    float sampled = time;
    bool ended = false;
    switch (EffectiveWrapMode())
    {
    case WrapMode::Loop: sampled = length > 0 ? Math::Repeat(time, length) : 0; break;
    case WrapMode::PingPong: sampled = length > 0 ? Math::PingPong(time, length) : 0; break;
    case WrapMode::ClampForever: sampled = Math::Clamp(time, 0.f, length); break;
    default:
        ended = time >= length || time < 0;
        sampled = Math::Clamp(time, 0.f, length);
        break;
    }

    if (binding.IsStale(playing))
        binding.Bind(playing, *GetGameObject());
    binding.Sample(sampled, weight);
    const Ref<AnimationClip> sampledClip = playing;
    sampledClip->FireEvents(previous, time, EffectiveWrapMode() == WrapMode::Loop, *GetGameObject());
    // An event may have played another clip.
    if (ended && playing == sampledClip)
        Stop();
}

} // namespace Engine
