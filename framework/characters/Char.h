#pragma once

#include "framework/core/Vocabulary.h"

namespace Ovix
{

/// How a character's animation is driven.
enum class AnimationEngine
{
    Legacy = 0,
    SpriteSheetKit = 1,
    SpritesStandard = 2,
    Animator = 3,
    SpritesComplex = 4,
    Custom = 5,
};

/// What a character is doing: standing, playing a custom animation, moving, or slowing to a stop.
enum class CharState
{
    Idle = 0,
    Custom = 1,
    Move = 2,
    Decelerate = 3,
};

/// The base of every character: movement along paths, turning and animation. The state handler drives it.
class Char : public Component
{
public:
    AnimationEngine animationEngine = AnimationEngine::SpritesStandard;
    CharState charState = CharState::Idle;

    bool IsPlayer() const;

    // The steps of one frame, called by the state handler.
    virtual void _Update() {}
    virtual void _LateUpdate() {}
    virtual void _FixedUpdate() {}

    static void Describe(TypeBuilder<Char>& type);
};

} // namespace Ovix
