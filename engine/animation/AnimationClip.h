#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/AnimationCurve.h"

namespace Engine
{

/// What a clip does once its time passes its length.
enum class WrapMode
{
    /// For a component: each clip's own; for a clip: Once.
    Default = 0,
    /// Plays to the end and stops there.
    Once = 1,
    Loop = 2,
    /// Forwards, then backwards, and again.
    PingPong = 4,
    /// Holds the last pose and counts as playing.
    ClampForever = 8,
};

/// Curves over time that move fields of an object and of its children, for the Animation component.
///
///     {"type": "AnimationClip", "wrapMode": "Loop",
///      "curves": [{"field": "position.x", "keys": [[0, 0], [1, 2], [2, 0]]},
///                 {"path": "Shadow", "component": "SpriteRenderer", "field": "color.a", "keys": [[0, 1], [2, 0]]}]}
class AnimationClip : public Asset
{
public:
    struct Curve
    {
        /// The child that the curve moves, by the names on the way to it from the animated object; empty for the
        /// object.
        std::string path;
        /// The name of the component's type.
        std::string component = "Transform";
        /// A number of the component's table, or a part of a vector or colour there: "position.x", "color.a".
        std::string field;
        AnimationCurve keys;

        static void Describe(TypeBuilder<Curve>& type);
    };

    /// Seconds; 0 for the time of the last key.
    float length = 0;
    WrapMode wrapMode = WrapMode::Default;
    std::vector<Curve> curves;

    float Length() const;

    static void Describe(TypeBuilder<AnimationClip>& type);
};

} // namespace Engine
