#pragma once

#include "framework/characters/NavigationEngine.h"

namespace Ovix
{

/// The path-finder of the engine's own navigation, over NavMeshSegment objects. Only its answers about the scene
/// objects it needs are built so far: its searches answer as the base engine does, straight to the target.
class NavigationEngine_BuiltInNavMesh final : public NavigationEngine
{
public:
    std::string GetPrefabName() const override { return "NavMeshSegment"; }
    bool RequiresNavMeshGameObject() const override { return false; }

    static void Describe(TypeBuilder<NavigationEngine_BuiltInNavMesh>& type);
};

} // namespace Ovix
