// How the character walks its paths: following nodes, finding a way to a point, halting, pausing and resuming.

#include "framework/characters/Char.h"

#include "framework/actionlists/ActionListAsset.h"
#include "framework/actionlists/ActionListAssetManager.h"
#include "framework/actionlists/ActionListManager.h"
#include "framework/actionlists/Cutscene.h"
#include "framework/characters/NavigationEngine.h"
#include "framework/characters/NavigationManager.h"
#include "framework/characters/Paths.h"
#include "framework/core/EventManager.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/SceneSettings.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"

#include <cmath>

namespace Ovix
{

// One step along the active path: wait out a pause, refresh the route when due, aim at the target
// node, and on reaching it run its command, pause or go on. It sets direction and facing; the
// speed comes from SpeedUpdate and the movement from MoveUpdate.
void Char::PathUpdate()
{
    if (!activePath || activePath->nodes.empty())
        return;

    if (pausePath)
    {
        // A pause with a list lasts until the list has ended and pausePathTime has passed,
        // whichever is later.
        if (nodeCutscene || nodeActionListAsset)
        {
            const Ref<ActionListManager> lists = VaraZirizev::GetActionListManager();
            const Ref<ActionListAssetManager> assets = VaraZirizev::GetActionListAssetManager();
            const bool running = (nodeCutscene && lists && lists->IsListRunning(nodeCutscene)) ||
                                 (nodeActionListAsset && assets && assets->IsListRunning(nodeActionListAsset));
            if (running || Time::Elapsed() < pausePathTime)
                return;
        }
        else if (Time::Elapsed() < pausePathTime)
            return;
        // Taking the next node may end the path, hence the check that follows.
        SetNextNodes(true);
        if (!activePath)
            return;
    }

    if (targetNode < 0 || targetNode >= static_cast<int>(activePath->nodes.size()))
    {
        OvixDebug::LogWarning("Invalid node target - cannot update pathfinding on " + GetGameObject()->Name(),
                              Ref<Object>(this));
        return;
    }

    // Positive values count down to the next route refresh. Zero means no refresh is timed, and
    // below zero refreshing is not allowed at all.
    if (pathfindUpdateTime > 0)
    {
        pathfindUpdateTime -= Time::DeltaTime();
        if (pathfindUpdateTime <= 0)
        {
            // The countdown usually ends slightly below zero, which RecalculateActivePathfind
            // would read as not allowed, so it is set to 0 first. UsePoints starts the next
            // countdown.
            pathfindUpdateTime = 0;
            RecalculateActivePathfind();
            // The rebuilt route may have ended the walk or changed the target node, so both are
            // checked again before the node is read.
            if (!activePath || targetNode < 0 || targetNode >= static_cast<int>(activePath->nodes.size()))
                return;
        }
    }

    // A copy: the node-reached event may rebuild the own path in place.
    const Vector3 node = activePath->nodes[targetNode];
    const Vector3 position = GetTransform()->Position();
    const Vector3 direction = node - position;
    const bool is2D = SceneSettings::IsEngine2D();
    const bool affectY = activePath->affectY;
    // In 2D the character heads straight for the node while the facing catches up. In 3D without
    // affectY it walks where it faces, so it takes a curve until it has turned.
    if (is2D)
    {
        SetMoveDirection(Vector3(direction.x, direction.y, 0));
        SetLookDirection(Vector3(direction.x, 0, direction.y), false);
    }
    else
    {
        if (affectY)
            moveDirection = Math::Normalized(direction);
        else
            moveDirection = TransformForward();
        SetLookDirection(Vector3(direction.x, 0, direction.z), false);
    }

    const float distance = Math::Magnitude(direction);
    // The last bit before a stop is walked. Nodes that are passed through do not end the run.
    if (isRunning && distance > 0 && distance < runDistanceThreshold && WillStopAtNextNode())
        isRunning = false;

    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    float threshold = settings ? settings->GetDestinationThreshold(0.1f) : 0.1f;
    if (isRunning && motionControl == MotionControl::Automatic)
    {
        const float runFactor = runSpeedScale / walkSpeedScale;
        // A runner needs a wider threshold, and more so the more weakly it brakes. At three times
        // the walking speed the factor is 2.9 for a deceleration of 1, 2 for 10 and 1 for 20, so a
        // threshold of 0.1 becomes 0.2 in the middle case.
        threshold *= ((1 - runFactor) / 20) * Math::Clamp(GetDeceleration(), 1.0f, 20.0f) + runFactor;
    }
    // Retro movement lands on the node itself, so it can be held to a tight threshold.
    if (retroPathfinding)
        threshold = 0.01f;

    const float planar = Math::Magnitude(Vector2(direction.x, is2D ? direction.y : direction.z));
    // Without affectY a difference in height does not count, otherwise a node above or below the
    // ground could stay out of reach.
    float reached = affectY ? distance : planar;
    // 2D movement leaves depth as it is, so a node at another depth would never be reached by the full distance:
    // the planar distance decides once the depth gap alone reaches the threshold.
    if (affectY && is2D && std::abs(direction.z) >= threshold)
        reached = planar;
    if (reached >= threshold)
        return;

    // The event and the command can start another path or target, so both are remembered and
    // compared after each call. If they have changed, the rest of this step belongs to the old
    // path and is dropped.
    const Ref<Paths> path = activePath;
    const int reachedNode = targetNode;
    if (const Ref<EventManager> events = VaraZirizev::GetEventManager())
        events->Call_OnCharacterReachNode(Ref<Char>(this), path, reachedNode);
    if (activePath != path || targetNode != reachedNode)
        return;

    if (const NodeCommand* command = path->GetCommand(reachedNode))
    {
        command->SetParameter(path->commandSource, GetGameObject());
        if (activePath != path || targetNode != reachedNode)
            return;
        if (command->pausesCharacter && (command->cutscene || command->actionListAsset))
        {
            // The list is started by PausePath, after the node's pause if there is one.
            if (command->cutscene)
                PausePath(path->nodePause, command->cutscene);
            else
                PausePath(path->nodePause, command->actionListAsset);
            return;
        }
    }
    if (path->nodePause > 0)
        PausePath(path->nodePause);
    else
        SetNextNodes(false);
}

// Moves on to the following node and clears the pause. justResumedPath asks for a turn towards the
// path before walking on.
void Char::SetNextNodes(bool justResumedPath)
{
    // Teleporting to the start of a loop takes the next node again: bounded so that a path of one node cannot spin.
    for (int guard = 0; guard < 2 && activePath; ++guard)
    {
        // The distance to the former target means nothing for the next one and would look like an
        // overshoot in AccurateAcc.
        lastDist = Math::infinity;
        pausePath = false;
        nodeCutscene = {};
        nodeActionListAsset = {};
        const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler();
        const bool playerInGameplay = IsPlayer() && stateHandler && stateHandler->IsInGameplay();
        const int next = activePath->GetNextNode(targetNode, prevNode, playerInGameplay);
        // The old target has to be saved before it is replaced: GetNextNode is given both nodes
        // when it picks the next.
        prevNode = targetNode;
        targetNode = next;
        if (next == -1)
        {
            EndPath();
            return;
        }
        // A loop that teleports jumps to the path's origin instead of walking back. Node 0 is then
        // already reached, so the next pass picks the node after it, and as the facing has been
        // set, no turn before walking follows.
        if (next == 0 && activePath->pathType == Ovix_PathType::Loop && activePath->teleportToStart)
        {
            const Ref<Paths> path = activePath;
            Teleport(path->GetTransform()->Position());
            if (path->nodes.size() >= 2)
                SetLookDirection(path->nodes[1] - path->nodes[0], true);
            justResumedPath = false;
            continue;
        }
        break;
    }
    if (justResumedPath && activePath && activePath->nodes.size() > 1 && turnBeforeWalking)
        TurnBeforeWalking();
}

// Starts turning towards node 1 before the walk begins. While isTurningBeforeWalking is set,
// AccurateAcc does nothing. Retro characters are put in Idle first so that they stand while they
// turn.
void Char::TurnBeforeWalking()
{
    if (!activePath || activePath->nodes.size() < 2)
        return;
    const int node = std::min<int>(1, static_cast<int>(activePath->nodes.size()) - 1);
    const Vector3 direction = activePath->nodes[node] - GetTransform()->Position();
    if (retroPathfinding && (charState == CharState::Move || charState == CharState::Decelerate))
        charState = CharState::Idle;
    if (SceneSettings::IsEngine2D())
        SetLookDirection(Vector3(direction.x, 0, direction.y), false);
    else
        SetLookDirection(direction, false);
    isTurningBeforeWalking = true;
    Turn(false);
}

// Picks the starting node by the kind of path: the last one for ReverseOnly, node 1 on the
// character's own path, otherwise node 0.
void Char::SetPath(Ref<Paths> path)
{
    if (!path)
        return;
    int start = 0;
    if (path->pathType == Ovix_PathType::ReverseOnly)
        start = static_cast<int>(path->nodes.size()) - 1;
    else if (path == ownPath)
        start = 1;
    // An empty ReverseOnly path would otherwise give -1.
    if (path->nodes.empty())
        start = 0;
    SetPath(path, path->pathSpeed, start, 0);
}

void Char::SetPath(Ref<Paths> path, PathSpeed speed)
{
    if (!path)
        return;
    // For example, a refresh made just as the character arrives may leave one node at its feet. If
    // the path is another than the active one, the call has no effect.
    if (path->nodes.size() == 1 && Math::Approximately(path->nodes[0], GetTransform()->Position()))
    {
        // A route rebuilt to where the character stands: nothing to walk, so the walk in progress ends.
        if (path == activePath)
            EndPath();
        return;
    }
    SetPath(path, speed, path == ownPath ? 1 : 0, 0);
}

void Char::SetPath(Ref<Paths> path, int newTargetNode, int newPrevNode)
{
    if (path)
        SetPath(path, path->pathSpeed, newTargetNode, newPrevNode);
}

void Char::SetPath(Ref<Paths> path, int newTargetNode, int newPrevNode, bool affectY)
{
    if (!path)
        return;
    // The flag is written to the path itself, so it outlasts this walk and applies to others who
    // use the same path.
    path->affectY = affectY;
    SetPath(path, path->pathSpeed, newTargetNode, newPrevNode);
}

// The other SetPath forms end up here.
void Char::SetPath(Ref<Paths> path, PathSpeed speed, int newTargetNode, int newPrevNode)
{
    if (!path)
        return;
    // The same path set again, as after a route refresh, keeps its pause. After EndPath or Halt
    // there is no active path, so a new walk starts without one.
    if (path != activePath)
    {
        pausePath = false;
        nodeCutscene = {};
        nodeActionListAsset = {};
    }
    activePath = path;
    targetNode = newTargetNode;
    prevNode = newPrevNode;
    // A path walked in reverse ends at its own origin. AccurateAcc homes in on this point at the
    // end.
    exactDestination =
        path->pathType == Ovix_PathType::ReverseOnly ? path->GetTransform()->Position() : path->Destination();
    // A target below 2 means the start of a route; later nodes are taken without stopping to turn.
    if (turnBeforeWalking && path == ownPath && targetNode < 2 && path->nodes.size() >= 2)
        TurnBeforeWalking();
    isRunning = speed == PathSpeed::Run;
    if (charState == CharState::Custom)
        charState = CharState::Idle;
    // UsePoints sets its own countdown after this call, as it would be lost here. The event comes
    // last, so listeners see the new path fully set.
    pathfindUpdateTime = 0;
    if (const Ref<EventManager> events = VaraZirizev::GetEventManager())
        events->Call_OnCharacterSetPath(Ref<Char>(this), path);
}

// Rebuilds the character's own path from the points and walks it. No points means no change: a
// walk in progress carries on.
void Char::UsePoints(std::vector<Vector3> points, bool run, bool usedNavigation, bool allowUpdating)
{
    if (points.empty())
        return;
    if (!ownPath)
    {
        OvixDebug::LogWarning(GetGameObject()->Name() + " cannot pathfind without a Paths component",
                              Ref<Object>(this));
        return;
    }
    ownPath->BuildNavPath(points);
    SetPath(ownPath, run ? PathSpeed::Run : PathSpeed::Walk);
    // SetPath may have ended the walk, or a listener may have chosen another path, and then the
    // countdown must not be touched.
    if (activePath != ownPath)
        return;
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    const float frequency = settings ? std::max(0.0f, settings->pathfindUpdateFrequency) : 0;
    // A frequency of 0 still permits a refresh on request, such as from Teleport; -1 forbids that
    // as well.
    pathfindUpdateTime = usedNavigation && allowUpdating ? frequency : -1;
}

// Goes by the navigation engine if wanted and present, otherwise in a straight line that is not
// refreshed later.
void Char::MoveToPoint(Vector3 point, bool run, bool usePathfinding)
{
    const Ref<NavigationManager> navigation = VaraZirizev::GetNavigationManager();
    if (usePathfinding && navigation && navigation->navigationEngine)
    {
        UsePoints(navigation->navigationEngine->GetPointsArray(GetTransform()->Position(), point, Ref<Char>(this)), run,
                  true, true);
        return;
    }
    UsePoints({point}, run, false, false);
}

void Char::MoveAlongPoints(std::span<const Vector3> points, bool run, bool allowUpdating)
{
    UsePoints(std::vector<Vector3>(points.begin(), points.end()), run, true, allowUpdating);
}

// Finds a new way from the present position to the same destination. It leaves paths other than
// the own one, paused walks and routes that forbid updating alone.
void Char::RecalculateActivePathfind()
{
    if (!activePath || activePath != ownPath || pausePath || pathfindUpdateTime < 0 || activePath->nodes.empty())
        return;
    // Copied before UsePoints rebuilds the very node list it comes from.
    const Vector3 destination = activePath->nodes.back();
    const Ref<NavigationManager> navigation = VaraZirizev::GetNavigationManager();
    std::vector<Vector3> points;
    if (navigation && navigation->navigationEngine)
        points = navigation->navigationEngine->GetPointsArray(GetTransform()->Position(), destination, Ref<Char>(this));
    else
        points = {destination};
    UsePoints(std::move(points), isRunning, true, true);
}

void Char::EndPath()
{
    EndPath({}, true);
}

// Ends the walk with a slow-down. If a path is given, it ends that one alone and does nothing when
// another is active.
void Char::EndPath(Ref<Paths> optionalPath, bool stopTurningToo)
{
    if (optionalPath && optionalPath != activePath)
        return;
    if (stopTurningToo)
        StopTurning();
    if (activePath)
        if (const Ref<EventManager> events = VaraZirizev::GetEventManager())
            events->Call_OnCharacterEndPath(Ref<Char>(this), activePath);
    // A route on the own path is thrown away, while a laid-out path is remembered with its nodes
    // for ResumeLastPath. This has to happen before the fields below are cleared.
    if (IsPathfinding())
        ownPath->nodes.clear();
    else if (activePath)
        SetLastPath(activePath, targetNode, prevNode);
    activePath = {};
    targetNode = 0;
    pathfindUpdateTime = 0;
    if (charState == CharState::Move)
    {
        // Retro characters stop on the spot. The others keep exactDestination, so that Decelerate
        // can bring them precisely to it.
        if (retroPathfinding)
        {
            moveSpeed = 0;
            StopTurning();
            ResetExactDestination();
            charState = CharState::Idle;
        }
        else
            StartDecelerating();
    }
}

// Stops at once, without slowing down and without the end-of-path event. A laid-out path can still
// be taken up again with ResumeLastPath.
void Char::Halt(bool haltTurning)
{
    if (!IsPathfinding() && activePath)
        SetLastPath(activePath, targetNode, prevNode);
    activePath = {};
    targetNode = 0;
    moveSpeed = 0;
    if (haltTurning)
        StopTurning();
    ResetExactDestination();
    if (charState == CharState::Move || charState == CharState::Decelerate)
        charState = CharState::Idle;
}

void Char::StartDecelerating()
{
    if (!retroPathfinding)
    {
        charState = CharState::Decelerate;
        return;
    }
    moveSpeed = 0;
    ResetExactDestination();
    if (charState == CharState::Move || charState == CharState::Decelerate)
        charState = CharState::Idle;
}

// The speed is not touched here; SpeedUpdate sets it to 0 when it next finds the Idle state.
void Char::ForceIdle()
{
    charState = CharState::Idle;
}

// Takes up the remembered path at the same node, at the path's own speed, whether or not the
// character was running before.
void Char::ResumeLastPath()
{
    if (lastPathActivePath)
        SetPath(lastPathActivePath, lastPathActivePath->pathSpeed, lastPathTargetNode, lastPathPrevNode);
}

void Char::SetLastPath(Ref<Paths> path, int newTargetNode, int newPrevNode)
{
    lastPathActivePath = path;
    lastPathTargetNode = newTargetNode;
    lastPathPrevNode = newPrevNode;
}

// The character now heads back to the node it came from, and SetNextNodes goes on from the swapped
// pair.
void Char::ReverseDirection()
{
    std::swap(targetNode, prevNode);
}

void Char::PausePath(float pauseTime)
{
    PausePath(pauseTime, Ref<Cutscene>{});
}

// Holds the walk without dropping the path: pausePath makes PathUpdate wait. Without a cutscene
// the pause is just the time given.
void Char::PausePath(float pauseTime, Ref<Cutscene> cutscene)
{
    if (retroPathfinding)
    {
        moveSpeed = 0;
        ResetExactDestination();
        if (charState == CharState::Move || charState == CharState::Decelerate)
            charState = CharState::Idle;
    }
    else
        charState = CharState::Decelerate;
    pausePath = true;
    nodeActionListAsset = {};
    nodeCutscene = {};
    if (!cutscene)
    {
        pausePathTime = Time::Elapsed() + pauseTime;
        return;
    }
    nodeCutscene = cutscene;
    if (pauseTime > 0)
    {
        // The list starts only after the pause, so until then it is not running and PathUpdate
        // must not take it for finished. A pause of 2 begun at time 10 starts the cutscene at 12,
        // and the extra second keeps the path waiting until at least 13.
        pausePathTime = Time::Elapsed() + pauseTime + 1;
        RestartTask(nodeListTask, RunListAfter(pauseTime, cutscene, {}));
    }
    else
    {
        // With no delay the running cutscene alone decides how long the pause lasts.
        pausePathTime = Time::Elapsed();
        cutscene->Interact();
    }
}

void Char::PausePath(float pauseTime, Ref<ActionListAsset> actionListAsset)
{
    // The timed pause sets state and time first. It also clears nodeActionListAsset, so the asset
    // has to be stored after it.
    PausePath(pauseTime);
    if (!actionListAsset)
        return;
    nodeActionListAsset = actionListAsset;
    if (pauseTime > 0)
    {
        // The extra second bridges the start of the list, as in the cutscene form.
        pausePathTime = Time::Elapsed() + pauseTime + 1;
        RestartTask(nodeListTask, RunListAfter(pauseTime, {}, actionListAsset));
    }
    else
        actionListAsset->Interact();
}

// The parameters are taken by value, so the coroutine still has its own copies after the wait,
// when the caller has long returned.
Engine::Task Char::RunListAfter(float delay, Ref<Cutscene> cutscene, Ref<ActionListAsset> asset)
{
    co_await Engine::Seconds(delay);
    if (cutscene)
        cutscene->Interact();
    else if (asset)
        asset->Interact();
}

// True on the character's own path, which UsePoints builds, and false on a laid-out one.
bool Char::IsPathfinding() const
{
    return activePath && activePath == ownPath;
}

// A paused path stays active but does not count as moving, so rigidbody movement is not held back
// for retro characters during a pause.
bool Char::IsMovingAlongPath() const
{
    return activePath && !pausePath;
}

bool Char::WillStopAtNextNode() const
{
    return activePath && activePath->WillStopAtNextNode(targetNode);
}

// Without a path the answer is the character's own position, which makes GetTargetDistance 0. The
// node index is clamped, so an invalid target gives the nearest end of the path.
Vector3 Char::GetTargetPosition(bool wantFinalDestination) const
{
    if (!activePath || activePath->nodes.empty())
        return GetTransform()->Position();
    if (wantFinalDestination)
        return activePath->Destination();
    const int node = Math::Clamp(targetNode, 0, static_cast<int>(activePath->nodes.size()) - 1);
    return activePath->nodes[node];
}

// The full distance, height and depth included, unlike the planar test in PathUpdate.
float Char::GetTargetDistance() const
{
    return Math::Distance(GetTransform()->Position(), GetTargetPosition());
}

} // namespace Ovix
