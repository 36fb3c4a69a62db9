#pragma once

#include "engine/animation/AnimationClip.h"

#include <array>
#include <cstdint>

namespace Engine
{

class AnimatorPose;
class Component;
class GameObject;
class SpriteRenderer;
class Transform;

/// A clip's curves tied to the fields and sprites that they change under one animated object: found once, then set
/// each frame. A transform is moved through its setters, so that its pose refreshes.
class AnimationBinding
{
public:
    /// Warns, once each, of curves that find nothing to move; the others still play. With a pose, the curves are also
    /// tied to its properties, for Blend. With `within`, only the curves that move it or what lies under it are bound,
    /// and the others are passed over without a word.
    void Bind(Ref<AnimationClip> bound, const GameObject& root, AnimatorPose* pose = nullptr,
              Ref<Transform> within = {});
    /// Whether Bind must run again for this clip, under that transform.
    bool IsStale(Ref<AnimationClip> wanted, Ref<Transform> within = {}) const;
    /// With a weight below 1, each value moves only that part of the way from where it is to the clip's.
    void Sample(float time, float weight = 1) const;
    /// Adds the values of the time, by weight, to the layer that the pose is blending; an additive layer takes how far
    /// each curve has come from its first key. Bound with that pose.
    void Blend(float time, float weight, bool additive, AnimatorPose& pose) const;

private:
    /// A float inside a component, reached by its offset from the component's field table base.
    struct Channel
    {
        Ref<Component> component;
        std::ptrdiff_t offset;
        std::size_t curve;
        std::size_t property;
    };

    struct SpriteChannel
    {
        Ref<SpriteRenderer> renderer;
        std::size_t curve;
        std::size_t property;
    };

    /// The curves that move one transform: position, rotation in Euler angles and scale, x, y and z of each.
    struct Pose
    {
        static constexpr std::size_t none = ~std::size_t{0};

        Ref<Transform> transform;
        std::array<std::size_t, 9> curves;
        std::array<std::size_t, 9> properties;
    };

    bool BindTransform(const AnimationClip::Curve& curve, std::size_t index, Ref<Transform> target, std::string& error);
    bool BindField(const AnimationClip::Curve& curve, std::size_t index, const GameObject& target, std::string& error);
    void BindSprites(const GameObject& root, const std::string& file, Ref<Transform> within);
    void TieToPose(AnimatorPose& pose);

    Ref<AnimationClip> clip;
    Ref<Transform> boundWithin;
    std::uint64_t hierarchyVersion = 0;
    std::size_t curveCount = 0;
    std::size_t spriteCurveCount = 0;
    std::vector<Channel> channels;
    std::vector<SpriteChannel> spriteChannels;
    std::vector<Pose> poses;
};

} // namespace Engine
