#pragma once

#include "framework/core/Vocabulary.h"

namespace Ovix
{

class DragTrack;
class Moveable_Drag;
enum class DragMovementCalculation;

/// A track that a draggable can move on to from a snap region.
struct TrackSnapConnection
{
    Ref<DragTrack> connectedTrack;

    /// A connected track of a kind that takes connections, with snap regions.
    bool IsValid() const;
    /// How well the player's input points along the connected track: a screen distance for CursorPosition, smaller
    /// being better; a projection of the drag force for DragVector.
    float EvaluateInputScore(DragMovementCalculation dragMovementCalculation, Ref<Moveable_Drag> draggable,
                             Vector3 dragForce) const;
    /// Puts the draggable on the connected track, at its enabled region nearest to where it stands.
    void MakeConnection(Ref<Moveable_Drag> draggable) const;

    static void Describe(TypeBuilder<TrackSnapConnection>& type);
};

} // namespace Ovix
