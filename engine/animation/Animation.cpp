/*
 * Plays clips on a game object: one base clip at a time, with named states on higher layers
 * blended or added over it. Starting either kind puts the component in a registry that the
 * animation phase walks, sampling the entries and dropping those that no longer animate. A sample
 * takes back what the layers set last, poses the base clip, then works through the layers from the
 * lowest up. Plays refer to their AnimationState by name and look it up when needed.
 */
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
#include <limits>

namespace Engine
{

namespace
{

RunLocal<Registry<Animation>> playingAnimations;

void SampleAnimations()
{
    // Null until an animation has been played. Entries are removed during the walk, and an event
    // fired from Sample may start another animation, so the registry has to bear changes while it
    // is iterated.
    if (Registry<Animation>* animations = playingAnimations.IfCreated())
        for (Ref<Animation> animation : *animations)
        {
            animation->Sample();
            if (!animation->IsAnimating())
                animations->Remove(animation);
        }
}

const PhaseHook sampleHook(Phase::Animation, &SampleAnimations);

/// The time of the clip to sample, by the wrap mode; `ended` when a clip that plays once has run past either end.
float WrapTime(WrapMode mode, float time, float length, bool& ended)
{
    // Loop and PingPong never end, and give 0 for a clip without length. With a length of 2, a
    // time of 2.5 is sampled at 2 both under ClampForever and when played once, but only the
    // latter sets ended.
    ended = false;
    switch (mode)
    {
    case WrapMode::Loop: return length > 0 ? Math::Repeat(time, length) : 0;
    case WrapMode::PingPong: return length > 0 ? Math::PingPong(time, length) : 0;
    case WrapMode::ClampForever: return Math::Clamp(time, 0.f, length);
    default: ended = time >= length || time < 0; return Math::Clamp(time, 0.f, length);
    }
}

} // namespace

void Animation::Describe(TypeBuilder<Animation>& type)
{
    type.Field("clip", &Animation::clip)
        .Field("clips", &Animation::clips)
        .Field("playAutomatically", &Animation::playAutomatically)
        .Field("wrapMode", &Animation::wrapMode)
        .Field("speed", &Animation::speed)
        .Method("Play", [](Animation& animation) { animation.Play(); })
        .Method("Stop", [](Animation& animation) { animation.Stop(); });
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
    // Named states come first, then the main clip, then the list in order. A state above layer 0
    // joins the layers and leaves the base clip playing.
    if (AnimationState* state = GetState(name))
        return state->layer > 0 ? StartLayered(*state, 0, true) : Start(state->clip, state);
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
    // Empty for a clip played without a state. It is set before the time is chosen below, because
    // EffectiveSpeed finds the state by it.
    playingState = state ? state->name : std::string();
    fadeLeft = 0;
    // Layers at 0 and below share the single base play, so their other states are switched off,
    // and all of them when a bare clip is started.
    for (AnimationState& each : states)
        if (each.layer <= 0)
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
    // The state's speed multiplies the component's, so 2 and 0.5 give 1.
    for (const AnimationState& state : states)
        if (!playingState.empty() && state.name == playingState)
            return speed * state.speed;
    return speed;
}

void Animation::Stop()
{
    StopBase();
    for (AnimationState& state : states)
        state.enabled = false;
    // With the pose and the flag both cleared, the next Sample takes nothing back: the object
    // stays as the layers last left it.
    layered.clear();
    layerPose.Clear();
    layersSet = false;
}

void Animation::StopBase()
{
    playing = {};
    playingState.clear();
    time = 0;
    fadeLeft = 0;
    for (AnimationState& state : states)
        if (state.layer <= 0)
            state.enabled = false;
}

void Animation::Stop(std::string_view name)
{
    // A base play started from a state answers to the state's name and not to its clip's, as the
    // two may differ.
    if (playing && (playingState.empty() ? playing->Name() == name : playingState == name))
        StopBase();
    // The play goes at once, without a fade. layersSet stays as it is, so a following Sample still
    // takes back what the layers set.
    std::erase_if(layered, [name](const LayerPlay& play) { return play.name == name; });
    if (AnimationState* state = GetState(name))
        state->enabled = false;
}

Animation::LayerPlay* Animation::FindLayered(std::string_view name)
{
    for (LayerPlay& play : layered)
        if (play.name == name)
            return &play;
    return nullptr;
}

bool Animation::StartLayered(AnimationState& state, float fadeLength, bool stopOthers)
{
    if (!IsActiveAndEnabled())
    {
        Log::Warning(fmt::format("{}: Animation.Play: the component is disabled", Name()), this);
        return false;
    }
    if (!state.clip)
    {
        Log::Warning(fmt::format("{}: Animation.Play: \"{}\" has no clip", Name(), state.name), this);
        return false;
    }
    fadeLength = std::max(fadeLength, 0.f);
    // Others on this layer fade out over the time in which this one fades in, while plays on other
    // layers carry on. They are only marked here and leave the list in SampleLayers.
    if (stopOthers)
        for (LayerPlay& other : layered)
            if (other.name != state.name)
                if (const AnimationState* its = GetState(other.name); its && its->layer == state.layer)
                {
                    other.stopping = true;
                    other.fadeLeft = fadeLength;
                }
    LayerPlay* play = FindLayered(state.name);
    // Blend passes stopOthers as false, so a play already running keeps its time and only heads
    // for a new weight. A restarted play that is given a fade goes on from its present weight.
    if (!play || stopOthers)
    {
        // Played afresh: from where the state says, or from the end backwards.
        if (!play)
            play = &layered.emplace_back(LayerPlay{state.name});
        const float length = state.clip->Length();
        play->time = state.normalizedTime != 0 ? state.normalizedTime * length : speed * state.speed < 0 ? length : 0;
        play->setInFrame = Engine::Time::FrameCount();
        if (fadeLength <= 0)
            play->weight = Math::Clamp01(state.weight);
    }
    play->stopping = false;
    play->fadeLeft = fadeLength;
    state.enabled = true;
    playingAnimations->Add(this);
    return true;
}

bool Animation::Blend(std::string_view name, float targetWeight, float fadeLength)
{
    AnimationState* state = GetState(name);
    if (!state || state->layer <= 0)
    {
        Log::Warning(fmt::format("{}: Animation.Blend: no state named \"{}\" on a layer above the base", Name(), name),
                     this);
        return false;
    }
    state->weight = Math::Clamp01(targetWeight);
    // Nothing runs and nothing is wanted, so the weight is only remembered.
    if (!FindLayered(name) && state->weight <= 0)
        return true;
    if (!StartLayered(*state, fadeLength, false))
        return false;
    // Marked so that the play ends once its weight reaches 0; an unmarked one would run on at that
    // weight. StartLayered has just made sure that the play exists, so the lookup cannot give
    // null.
    if (state->weight <= 0)
        FindLayered(name)->stopping = true;
    return true;
}

bool Animation::IsPlaying(std::string_view name) const
{
    for (const LayerPlay& play : layered)
        if (play.name == name)
            return true;
    if (!playing)
        return false;
    return playingState.empty() ? playing->Name() == name : playingState == name;
}

float Animation::Time(std::string_view name) const
{
    for (const LayerPlay& play : layered)
        if (play.name == name)
            return play.time;
    return IsPlaying(name) ? time : 0;
}

AnimationState& Animation::AddClip(Ref<AnimationClip> added, std::string_view name)
{
    for (AnimationState& state : states)
    {
        if (state.name != name)
            continue;
        // A clip played as a still frame or backwards must not keep that when it is added again.
        const bool wasPlaying = playingState == name || FindLayered(name) != nullptr;
        // The whole state is replaced, so speed, weight, layer and wrap mode return to their
        // defaults.
        state = AnimationState{std::string(name), added};
        if (wasPlaying)
            Stop(name);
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
    // A base play holds its own clip, so without this it would play on under a name that has no
    // state.
    if (playingState == name || FindLayered(name))
        Stop(name);
    std::erase_if(states, [name](const AnimationState& state) { return state.name == name; });
}

bool Animation::CrossFade(std::string_view name, float fadeLength)
{
    if (AnimationState* state = GetState(name); state && state->layer > 0)
        return StartLayered(*state, fadeLength, true);
    if (!Play(name))
        return false;
    // Set after Play, since Start clears it. The base keeps no second clip: SampleBase moves the
    // present pose toward the new one by degrees.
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
    // The frame is noted so that a sample in the same frame shows exactly this time instead of
    // moving on by the frame's duration.
    setInFrame = Engine::Time::FrameCount();
}

WrapMode Animation::EffectiveWrapMode() const
{
    // The first setting that is not Default wins: the state's, the component's, the clip's, then
    // Once. A clip must be playing, because the last step reads it.
    for (const AnimationState& state : states)
        if (!playingState.empty() && state.name == playingState && state.wrapMode != WrapMode::Default)
            return state.wrapMode;
    if (wrapMode != WrapMode::Default)
        return wrapMode;
    return playing->wrapMode != WrapMode::Default ? playing->wrapMode : WrapMode::Once;
}

void Animation::Sample()
{
    // What the layers set last frame is taken back first, so that an additive layer does not pile up on what the
    // base leaves alone, and a layer that has stopped lets go.
    if (layersSet)
        layerPose.ApplyRest();
    layersSet = false;
    SampleBase();
    SampleLayers();
}

void Animation::SampleBase()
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
        // With 0.3 seconds left and frames of 0.1, the weights are 1/3, 1/2 and 1, which leave
        // 2/3, 1/3 and none of the way to go.
        weight = std::min(deltaTime / fadeLeft, 1.f);
        fadeLeft = std::max(fadeLeft - deltaTime, 0.f);
    }

