#pragma once

#include "framework/actionlists/Action.h"
#include "framework/characters/Paths.h"

namespace Ovix
{

class Char;
class Marker;

/// Walks or runs a character to a marker, along the navigation layer's points or straight there, optionally turning
/// to the marker's facing once it arrives.
class ActionCharPathFind : public Action
{
public:
    /// What a timed walk does when its time runs out.
    enum class OnReachTimeLimit
    {
        TeleportToDestination = 0,
        StopMoving = 1,
    };

    int charToMoveParameterID = -1;
    int markerParameterID = -1;
    int charToMoveID = 0;
    int markerID = 0;
    Ref<Marker> marker;
    bool isPlayer = false;
    int playerID = -1;
    int playerParameterID = -1;
    Ref<Char> charToMove;
    PathSpeed speed = PathSpeed::Walk;
    bool pathFind = true;
    /// Without path-finding, the walk may change height.
    bool doFloat = false;
    bool doTimeLimit = false;
    int maxTimeParameterID = -1;
    /// Seconds.
    float maxTime = 10;
    OnReachTimeLimit onReachTimeLimit = OnReachTimeLimit::TeleportToDestination;
    /// Seconds left of a timed walk.
    float currentTimer = 0;
    Ref<Char> runtimeChar;
    Ref<Marker> runtimeMarker;
    bool faceAfter = false;
    /// The walk has ended and the character is turning to the marker's facing.
    bool isFacingAfter = false;

    ActionCharPathFind();

    void AssignValues(const ParameterList* parameters) override;
    float Run() override;
    void Skip() override;

    static std::shared_ptr<ActionCharPathFind> CreateNew(Ref<Char> charToMove, Ref<Marker> marker,
                                                         PathSpeed pathSpeed = PathSpeed::Walk,
                                                         bool usePathfinding = true, bool waitUntilFinish = true,
                                                         bool turnToFaceAfter = false);

    static void Describe(TypeBuilder<ActionCharPathFind>& type);

private:
    float WhileRunning();
    Vector3 Destination() const;
    std::vector<Vector3> PointsTo(Vector3 destination) const;
};

} // namespace Ovix
