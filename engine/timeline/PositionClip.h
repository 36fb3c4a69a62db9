#pragma once

#include "engine/core/Math.h"
#include "engine/timeline/PlayableAsset.h"

#include <optional>

namespace Engine
{

/// A clip of a position track: a straight slide over the clip's time.
///
///     {"type": "PositionClip", "from": [0, 0, 0], "to": [-4, 0, 0]}
class PositionClip : public PlayableAsset
{
public:
    /// Absent: where the object stood when the graph was built.
    std::optional<Vector3> from;
    Vector3 to{0, 0, 0};

    /// The position at a fraction 0..1 of the clip, given where the object started.
    Vector3 PositionAt(float fraction, Vector3 start) const;

    static void Describe(TypeBuilder<PositionClip>& type);
};

} // namespace Engine