    bool ended = false;
    const float sampled = WrapTime(EffectiveWrapMode(), time, playing->Length(), ended);
    if (binding.IsStale(playing))
        binding.Bind(playing, *GetGameObject());
    binding.Sample(sampled, weight);
    // Held here because an event may stop or replace the playing clip while FireEvents runs. The
    // times passed are the unwrapped ones from before and after this frame's step.
    const Ref<AnimationClip> sampledClip = playing;
    sampledClip->FireEvents(previous, time, EffectiveWrapMode() == WrapMode::Loop, *GetGameObject());
    // An event may have played another clip.
    if (ended && playing == sampledClip)
        StopBase();
}

bool Animation::Advance(LayerPlay& play, const AnimationState& state, float deltaTime, float& sampled) const
{
    if (play.setInFrame != Engine::Time::FrameCount())
        play.time += deltaTime * speed * state.speed;
    const float target = play.stopping ? 0.f : Math::Clamp01(state.weight);
    if (play.fadeLeft > 0)
    {
        // From 0 to 1 with 0.2 seconds left, frames of 0.1 give a weight of 0.5 and then 1.
        play.weight += (target - play.weight) * std::min(deltaTime / play.fadeLeft, 1.f);
        play.fadeLeft = std::max(play.fadeLeft - deltaTime, 0.f);
    }
    else
        play.weight = target;

    WrapMode mode = state.wrapMode != WrapMode::Default ? state.wrapMode : wrapMode;
    if (mode == WrapMode::Default)
        mode = state.clip->wrapMode != WrapMode::Default ? state.clip->wrapMode : WrapMode::Once;
    bool ended = false;
    sampled = WrapTime(mode, play.time, state.clip->Length(), ended);
    // False tells SampleLayers to drop the play: its clip has run out, or it was stopping and its
    // weight is gone.
    return !ended && !(play.stopping && play.weight <= 0);
}

