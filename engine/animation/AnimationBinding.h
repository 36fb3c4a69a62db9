#pragma once

#include "engine/animation/AnimationClip.h"

#include <array>
#include <cstdint>

namespace Engine
{

class Component;
class GameObject;
class Transform;

/// A clip's curves tied to the fields that they move under one animated object: found once, then set each frame. A
/// transform is moved through its setters, so that its pose refreshes.
class AnimationBinding
{
public:
    /// Warns, once each, of curves that find nothing to move; the others still play.
    void Bind(Ref<AnimationClip> bound, const GameObject& root);
    /// Whether Bind must run again for this clip.
    bool IsStale(Ref<AnimationClip> wanted) const;
    /// With a weight below 1, each value moves only that part of the way from where it is to the clip's.
    void Sample(float time, float weight = 1) const;

private:
    /// A float inside a component, reached by its offset from the component's field table base.
    struct Channel
    {
        Ref<Component> component;
        std::ptrdiff_t offset;
        std::size_t curve;
    };

    /// The curves that move one transform: position, rotation in Euler angles and scale, x, y and z of each.
    struct Pose
    {
        static constexpr std::size_t none = ~std::size_t{0};

        Ref<Transform> transform;
        std::array<std::size_t, 9> curves;
    };

    bool BindTransform(const AnimationClip::Curve& curve, std::size_t index, Ref<Transform> target, std::string& error);
    bool BindField(const AnimationClip::Curve& curve, std::size_t index, const GameObject& target, std::string& error);

    Ref<AnimationClip> clip;
    std::uint64_t hierarchyVersion = 0;
    std::size_t curveCount = 0;
    std::vector<Channel> channels;
    std::vector<Pose> poses;
};

} // namespace Engine
