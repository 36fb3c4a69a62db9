#pragma once

#include "framework/core/Vocabulary.h"

namespace Engine
{
class Renderer;
}

namespace Ovix
{

/// The base of the walkable areas: hides its drawing in play, and keeps physical bodies from colliding with it.
class NavMeshBase : public Component
{
public:
    /// Hide the area's renderer while the game runs.
    bool disableRenderer = true;
    // TODO(Collider): the object's own 3D collider, mesh collider and mesh filter, looked up on wake like the renderer.
    Ref<Engine::Renderer> _meshRenderer;
    /// Bodies pass through the area's own collider.
    bool ignoreCollisions = true;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    /// Looks up the object's own components and, with disableRenderer, hides the renderer.
    void BaseAwake();
    /// Tells the physics to let every other collider of the loaded scenes pass through this area.
    void IgnoreNavMeshCollisions();
    void Hide();
    void Show();

    static void Describe(TypeBuilder<NavMeshBase>& type);

private:
    void RegisterWithStateHandler();
};

} // namespace Ovix
