#pragma once

#include "engine/core/Layers.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <span>

namespace Engine
{

class Collider2D;

/// What a ray met.
struct RaycastHit2D
{
    Ref<Collider2D> collider;
    Vector2 point{0, 0};
    /// Against the ray where it entered; against the direction for a ray that starts inside, zero for a point test.
    Vector2 normal{0, 0};
    float distance = 0;
    /// The distance as a part of the ray's length; 0 for a ray without a limit.
    float fraction = 0;

    explicit operator bool() const { return bool(collider); }
};

/// Which colliders a query sees: those on the masked layers, at a z within the depth range, triggers unless left out.
struct ContactFilter2D
{
    LayerMask layerMask = LayerMask::All();
    float minDepth = -Math::infinity;
    float maxDepth = Math::infinity;
    bool useTriggers = true;

    bool Accepts(const Collider2D& collider) const;
};

/// Questions about the 2D colliders of the active objects. Each sees the scene as it is at the call: a move, a
/// layer change or an edit of a shape made just before counts. The forms with a buffer fill it without allocating and
/// answer how many they found, at most its size.
///
/// Overlaps come lowest z first; hits of a ray nearest first, then lowest z. Equals keep a stable order: the collider
/// made first comes first.
class Physics2D
{
public:
    static constexpr LayerMask defaultRaycastLayers = ~LayerMask::Of(Layers::ignoreRaycast);

    /// Metres per second squared; (0, -9.81) at the start of a run.
    static Vector2 Gravity();
    static void SetGravity(Vector2 value);

    /// The nearest hit within `distance`. A zero direction tests the point at the origin.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = Math::infinity,
                                LayerMask layerMask = defaultRaycastLayers, float minDepth = -Math::infinity,
                                float maxDepth = Math::infinity);
    static int Raycast(Vector2 origin, Vector2 direction, const ContactFilter2D& filter,
                       std::span<RaycastHit2D> results, float distance = Math::infinity);
    static int RaycastNonAlloc(Vector2 origin, Vector2 direction, std::span<RaycastHit2D> results,
                               float distance = Math::infinity, LayerMask layerMask = defaultRaycastLayers,
                               float minDepth = -Math::infinity, float maxDepth = Math::infinity);

    static Ref<Collider2D> OverlapPoint(Vector2 point, LayerMask layerMask = LayerMask::All(),
                                        float minDepth = -Math::infinity, float maxDepth = Math::infinity);
    static int OverlapPoint(Vector2 point, const ContactFilter2D& filter, std::span<Ref<Collider2D>> results);
    static int OverlapPointNonAlloc(Vector2 point, std::span<Ref<Collider2D>> results,
                                    LayerMask layerMask = LayerMask::All(), float minDepth = -Math::infinity,
                                    float maxDepth = Math::infinity);

    /// A circle meets an area that it merely touches.
    static Ref<Collider2D> OverlapCircle(Vector2 center, float radius, LayerMask layerMask = LayerMask::All(),
                                         float minDepth = -Math::infinity, float maxDepth = Math::infinity);
    static int OverlapCircle(Vector2 center, float radius, const ContactFilter2D& filter,
                             std::span<Ref<Collider2D>> results);
    static int OverlapCircleNonAlloc(Vector2 center, float radius, std::span<Ref<Collider2D>> results,
                                     LayerMask layerMask = LayerMask::All(), float minDepth = -Math::infinity,
                                     float maxDepth = Math::infinity);

    /// A box of that size about its centre, turned by `angle` degrees anticlockwise.
    static Ref<Collider2D> OverlapBox(Vector2 center, Vector2 size, float angle, LayerMask layerMask = LayerMask::All(),
                                      float minDepth = -Math::infinity, float maxDepth = Math::infinity);
    static int OverlapBox(Vector2 center, Vector2 size, float angle, const ContactFilter2D& filter,
                          std::span<Ref<Collider2D>> results);
    static int OverlapBoxNonAlloc(Vector2 center, Vector2 size, float angle, std::span<Ref<Collider2D>> results,
                                  LayerMask layerMask = LayerMask::All(), float minDepth = -Math::infinity,
                                  float maxDepth = Math::infinity);
};

} // namespace Engine
