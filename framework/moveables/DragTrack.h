#pragma once

#include "framework/moveables/TrackSnapData.h"

#include <optional>

namespace Engine
{
class PhysicsMaterial;
}

namespace Ovix
{

class Moveable_Drag;
enum class ActionListSource;

/// How the player's input moves a draggable along a track.
enum class DragMovementCalculation
{
    /// The drag force is projected onto the track.
    DragVector = 0,
    /// The position along follows the pointer's place on the screen.
    CursorPosition = 1,
};

/// The base of the paths that hold a track-bound draggable: a draggable's place on one is a number from 0 to 1. It
/// pulls draggables into its snap regions, hands them over to connected tracks, and filters their collisions.
class DragTrack : public Component
{
public:
    /// Given to the end colliders when set.
    Ref<Engine::PhysicsMaterial> colliderMaterial;
    float discSize = 0.2f;
    Color handleColour{1, 1, 1, 1};
    DragMovementCalculation dragMovementCalculation = DragMovementCalculation::DragVector;
    bool doSnapping = false;
    std::vector<TrackSnapData> allTrackSnapData;
    float snapSpeed = 100;
    bool onlySnapOnPlayerRelease = false;
    bool preventEndToEndJumping = false;
    ActionListSource actionListSource{};
    Ref<Transform> _transform;

    void Awake() override;

    virtual bool TypeSupportsSnapConnections() const { return false; }
    virtual float GetDecimalAlong(Ref<Moveable_Drag> draggable) const;
    /// Every kind ends with this base form, which stores the proportion as the draggable's trackValue.
    virtual void SetPositionAlong(float proportionAlong, Ref<Moveable_Drag> draggable);
    virtual void Connect(Ref<Moveable_Drag> /*draggable*/) {}
    virtual void ApplyDragForce(Vector3 /*force*/, Ref<Moveable_Drag> /*draggable*/) {}
    virtual float GetScreenPointProportionAlong(Vector2 /*point*/, Vector3 /*grabRelativePosition*/,
                                                Ref<Moveable_Drag> /*draggable*/) const
    {
        return 0;
    }
    virtual void ApplyAutoForce(float /*_position*/, float /*_speed*/, Ref<Moveable_Drag> /*draggable*/,
                                bool /*ignoreMaxSpeed*/)
    {}
    virtual void UpdateDraggable(Ref<Moveable_Drag> draggable);
    virtual void SnapToTrack(Ref<Moveable_Drag> /*draggable*/, bool /*onStart*/) {}
    virtual bool IconIsStationary() const { return false; }
    virtual Vector3 GetGizmoPosition(float proportionAlong) const;
    virtual Vector3 GetForceToPosition(Ref<Moveable_Drag> /*draggable*/, float /*targetProportionAlong*/) const
    {
        return {};
    }
    virtual float GetMoveSoundIntensity(float /*deltaTrackPosition*/) const { return 0; }
    virtual float GetForceDotProduct(Vector3 /*force*/, Ref<Moveable_Drag> /*draggable*/) { return 0; }
    virtual void AssignColliders(Ref<Moveable_Drag> draggable);
    virtual bool Loops() const { return false; }
    virtual bool UsesEndColliders() const { return false; }

    Ref<Transform> GetTransform() const;
    /// Removes the draggable's end colliders, at once, so that the next track does not take the dying ones.
    void OnDisconnect(Ref<Moveable_Drag> draggable);
    /// The screen distance from the point to where the track says it lies along it.
    float GetMinDistanceToScreenPoint(Vector2 point) const;
    void OnLetGo(Ref<Moveable_Drag> draggable);
    /// Null when no region has that ID.
    const TrackSnapData* GetSnapData(int regionID) const;
    TrackSnapData* GetSnapData(int regionID);
    float GetRegionPositionAlong(int regionID) const;
    bool IsWithinTrackRegion(float trackValue, int regionID) const;
    static Vector3 RotatePointAroundPivot(Vector3 point, Vector3 pivot, Quaternion rotation);
    void SnapToNearest(Ref<Moveable_Drag> draggable);
    void DoSnapCheck(Ref<Moveable_Drag> draggable);
    void DoConnectionCheck(Ref<Moveable_Drag> draggable);
    void LimitCollisions(Ref<Moveable_Drag> draggable);

    static void Describe(TypeBuilder<DragTrack>& type);

protected:
    /// The unsigned angle between two directions in degrees, exact near 0 and 180 where an arc cosine is not.
    static float PreciseAngle(Vector3 a, Vector3 b);
    /// The same for two screen vectors, signed by their cross product (positive when it is zero).
    static float PreciseSignedAngle(Vector2 from, Vector2 to);
    /// The main engine camera's screen point of a world position.
    static Vector2 ScreenPoint(Vector3 world);
    /// The end-collider template, or none, with a warning the first time.
    static Ref<GameObject> EndColliderTemplate();
    /// Makes the draggable's missing end colliders from the template; false when either is still missing.
    static bool CreateEndColliders(Moveable_Drag& draggable);

    /// The automatic push that every kind shares: through the body as a change of velocity (or of angular velocity)
    /// towards the target, or without one by moving the position along.
    void PushTowards(float position, float speed, Ref<Moveable_Drag> draggable, bool ignoreMaxSpeed, bool turns);
    /// Whether the draggable may be pushed this way along the track.
    static bool AllowsDirection(float dot, const Moveable_Drag& draggable);
    /// Without a body, a drag pushes the position along, once the force points along the track enough.
    void PushWithoutBody(float dot, float alignment, Ref<Moveable_Drag> draggable);
    /// The share of a drag that the draggable's body takes along the track: none when there is no draggable, the
    /// direction is barred, or it has no body, in which case the position was pushed along instead.
    std::optional<float> DragForBody(Vector3 force, Ref<Moveable_Drag> draggable);
    /// The change of position towards the target, wrapped the short way round a looping track.
    float DeltaTo(float target, const Moveable_Drag& draggable) const;

    /// The point at that angle round an arc of the radius, from the track's right about its forward axis.
    Vector3 ArcPoint(float degrees, float radius) const;
    /// Where a screen point lies along an arc that runs from p0 round c to p1.
    float ArcProportion(Vector2 point, Vector2 c, Vector2 p0, Vector2 p1, bool flip) const;
};

} // namespace Ovix
