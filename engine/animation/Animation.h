#pragma once

#include "engine/animation/AnimationBinding.h"
#include "engine/scene/Component.h"

namespace Engine
{

/// Plays AnimationClips on its object and its children, one at a time, by scaled time. The pose is set at
/// Phase::Animation, starting from the frame in which Play is called.
class Animation : public Component
{
public:
    /// What Play() plays, and what plays when the component is enabled.
    Ref<AnimationClip> clip;
    /// What Play(name) chooses from, besides `clip`.
    std::vector<Ref<AnimationClip>> clips;
    bool playAutomatically = true;
    /// Default leaves it to each clip.
    WrapMode wrapMode = WrapMode::Default;
    /// Scales the clip's time; a negative speed plays it backwards.
    float speed = 1;

    /// From the start, or from the end at a negative speed. False, after a warning, when there is no clip or the
    /// component is not enabled.
    bool Play();
    /// By the clip's name. False, after a warning, when there is none of that name.
    bool Play(std::string_view name);
    /// Leaves the pose as it is.
    void Stop();
    bool IsPlaying() const { return static_cast<bool>(playing); }
    bool IsPlaying(std::string_view name) const;
    Ref<AnimationClip> Playing() const { return playing; }
    /// Adds a clip for Play(name), unless it is there already.
    void AddClip(Ref<AnimationClip> added);

    /// Seconds into the playing clip, before wrapping.
    float Time() const { return time; }
    void SetTime(float seconds);

    /// For the frame: moves the time on, and sets the pose.
    void Sample();

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(TypeBuilder<Animation>& type);

private:
    bool Start(Ref<AnimationClip> started);
    WrapMode EffectiveWrapMode() const;

    Ref<AnimationClip> playing;
    float time = 0;
    /// The frame in which the time was last set: it does not move on in that frame.
    int setInFrame = 0;
    AnimationBinding binding;
};

} // namespace Engine
