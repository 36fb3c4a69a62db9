#pragma once

#include "engine/animation/AnimationBinding.h"
#include "engine/scene/Component.h"

namespace Engine
{

/// The play settings of a clip added to an Animation under a name, which code sets before it plays the clip.
struct AnimationState
{
    std::string name;
    Ref<AnimationClip> clip;
    /// Scales the component's speed: negative plays backwards, 0 holds a still frame.
    float speed = 1;
    /// Where the clip starts when it is played, as a part of its length; 0 starts a backward play at the end.
    float normalizedTime = 0;
    /// Default leaves it to the component and the clip.
    WrapMode wrapMode = WrapMode::Default;
    /// While it plays or fades in.
    bool enabled = false;
};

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
    /// By the name that a clip was added under, with its settings, or else by a clip's own name. False, after a
    /// warning, when there is none of that name.
    bool Play(std::string_view name);
    /// Leaves the pose as it is.
    void Stop();
    bool IsPlaying() const { return static_cast<bool>(playing); }
    bool IsPlaying(std::string_view name) const;
    Ref<AnimationClip> Playing() const { return playing; }
    /// Adds a clip for Play(name), unless it is there already.
    void AddClip(Ref<AnimationClip> added);
    /// Adds a clip under a name with settings of its own, which Play(name) and CrossFade prefer. A clip added under a
    /// name that is taken starts afresh: speed 1, from the start, not enabled. The state answered lasts until a clip
    /// is next added or removed.
    AnimationState& AddClip(Ref<AnimationClip> added, std::string_view name);
    /// Null when no clip was added under that name.
    AnimationState* GetState(std::string_view name);
    const std::vector<AnimationState>& States() const { return states; }
    /// Stops it first when it plays.
    void RemoveClip(std::string_view name);
    /// Plays the named clip, moving the pose from where it is to the clip's over `fadeLength` seconds.
    bool CrossFade(std::string_view name, float fadeLength);

    /// Seconds into the playing clip, before wrapping.
    float Time() const { return time; }
    void SetTime(float seconds);

    /// For the frame: moves the time on, and sets the pose.
    void Sample();

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(TypeBuilder<Animation>& type);

private:
    bool Start(Ref<AnimationClip> started, const AnimationState* state = nullptr);
    float EffectiveSpeed() const;
    WrapMode EffectiveWrapMode() const;

    Ref<AnimationClip> playing;
    std::vector<AnimationState> states;
    /// The state that plays, by name; empty when a clip plays on its own.
    std::string playingState;
    float time = 0;
    /// Seconds of the cross-fade still to run.
    float fadeLeft = 0;
    /// The frame in which the time was last set: it does not move on in that frame.
    int setInFrame = 0;
    AnimationBinding binding;
};

} // namespace Engine
