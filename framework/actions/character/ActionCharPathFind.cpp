/*
 * Moves a character to a marker, through points from the navigation engine or in one straight
 * stretch. Run checks what it needs, starts the walk and, if asked to wait, hands each later call
 * to WhileRunning. That goes through two phases: walking, optionally against a timer, and then,
 * with faceAfter, turning to the marker's facing. Skip works out the same route but puts the
 * character at its end at once, and also serves as the teleport when time runs out. AssignValues
 * must fill runtimeChar and runtimeMarker beforehand.
 */
#include "framework/actions/character/ActionCharPathFind.h"

#include "framework/characters/Char.h"
#include "framework/characters/Marker.h"
#include "framework/characters/NPC.h"
#include "framework/characters/NavigationEngine.h"
#include "framework/characters/NavigationManager.h"
#include "framework/characters/Player.h"
#include "framework/core/AdvGame.h"
#include "framework/core/SceneSettings.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/VaraZirizev.h"

namespace Ovix
{

namespace
{

/// The base of the settings' destination threshold, in world units.
constexpr float destinationThresholdBase = 0.1f;

} // namespace

ActionCharPathFind::ActionCharPathFind()
    : Action(ActionCategory::Character, "Move to point", "Moves a character to a marker, finding a way there.")
{}

// The value found for maxTime replaces the field itself. Clearing isFacingAfter keeps a turn left
// over from an interrupted run from being taken for part of the next one.
void ActionCharPathFind::AssignValues(const ParameterList* parameters)
{
    runtimeChar = AssignCharacter(parameters, isPlayer, playerID, playerParameterID, charToMoveParameterID,
                                  charToMoveID, charToMove);
    runtimeMarker = AssignCarried<Marker>(parameters, markerParameterID, markerID, marker);

    maxTime = AssignFloat(parameters, maxTimeParameterID, maxTime);
    isFacingAfter = false;
}

float ActionCharPathFind::Run()
{
    if (isRunning)
        return WhileRunning();

    if (!runtimeChar || !runtimeMarker)
    {
        LogWarning(!runtimeChar ? "No character to move." : "No marker to move to.");
        return 0;
    }
    isRunning = true;
    // The walk uses the character's own Paths component, so a character without one can't be moved
    // by this action.
    const Ref<Paths> path = runtimeChar->ownPath;
    if (!path)
    {
        LogWarning("Cannot move a character with no Paths component", runtimeChar);
        isRunning = false;
        return 0;
    }
    if (const Ref<NPC> npc = runtimeChar.As<NPC>())
        npc->StopFollowing();
    // These settings go onto the component before the points are handed over. ForwardOnly gives
    // the walk an end, which WhileRunning waits for.
    path->pathType = Ovix_PathType::ForwardOnly;
    path->affectY = true;
    path->pathSpeed = speed;

    const Vector3 destination = Destination();
    // Without a settings manager the base of 0.1 is used as it stands.
    const float threshold = [] {
        const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
        return settings ? settings->GetDestinationThreshold(destinationThresholdBase) : destinationThresholdBase;
    }();
    // A character already within the threshold isn't sent off at all. At a threshold of 0.1,
    // standing 0.05 away finishes the action here, while 0.2 away starts a walk.
    if (Math::Distance(runtimeChar->GetTransform()->Position(), destination) <= threshold)
    {
        isRunning = false;
        return 0;
    }

    const std::vector<Vector3> points = PointsTo(destination);
    runtimeChar->MoveAlongPoints(points, speed == PathSpeed::Run, pathFind);
    // Set after MoveAlongPoints, on the path the character now reports, and so overrides the true
    // set above if that is its own path. Path-finding turns vertical movement off; a straight walk
    // follows doFloat.
    if (const Ref<Paths> active = runtimeChar->GetPath())
        active->affectY = pathFind ? false : doFloat;

    if (!willWait)
    {
        isRunning = false;
        return 0;
    }
    // Loaded at the start of each waiting walk, so a repeated run gets its full time. It counts
    // down only if doTimeLimit is set.
    currentTimer = maxTime;
    return defaultPauseTime;
}

// Polls a walk that Run has started. The turning phase is tested first, because by then the
// character has no path and would otherwise be told to turn again on each call.
float ActionCharPathFind::WhileRunning()
{
    if (!runtimeChar)
    {
        isRunning = false;
        return 0;
    }
    if (isFacingAfter)
    {
        if (runtimeChar->IsTurning())
            return defaultPauseTime;
        isFacingAfter = false;
        isRunning = false;
        return 0;
    }
    if (runtimeChar->GetPath())
    {
        if (!doTimeLimit)
            return defaultPauseTime;
        // Each poll takes off one frame's time. With a limit of 1 second and frames of 0.25, the
        // timer reads 0.75, 0.5, 0.25 and then 0, so the fourth poll ends the walk.
        currentTimer -= Time::DeltaTime();
        if (currentTimer > 0)
            return defaultPauseTime;
        if (onReachTimeLimit == OnReachTimeLimit::TeleportToDestination)
            Skip();
        else
            runtimeChar->EndPath();
        isRunning = false;
        return 0;
    }
    // Reached once the path is gone. The marker is tested again because it may have disappeared
    // during the walk.
    if (faceAfter && runtimeMarker)
    {
        // False lets the turn take time, which is why the next polls wait on IsTurning.
        runtimeChar->SetLookDirection(runtimeMarker->ForwardDirection(), false);
        isFacingAfter = true;
        return defaultPauseTime;
    }
    isRunning = false;
    return 0;
}

// Doesn't depend on Run having been called: the route is worked out anew from where the character
// stands now.
void ActionCharPathFind::Skip()
{
    if (!runtimeChar || !runtimeMarker)
    {
        LogWarning(!runtimeChar ? "No character to move." : "No marker to move to.");
        return;
    }
    const Vector3 destination = Destination();
    const std::vector<Vector3> points = PointsTo(destination);
    // A one-point route has no last segment: the character faces from where it stands to that point.
    const Vector3 end = points.empty() ? destination : points.back();
    // Read before the teleport below, which would otherwise change the starting position. For
    // points (1,0,0) and (1,0,3) the facing is taken from (0,0,3), the last stretch of the route.
    const Vector3 from = points.size() > 1 ? points[points.size() - 2] : runtimeChar->GetTransform()->Position();
    // Halted rather than ended, which would let the character slow to a stop past the point it is put on.
    runtimeChar->Halt();
    // If the end is where the character already stands, the difference is zero and gives no
    // direction, so the facing is kept.
    if (Math::Distance(end, from) > 0)
        runtimeChar->SetLookDirection(AdvGame::GetLookVector(end - from), true);
    runtimeChar->Teleport(end);
    // Comes last so that the marker's facing replaces that of the last stretch.
    if (faceAfter)
        runtimeChar->SetLookDirection(runtimeMarker->ForwardDirection(), true);
}

// Needs a marker. In scenes that act in screen space, the marker's position is converted to a
// point on the navigation mesh before it is used.
Vector3 ActionCharPathFind::Destination() const
{
    const Vector3 position = runtimeMarker->Position();
    return SceneSettings::ActInScreenSpace() ? AdvGame::GetScreenNavMesh(position) : position;
}

// Never returns an empty list. Without path-finding or a navigation engine, or when the engine
// finds no points, the destination alone is returned, which makes the walk a straight line.
std::vector<Vector3> ActionCharPathFind::PointsTo(Vector3 destination) const
{
    const Ref<NavigationManager> navigation = VaraZirizev::GetNavigationManager();
    if (!pathFind || !navigation || !navigation->navigationEngine)
        return {destination};
    std::vector<Vector3> points =
        navigation->navigationEngine->GetPointsArray(runtimeChar->GetTransform()->Position(), destination, runtimeChar);
    if (points.empty())
        points.push_back(destination);
    return points;
}

// The time limit, doFloat and the parameter IDs keep their defaults, so a walk made here has no
// limit unless the caller sets one afterwards.
std::shared_ptr<ActionCharPathFind> ActionCharPathFind::CreateNew(Ref<Char> charToMove, Ref<Marker> marker,
                                                                  PathSpeed pathSpeed, bool usePathfinding,
                                                                  bool waitUntilFinish, bool turnToFaceAfter)
{
    auto action = std::make_shared<ActionCharPathFind>();
    action->charToMove = charToMove;
    action->marker = marker;
    action->speed = pathSpeed;
    action->pathFind = usePathfinding;
    action->willWait = waitUntilFinish;
    action->faceAfter = turnToFaceAfter;
    return action;
}

void ActionCharPathFind::Describe(TypeBuilder<ActionCharPathFind>& type)
{
    type.Base<Action>()
        .Field("charToMoveParameterID", &ActionCharPathFind::charToMoveParameterID)
        .Field("markerParameterID", &ActionCharPathFind::markerParameterID)
        .Field("charToMoveID", &ActionCharPathFind::charToMoveID)
        .Field("markerID", &ActionCharPathFind::markerID)
        .Field("marker", &ActionCharPathFind::marker)
        .Field("isPlayer", &ActionCharPathFind::isPlayer)
        .Field("playerID", &ActionCharPathFind::playerID)
        .Field("playerParameterID", &ActionCharPathFind::playerParameterID)
        .Field("charToMove", &ActionCharPathFind::charToMove)
        .Field("speed", &ActionCharPathFind::speed)
        .Field("pathFind", &ActionCharPathFind::pathFind)
        .Field("doFloat", &ActionCharPathFind::doFloat)
        .Field("doTimeLimit", &ActionCharPathFind::doTimeLimit)
        .Field("maxTimeParameterID", &ActionCharPathFind::maxTimeParameterID)
        .Field("maxTime", &ActionCharPathFind::maxTime)
        .Field("onReachTimeLimit", &ActionCharPathFind::onReachTimeLimit)
        .Field("currentTimer", &ActionCharPathFind::currentTimer)
        .Field("runtimeChar", &ActionCharPathFind::runtimeChar)
        .Field("runtimeMarker", &ActionCharPathFind::runtimeMarker)
        .Field("faceAfter", &ActionCharPathFind::faceAfter)
        .Field("isFacingAfter", &ActionCharPathFind::isFacingAfter);
}
ENGINE_REGISTER(ActionCharPathFind);

} // namespace Ovix
