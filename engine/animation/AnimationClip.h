#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/AnimationCurve.h"

#include <optional>

namespace Engine
{

class GameObject;
class Sprite;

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

/// Curves over time that move fields of an object and of its children, change the sprites they draw, and call methods
/// at set times; the Animation and Animator components play it.
///
///     {"type": "AnimationClip", "wrapMode": "Loop",
///      "curves": [{"field": "position.x", "keys": [[0, 0], [1, 2], [2, 0]]},
///                 {"path": "Shadow", "component": "SpriteRenderer", "field": "color.a", "keys": [[0, 1], [2, 0]]}],
///      "sprites": [{"keys": [[0, "art/walk1.png"], [0.5, "art/walk2.png"]]}],
///      "events": [{"time": 0.5, "function": "Footstep", "int": 1}]}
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

    /// From its time until the next key's, a sprite key shows its sprite.
    struct SpriteKey
    {
        float time = 0;
        Ref<Sprite> sprite;

        static void Describe(TypeBuilder<SpriteKey>& type);
    };

    /// Changes the sprite of a SpriteRenderer by keys in order of time.
    struct SpriteCurve
    {
        std::string path;
        std::vector<SpriteKey> keys;

        /// The key in force at the time; the first before it, and absent without keys.
        Ref<Sprite> Evaluate(float time) const;

        static void Describe(TypeBuilder<SpriteCurve>& type);
    };

    /// A method called by name on the animated object's components, as SendMessage does, when the time passes.
    struct Event
    {
        float time = 0;
        std::string function;
        /// Passed to a method that takes a whole number.
        std::optional<int> intParameter;

        static void Describe(TypeBuilder<Event>& type);
    };

    /// Seconds; 0 for the time of the last key, a sprite's last key counting for one frame.
    float length = 0;
    /// Frames a second: how long a sprite's last key lasts.
    float frameRate = 60;
    WrapMode wrapMode = WrapMode::Default;
    std::vector<Curve> curves;
    std::vector<SpriteCurve> sprites;
    /// In order of time.
    std::vector<Event> events;

    float Length() const;
    /// Whether the clip starts over at its end, by its own wrap mode.
    bool IsLooping() const { return wrapMode == WrapMode::Loop || wrapMode == WrapMode::PingPong; }

    /// Calls the events whose time lies in [from, to) of a clip that runs forwards, or (to, from] of one that runs
    /// backwards. The times are those of the clip before wrapping; a looping clip calls its events again each round.
    void FireEvents(float from, float to, bool looping, const GameObject& target) const;

    static void Describe(TypeBuilder<AnimationClip>& type);

private:
    void Fire(const Event& event, const GameObject& target) const;
};

} // namespace Engine
