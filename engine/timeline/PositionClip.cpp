/*
 * Computes a point on the straight line between a clip's two ends and registers those ends as
 * fields.
 */
#include "engine/timeline/PositionClip.h"

namespace Engine
{

Vector3 PositionClip::PositionAt(float fraction, Vector3 start) const
{
    // With no `from`, a start of (2, 0, 0), a `to` of (-4, 0, 0) and a fraction of 0.5 give (-1,
    // 0, 0).
    const Vector3 origin = from.value_or(start);
    return origin + (to - origin) * fraction;
}

void PositionClip::Describe(TypeBuilder<PositionClip>& type)
{
    type.Base<PlayableAsset>().Field("from", &PositionClip::from).Field("to", &PositionClip::to);
}
ENGINE_REGISTER(PositionClip);

} // namespace Engine