void Animation::SampleLayers()
{
    if (layered.empty())
    {
        layerPose.Clear();
        return;
    }
    const float deltaTime = Engine::Time::DeltaTime();
    // Bound first, so that every property the layers move takes its rest from what the base has just set.
    for (LayerPlay& play : layered)
        if (const AnimationState* state = GetState(play.name);
            state && play.binding.IsStale(state->clip, state->mixingTransform))
            play.binding.Bind(state->clip, *GetGameObject(), &layerPose, state->mixingTransform);
    layerPose.RestAtCurrent();

    // The walk goes from one layer in use to the next, with the largest int as its end mark. Plays
    // on layers 1, 4 and 4 give 1 as the lowest, then 4 as next, then the mark.
    int lowest = std::numeric_limits<int>::max();
    for (const LayerPlay& play : layered)
        if (const AnimationState* state = GetState(play.name))
            lowest = std::min(lowest, state->layer);
    // Layer by layer upward: first what blends, then what adds.
    for (int layer = lowest; layer != std::numeric_limits<int>::max();)
    {
        int next = std::numeric_limits<int>::max();
        for (const bool additive : {false, true})
        {
            layerPose.BeginLayer();
            for (LayerPlay& play : layered)
            {
                const AnimationState* state = GetState(play.name);
                if (!state || state->layer != layer)
                {
                    if (state && state->layer > layer)
                        next = std::min(next, state->layer);
                    continue;
                }
                if ((state->blendMode == AnimationBlendMode::Additive) != additive)
                    continue;
                float sampled = 0;
                // Only noted here, because layered is being walked. The ending play is still
                // blended, so its last pose goes into this frame.
                play.over = !Advance(play, *state, deltaTime, sampled);
                play.binding.Blend(sampled, play.weight, additive, layerPose);
            }
            layerPose.EndLayer(1, additive);
        }
        layer = next;
    }
    // Written once after all the layers, and flagged so that the next Sample puts the rest pose
    // back first.
    layerPose.Apply();
    layersSet = true;

    // A state that has ended or faded out stops, leaving the pose as it is.
    std::erase_if(layered, [this](const LayerPlay& play) {
        AnimationState* state = GetState(play.name);
        if (play.over && state)
            state->enabled = false;
        return play.over || !state;
    });
}

} // namespace Engine
