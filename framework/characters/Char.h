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

/// The base of every character: movement along paths, turning and animation. The state handler drives it.
class Char : public Component
{
public:
    AnimationEngine animationEngine = AnimationEngine::SpritesStandard;

    bool IsPlayer() const;

    // The steps of one frame, called by the state handler.
    virtual void _Update() {}
    virtual void _LateUpdate() {}
    virtual void _FixedUpdate() {}

    static void Describe(TypeBuilder<Char>& type);
};

} // namespace Ovix
