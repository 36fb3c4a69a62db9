#pragma once

#include "framework/core/Vocabulary.h"

#include "engine/timeline/TrackAsset.h"

namespace Ovix
{

/// A cutscene track that turns its bound character's head towards the targets of its clips.
///
///     {"type": "HeadTurnTrack", "name": "Hero looks", "clips": [
///       {"start": 0, "duration": 2, "asset": {"type": "HeadTurnShot", "headTurnTarget": "Gull", "localSpaceOffset":
///       [0, 1, 0]}}]}
class HeadTurnTrack : public Engine::TrackAsset
{
public:
    std::shared_ptr<Engine::PlayableBehaviour> CreateTrackMixer(Engine::Director& director, Ref<Object> binding,
                                                                int inputCount) override;

    static void Describe(TypeBuilder<HeadTurnTrack>& type);
};

} // namespace Ovix
