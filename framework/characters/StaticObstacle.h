#pragma once

#include "framework/characters/NavMeshSegment.h"

namespace Ovix
{

/// A segment that marks ground the engine's own navigation keeps walkers off; it behaves as any segment.
class StaticObstacle final : public NavMeshSegment
{
public:
    static void Describe(TypeBuilder<StaticObstacle>& type);
};

} // namespace Ovix
