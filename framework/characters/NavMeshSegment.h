#pragma once

#include "framework/characters/NavMeshBase.h"

namespace Ovix
{

/// One piece of walkable ground for the engine's own navigation: it moves to the navigation layer when it wakes.
class NavMeshSegment : public NavMeshBase
{
public:
    void Awake() override;

    static void Describe(TypeBuilder<NavMeshSegment>& type);
};

} // namespace Ovix
