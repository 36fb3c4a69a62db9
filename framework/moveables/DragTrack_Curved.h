#pragma once

#include "framework/moveables/DragTrack.h"

namespace Ovix
{

/// A track along a circular arc round the track's position, about its forward axis, starting along its right axis.
class DragTrack_Curved : public DragTrack
{
public:
    /// Degrees.
    float maxAngle = 60;
    float radius = 2;
    bool doLoop = false;
    bool generateColliders = true;
    Vector3 startPosition{};

    /// 360 when the arc loops.
    float MaxAngle() const { return Loops() ? 360 : maxAngle; }

    bool TypeSupportsSnapConnections() const override { return true; }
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
    float GetForceDotProduct(Vector3 force, Ref<Moveable_Drag> draggable) override;
    void AssignColliders(Ref<Moveable_Drag> draggable) override;
    bool Loops() const override { return doLoop || maxAngle == 360; }
    bool UsesEndColliders() const override { return generateColliders && !Loops(); }

    /// Only the end collider nearer the draggable is on, so that the two never trap it across the arc's gap.
    void UpdateColliders(float trackValue, Ref<Moveable_Drag> draggable);

    static void Describe(TypeBuilder<DragTrack_Curved>& type);
};

} // namespace Ovix
