#pragma once

#include "engine/animation/AnimationBinding.h"
#include "engine/animation/AnimatorPose.h"
#include "engine/scene/Component.h"

namespace Engine
{

/// How a state on a layer above the base meets the pose beneath it.
enum class AnimationBlendMode
{
    /// Moves the pose toward the clip's by the state's weight.
    Blend = 0,
    /// Adds, by the state's weight, how far each curve has come from its first key.
    Additive = 1,
};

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
    /// 0 is the base, where one clip plays at a time. A state on a higher layer plays over the base with a time of its
    /// own, the layers in rising order and the states of one layer together.
    int layer = 0;
    /// How much of the pose a layered state takes, 0..1; Blend fades toward the weight that it is given.
    float weight = 1;
    AnimationBlendMode blendMode = AnimationBlendMode::Blend;
    /// When set, a layered state moves only this transform and those under it.
    Ref<Transform> mixingTransform;
};

/// Plays AnimationClips on its object and its children by scaled time: one at a time on the base, and named states
/// on higher layers over it (a head that turns over a walk, a mouth over a head). The pose is set at
/// Phase::Animation, starting from the frame in which Play is called. Only the base clip fires its events.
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
    /// warning, when there is none of that name. A state on a layer above the base stops the others of its layer.
    bool Play(std::string_view name);
    /// Everything, base and layers. Leaves the pose as it is.
    void Stop();
    /// That state alone, on whichever layer it plays. The base leaves the pose as it is; a layered state, like one
    /// that ends or fades out, lets go of what it moved at the next sampling.
    void Stop(std::string_view name);
    /// Whether the base plays a clip.
    bool IsPlaying() const { return static_cast<bool>(playing); }
    /// Whether the base or any layer plays, or a layer that has stopped is still to let go of the pose.
    bool IsAnimating() const { return playing || !layered.empty() || layersSet; }
    /// On the base or on a layer.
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
    /// Plays the named clip, moving the pose from where it is to the clip's over `fadeLength` seconds. A state on a
    /// layer above the base fades in to its weight while the others of its layer fade out.
    bool CrossFade(std::string_view name, float fadeLength);
    /// Fades a state on a layer above the base toward `targetWeight` over `fadeLength` seconds, starting it when it
    /// does not play and leaving the others as they are; one that reaches 0 stops. False, after a warning, for a name
    /// that was not added or a state on the base.
    bool Blend(std::string_view name, float targetWeight = 1, float fadeLength = 0.3f);

    /// Seconds into the playing clip, before wrapping.
    float Time() const { return time; }
    void SetTime(float seconds);
    /// Seconds into that state's clip, on the base or on a layer; 0 when it does not play.
    float Time(std::string_view name) const;

    /// For the frame: moves the time on, and sets the pose.
    void Sample();

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(TypeBuilder<Animation>& type);

private:
    /// A state that plays on a layer above the base.
    struct LayerPlay
    {
        std::string name;
        float time = 0;
        /// The weight now, which fades toward the state's.
        float weight = 0;
        float fadeLeft = 0;
        /// Fading out: it stops at weight 0.
        bool stopping = false;
        /// Ended or faded out in this frame's sampling.
        bool over = false;
        int setInFrame = 0;
        AnimationBinding binding;
    };

    bool Start(Ref<AnimationClip> started, const AnimationState* state = nullptr);
    bool StartLayered(AnimationState& state, float fadeLength, bool stopOthers);
    /// The base alone, leaving the layers to play.
    void StopBase();
    LayerPlay* FindLayered(std::string_view name);
    void SampleBase();
    void SampleLayers();
    /// Moves a layered state's time and weight on; false once it has ended.
    bool Advance(LayerPlay& play, const AnimationState& state, float deltaTime, float& sampled) const;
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
    std::vector<LayerPlay> layered;
    /// What the layers set, over what the base left; taken back before the next frame's sampling.
    AnimatorPose layerPose;
    bool layersSet = false;
};

} // namespace Engine
