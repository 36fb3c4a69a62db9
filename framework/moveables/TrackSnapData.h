#pragma once

#include "framework/moveables/TrackSnapConnection.h"

#include <vector>

namespace Ovix
{

class ActionListAsset;
class Cutscene;
class DragTrack;
class Moveable_Drag;
enum class ActionListSource;

/// One snap region of a drag track: a stretch round a position along it that pulls draggables to its centre, runs a
/// list when one arrives, and may hand it over to connected tracks.
struct TrackSnapData
{
    bool isDisabled = false;
    /// The centre, 0 to 1.
    float positionAlong = 0;
    /// Half the region's width, in track units.
    float width = 0.1f;
    int id = 0;
    std::vector<TrackSnapConnection> connections;
    Ref<Cutscene> cutsceneOnSnap;
    Ref<ActionListAsset> actionListAssetOnSnap;

    TrackSnapData() = default;
    /// A new region, enabled and without connections, with the lowest ID that one pass over the existing IDs leaves
    /// free.
    TrackSnapData(float positionAlong, const std::vector<int>& existingIDs);

    float PositionAlong() const { return positionAlong; }
    float Width() const { return width; }
    int ID() const { return id; }
    bool IsEnabled() const { return !isDisabled; }
    void SetIsEnabled(bool value) { isDisabled = !value; }

    /// The signed offset of the centre from the position, or infinity outside the region, whether enabled or not.
    float GetDistanceFrom(float trackValue) const;
    /// Enabled and within the width.
    bool IsWithinRegion(float trackValue) const;
    Vector3 GetWorldPosition(const DragTrack& track) const;
    /// Starts the draggable's automatic move to the centre, taking control from the player.
    void MoveTo(Ref<Moveable_Drag> draggable, float speed) const;
    void RunSnapCutscene(ActionListSource actionListSource) const;
    /// Hands the draggable over to the connected track that the player's input favours over staying.
    void EvaluateConnectionPoints(const DragTrack& track, Ref<Moveable_Drag> draggable, Vector3 dragForce) const;

    static void Describe(TypeBuilder<TrackSnapData>& type);
};

} // namespace Ovix
