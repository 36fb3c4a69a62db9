#pragma once

#include "framework/core/Vocabulary.h"

#include "engine/timeline/PlayableAsset.h"

namespace Ovix
{

/// A clip of a head-turn track: what to look at, and where on it.
class HeadTurnShot : public Engine::PlayableAsset
{
public:
    /// The name in the director's reference table of an object in the scene.
    std::string headTurnTarget;
    /// In the target's space.
    Vector3 localSpaceOffset{0, 0, 0};

    std::shared_ptr<Engine::PlayableBehaviour> CreatePlayable(Engine::Director& owner) override;

    static void Describe(TypeBuilder<HeadTurnShot>& type);
};

} // namespace Ovix
