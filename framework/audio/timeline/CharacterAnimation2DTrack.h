#pragma once

#include "framework/core/Vocabulary.h"

#include "engine/timeline/TrackAsset.h"

namespace Ovix
{

/// A cutscene track that lets a sprite character, moved by another track, walk, run and stand by its own animations;
/// its clips act alone, with no mixer. Bound to the character or to its object.
///
///     {"type": "CharacterAnimation2DTrack", "name": "Hero walks", "clips": [
///       {"start": 0, "duration": 3, "asset": {"type": "CharacterAnimation2DShot", "moveSpeed": "Walk"}}]}
class CharacterAnimation2DTrack : public Engine::TrackAsset
{
public:
    static void Describe(TypeBuilder<CharacterAnimation2DTrack>& type);
};

} // namespace Ovix
