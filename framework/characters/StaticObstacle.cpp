/*
 * Registers a segment type whose description adds nothing to its base's.
 */
#include "framework/characters/StaticObstacle.h"

namespace Ovix
{

void StaticObstacle::Describe(TypeBuilder<StaticObstacle>& type)
{
    type.Base<NavMeshSegment>();
}
ENGINE_REGISTER(StaticObstacle);

} // namespace Ovix
