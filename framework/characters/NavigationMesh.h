#pragma once

#include "framework/characters/NavMeshBase.h"

namespace Ovix
{

/// A walkable area of the scene; one of them is active at a time.
class NavigationMesh final : public NavMeshBase
{
public:
    static void Describe(TypeBuilder<NavigationMesh>& type);
};

} // namespace Ovix
