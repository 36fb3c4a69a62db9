#pragma once

#include "framework/core/Vocabulary.h"

#include <memory>
#include <string>

namespace Ovix
{

class NavigationEngine;
class NavigationMesh;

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
    NavigationManager();
    ~NavigationManager() override;

    /// The engine of the scene's method; absent until ResetEngine makes one.
    std::unique_ptr<NavigationEngine> navigationEngine;

    /// At the scene's start, with its default walkable area: makes the engine, turns every other area off and this
    /// one on.
    void OnAwake(Ref<NavigationMesh> defaultNavMesh);
    /// Makes the engine that the scene's settings name, unless the present one is already of that class.
    void ResetEngine();
    /// The engine works in the x-y plane; false without one.
    bool Is2D() const;

    /// The class name of the engine for the scene's settings; empty when there are none or a custom one is unnamed.
    static std::string EngineClassName(Ovix_NavigationMethod method, const std::string& customClass);

    static void Describe(TypeBuilder<NavigationManager>& type);
};

} // namespace Ovix
