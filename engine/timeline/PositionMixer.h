#pragma once

#include "engine/core/Math.h"
#include "engine/timeline/PlayableBehaviour.h"

#include <vector>

namespace Engine
{

class PositionClip;
class Transform;

/// Moves the object bound to a position track by the weighted positions of its clips; where the weights sum to less
/// than 1, the rest is where the object stood when the clips began to weigh.
class PositionMixer : public PlayableBehaviour
{
public:
    PositionMixer(std::vector<const PositionClip*> clips, bool localSpace);

    void OnGraphStart(const FrameData& frame) override;
    void ProcessFrame(const FrameData& frame) override;

    /// The transform of a bound scene object or component.
    static Ref<Transform> BoundTransform(Ref<Object> binding);

private:
    std::vector<const PositionClip*> clips;
    bool localSpace = false;
    Vector3 rest{0, 0, 0};
    /// The clip that weighed last in the frame before, or -1.
    int lastWeighted = -1;

    Vector3 Current(const Transform& transform) const;
    void SetCurrent(Transform& transform, Vector3 position) const;
};

} // namespace Engine
