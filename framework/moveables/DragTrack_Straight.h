#pragma once

#include "framework/moveables/DragTrack.h"

namespace Ovix
{

/// How a draggable turns as it slides along a straight track.
enum class DragRotationType
{
    None = 0,
    Roll = 1,
    Screw = 2,
};

/// A track along a line from the track's position up its up axis: the draggable slides, and may roll or screw as it
/// goes.
class DragTrack_Straight : public DragTrack
{
public:
    DragRotationType rotationType = DragRotationType::None;
    /// World units along the track's up axis.
    float maxDistance = 2;
    bool dragMustScrew = false;
    float screwThread = 1;
    bool generateColliders = true;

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
    bool IconIsStationary() const override;
    Vector3 GetGizmoPosition(float proportionAlong) const override;
    Vector3 GetForceToPosition(Ref<Moveable_Drag> draggable, float targetProportionAlong) const override;
    float GetMoveSoundIntensity(float deltaTrackPosition) const override;
    float GetForceDotProduct(Vector3 force, Ref<Moveable_Drag> draggable) override;
    void AssignColliders(Ref<Moveable_Drag> draggable) override;
    bool UsesEndColliders() const override { return generateColliders; }

    void SetRotation(Ref<Moveable_Drag> draggable, float proportionAlong);

    static void Describe(TypeBuilder<DragTrack_Straight>& type);
};

} // namespace Ovix
