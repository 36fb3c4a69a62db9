#pragma once

#include "framework/moveables/DragTrack.h"

namespace Ovix
{

/// A track that turns its draggable in place about the track's forward axis, and may count whole turns.
class DragTrack_Hinge : public DragTrack
{
public:
    /// Degrees.
    float maxAngle = 60;
    /// Of the drawn handle circle, for the track's world positions along it.
    float radius = 2;
    bool doLoop = false;
    bool limitRevolutions = false;
    /// 0 or less becomes 1 when a draggable connects.
    int maxRevolutions = 0;
    bool alignDragToFront = false;

    float MaxAngle() const { return Loops() ? 360 : maxAngle; }

    float GetDecimalAlong(Ref<Moveable_Drag> draggable) const override;
    void SetPositionAlong(float proportionAlong, Ref<Moveable_Drag> draggable) override;
    void Connect(Ref<Moveable_Drag> draggable) override;
    void ApplyDragForce(Vector3 force, Ref<Moveable_Drag> draggable) override;
    float GetScreenPointProportionAlong(Vector2 point, Vector3 grabRelativePosition,
                                        Ref<Moveable_Drag> draggable) const override;
    void ApplyAutoForce(float _position, float _speed, Ref<Moveable_Drag> draggable, bool ignoreMaxSpeed) override;
    void UpdateDraggable(Ref<Moveable_Drag> draggable) override;
    void SnapToTrack(Ref<Moveable_Drag> draggable, bool onStart) override;
    Vector3 GetGizmoPosition(float proportionAlong) const override;
    Vector3 GetForceToPosition(Ref<Moveable_Drag> draggable, float targetProportionAlong) const override;
    float GetMoveSoundIntensity(float deltaTrackPosition) const override;
    /// Always 0, so that a hinge never wins a hand-over.
    float GetForceDotProduct(Vector3 /*force*/, Ref<Moveable_Drag> /*draggable*/) override { return 0; }
    bool Loops() const override { return doLoop || maxAngle >= 360; }

    /// From the hinge's axis to the point, at right angles to it.
    Vector3 GetAxisOffset(Vector3 grabPosition) const;

    static void Describe(TypeBuilder<DragTrack_Hinge>& type);

private:
    void StopTurning(Moveable_Drag& draggable) const;
};

} // namespace Ovix
