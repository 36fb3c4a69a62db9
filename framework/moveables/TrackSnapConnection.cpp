/*
 * Scores how well the player's input suits a connected track and moves a draggable on to it.
 * TrackSnapData compares the scores of a region's connections and calls MakeConnection on the
 * winner.
 */
#include "framework/moveables/TrackSnapConnection.h"

#include "framework/core/VaraZirizev.h"
#include "framework/interface/PlayerInput.h"
#include "framework/moveables/DragTrack.h"
#include "framework/moveables/Moveable_Drag.h"

namespace Ovix
{

bool TrackSnapConnection::IsValid() const
{
    return connectedTrack && connectedTrack->TypeSupportsSnapConnections() && !connectedTrack->allTrackSnapData.empty();
}

float TrackSnapConnection::EvaluateInputScore(DragMovementCalculation dragMovementCalculation,
                                              Ref<Moveable_Drag> draggable, Vector3 dragForce) const
{
    const bool byCursor = dragMovementCalculation == DragMovementCalculation::CursorPosition;
    // An invalid connection gets a score that can't win: infinity where the smallest distance
    // wins, 0 where the largest projection does.
    if (!IsValid())
        return byCursor ? Math::infinity : 0;
    if (byCursor)
    {
        const Ref<PlayerInput> playerInput = VaraZirizev::GetPlayerInput();
        return connectedTrack->GetMinDistanceToScreenPoint(playerInput ? playerInput->GetMousePosition() : Vector2{});
    }
    return connectedTrack->GetForceDotProduct(dragForce, draggable);
}

void TrackSnapConnection::MakeConnection(Ref<Moveable_Drag> draggable) const
{
    if (!connectedTrack || !draggable)
        return;
    const Vector3 position = draggable->GetTransform()->Position();
    const TrackSnapData* nearest = nullptr;
    float nearestDistance = Math::infinity;
    for (const TrackSnapData& region : connectedTrack->allTrackSnapData)
    {
        if (!region.IsEnabled())
            continue;
        // Squared distances order the regions just as true ones would, 3 and 4 as 9 and 16,
        // without a square root. On a tie the earlier region stays.
        const float distance = Math::SqrMagnitude(region.GetWorldPosition(*connectedTrack) - position);
        if (distance < nearestDistance)
        {
            nearest = &region;
            nearestDistance = distance;
        }
    }
    // With no enabled region the draggable stays on the track it has.
    if (nearest)
        draggable->SnapToTrack(connectedTrack, nearest->ID());
}

void TrackSnapConnection::Describe(TypeBuilder<TrackSnapConnection>& type)
{
    type.Field("connectedTrack", &TrackSnapConnection::connectedTrack);
}

} // namespace Ovix
