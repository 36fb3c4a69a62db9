#pragma once

#include "framework/core/Vocabulary.h"

namespace Ovix
{

/// How a scene finds paths. The names are also the endings of the navigation engines' class names.
enum class Ovix_NavigationMethod
{
    BuiltInNavMesh = 0,
    meshCollider = 1,
    PolygonCollider = 2,
    Custom = 3,
};

/// The scene's path-finding: the navigation engine of the scene's method and its active walkable area.
class NavigationManager final : public Component
{
public:
    static void Describe(TypeBuilder<NavigationManager>& type);
};

} // namespace Ovix
