/*
 * Handles one snap region of a track: whether a track value lies in it, moving a draggable to its
 * centre, running its list, and passing the draggable on to a connected track.
 * EvaluateConnectionPoints scores staying put against each TrackSnapConnection with the current
 * track's calculation method, and the best connection makes the switch.
 */
#include "framework/moveables/TrackSnapData.h"

#include "framework/actionlists/ActionListAsset.h"
#include "framework/actionlists/Cutscene.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/PlayerInput.h"
#include "framework/moveables/DragTrack.h"
#include "framework/moveables/Moveable_Drag.h"

#include "engine/render/Camera.h"

namespace Ovix
{

namespace
{

/// The pointer this close to the draggable on screen, relative to the screen, keeps it where it is.
constexpr float cursorRestDistance = 0.05f;

} // namespace

TrackSnapData::TrackSnapData(float positionAlong, const std::vector<int>& existingIDs) : positionAlong(positionAlong)
{
    for (const int existing : existingIDs)
        if (existing == id)
            ++id;
}

float TrackSnapData::GetDistanceFrom(float trackValue) const
{
    // The offset is signed, positive when the centre lies ahead. For a centre of 0.5 and a width
    // of 0.1, a value of 0.45 gives 0.05, 0.55 gives -0.05 and 0.7 gives infinity, so width counts
    // to each side.
    const float offset = positionAlong - trackValue;
    return std::fabs(offset) <= width ? offset : Math::infinity;
}

bool TrackSnapData::IsWithinRegion(float trackValue) const
{
    return !isDisabled && GetDistanceFrom(trackValue) != Math::infinity;
}

Vector3 TrackSnapData::GetWorldPosition(const DragTrack& track) const
{
    return track.GetGizmoPosition(positionAlong);
}

void TrackSnapData::MoveTo(Ref<Moveable_Drag> draggable, float speed) const
{
    // The region's ID goes along as the move's snapID, which ties the automatic move to this
    // region.
    if (draggable)
        draggable->AutoMoveAlongTrack(positionAlong, speed, true, LayerMask::Of(0), id);
}

void TrackSnapData::RunSnapCutscene(ActionListSource actionListSource) const
{
    if (actionListSource == ActionListSource::AssetFile)
    {
        if (actionListAssetOnSnap)
            actionListAssetOnSnap->Interact();
        return;
    }
    if (cutsceneOnSnap)
        cutsceneOnSnap->Interact();
}

void TrackSnapData::EvaluateConnectionPoints(const DragTrack& track, Ref<Moveable_Drag> draggable,
                                             Vector3 dragForce) const
{
    if (connections.empty() || isDisabled || !draggable || !draggable->track)
        return;
    const DragTrack& current = *draggable->track;
    const DragMovementCalculation method = current.dragMovementCalculation;
    const bool byCursor = method == DragMovementCalculation::CursorPosition;
    const Ref<PlayerInput> playerInput = VaraZirizev::GetPlayerInput();
    const Vector2 pointer = playerInput ? playerInput->GetMousePosition() : Vector2{};

    float stayScore = 0;
    if (byCursor)
    {
        const Ref<Engine::Camera> camera = VaraZirizev::CameraMain();
        if (camera)
        {
            const Vector3 screen = camera->WorldToScreenPoint(draggable->GetTransform()->Position());
            // Offsets are fractions of the view: when it is 1920 pixels wide, a pointer 48 pixels
            // to the side is at 0.025 and the draggable stays. The minimum of 1 prevents a
            // division by zero.
            const Vector2 size(std::max(camera->PixelWidth(), 1.f), std::max(camera->PixelHeight(), 1.f));
            const Vector2 offset = (Vector2(screen.x, screen.y) - pointer) / size;
            if (Math::Magnitude(offset) < cursorRestDistance)
                return;
        }
        stayScore = current.GetMinDistanceToScreenPoint(pointer);
    }
    else
        stayScore = const_cast<DragTrack&>(current).GetForceDotProduct(dragForce, draggable);

    // Staying is the score to beat, so a connection that is merely as near by cursor changes
    // nothing.
    float bestScore = stayScore;
    const float bestAbsolute = std::fabs(stayScore);
    float bestAbsoluteSoFar = bestAbsolute;
    const TrackSnapConnection* winner = nullptr;
    for (const TrackSnapConnection& connection : connections)
    {
        const float score = connection.EvaluateInputScore(method, draggable, dragForce);
        if (byCursor)
        {
            if (score < bestScore)
            {
                bestScore = score;
                winner = &connection;
            }
            continue;
        }
        const float absolute = std::fabs(score);
        // A drag force is judged by size, whichever way it points along the track: against a stay
        // score of -2, a connection at 1.5 loses and one at -3 wins. At equal size the higher
        // signed score wins, so 2 beats -2.
        if (absolute > bestAbsoluteSoFar || (absolute == bestAbsoluteSoFar && score > bestScore))
        {
            bestAbsoluteSoFar = absolute;
            bestScore = score;
            winner = &connection;
        }
    }
    const float best = byCursor ? bestAbsolute : bestAbsoluteSoFar;
    // The switch is made only while the draggable is on the track this region was evaluated for,
    // so a region can't pull it off another track.
    if (best > 0 && winner && draggable->track == Ref<DragTrack>(const_cast<DragTrack*>(&track)))
        winner->MakeConnection(draggable);
}

void TrackSnapData::Describe(TypeBuilder<TrackSnapData>& type)
{
    type.Field("isDisabled", &TrackSnapData::isDisabled)
        .Field("positionAlong", &TrackSnapData::positionAlong)
        .Field("width", &TrackSnapData::width)
        .Field("id", &TrackSnapData::id)
        .Field("connections", &TrackSnapData::connections)
        .Field("cutsceneOnSnap", &TrackSnapData::cutsceneOnSnap)
        .Field("actionListAssetOnSnap", &TrackSnapData::actionListAssetOnSnap);
}

} // namespace Ovix
