#include "engine/animation/Animation.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Registry.h"
#include "engine/core/RunLocal.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Phase.h"

#include <fmt/format.h>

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

bool Animation::Start(Ref<AnimationClip> started)
{
    if (!IsActiveAndEnabled())
    {
        Log::Warning(fmt::format("{}: Animation.Play: the component is disabled", Name()), this);
        return false;
    }
    playing = started;
    // Played backwards, a clip starts from its end.
    SetTime(speed < 0 ? started->Length() : 0);
    playingAnimations->Add(this);
    return true;
}

void Animation::Stop()
{
    playing = {};
    time = 0;
}

bool Animation::IsPlaying(std::string_view name) const
{
    return playing && playing->Name() == name;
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
    if (wrapMode != WrapMode::Default)
        return wrapMode;
    return playing->wrapMode != WrapMode::Default ? playing->wrapMode : WrapMode::Once;
}

void Animation::Sample()
{
    if (!playing)
        return;
    if (setInFrame != Engine::Time::FrameCount())
        time += Engine::Time::DeltaTime() * speed;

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
    binding.Sample(sampled);
    if (ended)
        Stop();
}

} // namespace Engine
