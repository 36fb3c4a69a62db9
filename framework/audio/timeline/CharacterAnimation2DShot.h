#pragma once

#include "framework/characters/Paths.h"
#include "framework/core/AdvGame.h"
#include "framework/core/Vocabulary.h"

#include "engine/timeline/PlayableAsset.h"

namespace Ovix
{

/// A clip of a 2D character-animation track: how the character moves and faces while the clip plays.
class CharacterAnimation2DShot : public Engine::PlayableAsset
{
public:
    bool forceDirection = false;
    CharDirection charDirection = CharDirection::Down;
    bool turnInstantly = false;
    PathSpeed moveSpeed = PathSpeed::Walk;

    std::shared_ptr<Engine::PlayableBehaviour> CreatePlayable(Engine::Director& owner) override;

    static void Describe(TypeBuilder<CharacterAnimation2DShot>& type);
};

} // namespace Ovix
