#pragma once

#include "engine/timeline/TrackAsset.h"

namespace Engine
{

/// A track that moves its bound object: each clip slides it from one position to another over the clip's time, and
/// where clips ease or overlap, the positions blend by weight with where the object stood when the graph was built.
class PositionTrack : public TrackAsset
{
public:
    /// Whether the clips' positions are the object's local position rather than its world position.
    bool localSpace = false;

    std::shared_ptr<PlayableBehaviour> CreateTrackMixer(Director& director, Ref<Object> binding,
                                                        int inputCount) override;
    bool EvaluatesFirst() const override { return true; }

    static void Describe(TypeBuilder<PositionTrack>& type);
};

} // namespace Engine
