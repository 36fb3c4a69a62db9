#pragma once

#include "framework/characters/NavMeshBase.h"

#include <vector>

namespace Engine
{
class PolygonCollider2D;
}

namespace Ovix
{

/// Which standing characters the 2D path-finder cuts out of the walkable area.
enum class CharacterEvasion
{
    None = 0,
    OnlyStationaryCharacters = 1,
    AllCharacters = 2,
};

/// How many corners each character's cut-out has.
enum class CharacterEvasionPoints
{
    Four = 0,
    Eight = 1,
    Sixteen = 2,
};

/// A walkable area of the scene; one of them is active at a time. In 2D it is the object's polygon colliders, into
/// which holes may be cut while the game runs.
class NavigationMesh final : public NavMeshBase
{
public:
    /// Cut into the first polygon collider at run time.
    std::vector<Ref<Engine::PolygonCollider2D>> polygonColliderHoles;
    CharacterEvasion characterEvasion = CharacterEvasion::OnlyStationaryCharacters;
    CharacterEvasionPoints characterEvasionPoints = CharacterEvasionPoints::Four;
    /// The cut-outs' vertical squash.
    float characterEvasionYScale = 1;
    /// The 2D path-finder's precision, 0..1: its test circles have a radius of 0.1 - 0.08 * accuracy.
    float accuracy = 1;
    /// For the designer's tools only.
    Color gizmoColour = Color::white;
    Vector3 upDirection{0, 1, 0};

    Vector3 UpDirection() const { return upDirection; }
    void SetUpDirection(Vector3 value) { upDirection = value; }
    /// The object's own polygon colliders, found on first use and then kept.
    const std::vector<Ref<Engine::PolygonCollider2D>>& PolygonCollider2Ds();

    /// Becomes the navigation engine's walkable area.
    void TurnOn();
    /// Moves to the settings' deactivated layer, out of every query on the navigation layer.
    void TurnOff();
    void AddHole(Ref<Engine::PolygonCollider2D> newHole);
    void RemoveHole(Ref<Engine::PolygonCollider2D> oldHole);
    void ResetHoles();

    static void Describe(TypeBuilder<NavigationMesh>& type);

private:
    std::vector<Ref<Engine::PolygonCollider2D>> polygonCollider2Ds;
    bool polygonCollidersFound = false;
};

} // namespace Ovix
