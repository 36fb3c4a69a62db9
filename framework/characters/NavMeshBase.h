#pragma once

#include "framework/core/Vocabulary.h"

#include <vector>

namespace Engine
{
class Collider;
class MeshCollider;
class Renderer;
} // namespace Engine

namespace Ovix
{

/// The base of the walkable areas: hides its drawing in play, and keeps physical bodies from colliding with it.
class NavMeshBase : public Component
{
public:
    /// Hide the area's renderer while the game runs.
    bool disableRenderer = true;
    /// The object's own components, looked up on wake.
    Ref<Engine::Collider> _collider;
    Ref<Engine::Renderer> _meshRenderer;
    Ref<Engine::MeshCollider> _meshCollider;
    /// Bodies pass through the area's own collider.
    bool ignoreCollisions = true;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    /// Looks up the object's own components and, with disableRenderer, hides the renderer.
    void BaseAwake();
    /// Tells the physics to let the other colliders pass through this area: those listed, or without a list every
    /// collider of the loaded scenes.
    void IgnoreNavMeshCollisions(const std::vector<Ref<Engine::Collider>>* allColliders = nullptr);
    void Hide();
    /// Shows the renderer again.
    void Show();
    Ref<Engine::Collider> Collider() const { return _collider; }

    static void Describe(TypeBuilder<NavMeshBase>& type);

private:
    void RegisterWithStateHandler();
};

} // namespace Ovix
