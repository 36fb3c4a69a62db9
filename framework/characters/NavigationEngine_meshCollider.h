#pragma once

#include "framework/characters/NavigationEngine.h"

namespace Ovix
{

/// The path-finder of 3D mesh colliders. Only its answers about the scene objects it needs are built so far: its
/// searches answer as the base engine does, straight to the target.
class NavigationEngine_meshCollider final : public NavigationEngine
{
public:
    std::string GetPrefabName() const override { return "NavMesh"; }
    bool RequiresNavMeshGameObject() const override { return true; }

    static void Describe(TypeBuilder<NavigationEngine_meshCollider>& type);
};

} // namespace Ovix
