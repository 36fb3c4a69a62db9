/*
 * Starts, stops or resumes a character's walk along a node path. AssignValues resolves the
 * character and the path into the runtime fields, which Run and Skip then work on, so it has to
 * come first. Run is called again for as long as it returns a pause time, with isRunning telling
 * the first call from the later polls. Skip puts the character where a finished walk would have
 * left it, or sets an endless path going. Both share the helpers that choose a start node, place
 * the character on it and stop it.
 */
#include "framework/actions/character/ActionCharMove.h"

#include "engine/core/Random.h"
#include "framework/characters/Char.h"
#include "framework/characters/NPC.h"
#include "framework/characters/Paths.h"
#include "framework/core/AdvGame.h"
#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/PlayerInteraction.h"

namespace Ovix
{

namespace
{

// An index past the last node gives the position of the path's own object, so callers need no
// check for an empty path. With no nodes, count - 1 wraps to the largest size_t, which also lands
// on this fallback.
Vector3 NodePosition(const Paths& path, std::size_t index)
{
    if (index < path.nodes.size())
        return path.nodes[index];
    return path.GetTransform()->Position();
}

// Tells the path types that come to an end from those that keep a character moving; only the
// former can be waited for.
bool IsLinear(Ovix_PathType type)
{
    return type == Ovix_PathType::ForwardOnly || type == Ovix_PathType::ReverseOnly;
}

} // namespace

ActionCharMove::ActionCharMove()
    : Action(ActionCategory::Character, "Move along path", "Moves a character along a path of nodes, or stops it.")
{}

void ActionCharMove::AssignValues(const ParameterList* parameters)
{
    runtimeMovePath = AssignFile<Paths>(parameters, movePathParameterID, movePathID, movePath);
    runtimeChar = AssignCharacter(parameters, isPlayer, playerID, playerParameterID, charToMoveParameterID,
                                  charToMoveID, charToMove);
}

// False when no path is assigned, so stopping or resuming without a path gets through this test.
bool ActionCharMove::PathOnCharacter() const
{
    return runtimeMovePath && runtimeMovePath->GetGameObject()->GetComponent<Char>();
}

// The first call starts the movement and the later ones poll it. A result of 0 means finished, and
// isRunning is cleared before each such return so that the next run starts afresh.
float ActionCharMove::Run()
{
    if (PathOnCharacter())
    {
        LogWarning("Can't follow a Path attached to a Character!");
        isRunning = false;
        return 0;
    }
    if (isRunning)
    {
        // The wait lasts while the character is still on this very path. If its path ends, or
        // something else gives it another one, the comparison fails and the action finishes.
        if (runtimeChar && runtimeMovePath && runtimeChar->GetPath() == runtimeMovePath)
            return defaultPauseTime;
        isRunning = false;
        return 0;
    }

    isRunning = true;
    if (!runtimeChar)
    {
        isRunning = false;
        return 0;
    }
    // Done for all three methods, so that following someone doesn't compete with the path order
    // given below.
    if (const Ref<NPC> npc = runtimeChar.As<NPC>())
        npc->StopFollowing();

    switch (movePathMethod)
    {
    case MovePathMethod::MoveOnNewPath:
    {
        if (!runtimeMovePath)
            break;
        // Chosen once and handed to both the teleport and SetPath; a second random draw could put
        // the character on one node and start its walk from another.
        const int startNode = ChooseStartNode();
        PrepareCharacter(startNode);
        // A looping, ping-pong or random path would keep the poll above waiting forever, so the
        // wait is dropped. This changes willWait on the action itself, so later runs don't wait
        // either.
        if (willWait && !IsLinear(runtimeMovePath->pathType))
        {
            willWait = false;
            LogWarning("Cannot pause while character moves along a linear path, as this will create an indefinite "
                       "cutscene.");
        }
        if (startNode >= 0)
            runtimeChar->SetPath(runtimeMovePath, startNode, 0);
        else
            runtimeChar->SetPath(runtimeMovePath);
        if (willWait)
            return defaultPauseTime;
        break;
    }
    case MovePathMethod::StopMoving: StopMoving(); break;
    case MovePathMethod::ResumeLastSetPath: runtimeChar->ResumeLastPath(); break;
    }
    isRunning = false;
    return 0;
}

// Needs a path, which both callers make sure of. A node is drawn on a random path with startRandom
// set and at least two nodes; with none or one there is nothing to choose, and -1 leaves the start
// to SetPath.
int ActionCharMove::ChooseStartNode() const
{
    const int count = static_cast<int>(runtimeMovePath->nodes.size());
    if (runtimeMovePath->pathType != Ovix_PathType::IsRandom || !startRandom || count < 2)
        return -1;
    return Engine::Random::Range(0, count);
}

// Places the character at the start of the path and turns it along the first stretch; without
// doTeleport it does nothing.
void ActionCharMove::PrepareCharacter(int startNode) const
{
    if (!doTeleport)
        return;
    const Paths& path = *runtimeMovePath;
    const std::size_t count = path.nodes.size();
    if (startNode >= 0)
    {
        runtimeChar->Teleport(NodePosition(path, static_cast<std::size_t>(startNode)));
        return;
    }
    // A reversed walk starts at the last node and heads down the list. With 3 nodes the character
    // is put on node 2 and faces along node 1 minus node 2.
    if (path.pathType == Ovix_PathType::ReverseOnly)
    {
        runtimeChar->Teleport(NodePosition(path, count - 1));
        if (count >= 3)
            runtimeChar->SetLookDirection(
                AdvGame::GetLookVector(NodePosition(path, count - 2) - NodePosition(path, count - 1)), true);
        return;
    }
    runtimeChar->Teleport(path.GetTransform()->Position());
    // The facing runs from the path object's position towards node 1, so a path with fewer than
    // two nodes leaves the character's facing as it was.
    if (count >= 2)
        runtimeChar->SetLookDirection(AdvGame::GetLookVector(NodePosition(path, 1) - path.GetTransform()->Position()),
                                      true);
}

void ActionCharMove::StopMoving() const
{
    runtimeChar->EndPath();
    // For a player, a walk towards a hotspot is called off as well, since ending the path alone
    // would not tell the interaction code.
    if (runtimeChar->IsPlayer())
        if (const Ref<PlayerInteraction> interaction = VaraZirizev::GetPlayerInteraction())
            interaction->StopMovingToHotspot();
    if (stopInstantly)
        runtimeChar->Halt();
}

// Clears the current path first, then produces the end state at once. Facings are set with true as
// the second argument, since no later call will wait for a turn.
void ActionCharMove::Skip()
{
    if (!runtimeChar || PathOnCharacter())
        return;
    runtimeChar->EndPath(runtimeChar->GetPath(), false);
    if (const Ref<NPC> npc = runtimeChar.As<NPC>())
        npc->StopFollowing();

    Ref<Paths> path = runtimeMovePath;
    switch (movePathMethod)
    {
    case MovePathMethod::StopMoving: StopMoving(); return;
    case MovePathMethod::ResumeLastSetPath:
        runtimeChar->ResumeLastPath();
        // The resumed path is read back from the character, as it need not be the one assigned to
        // this action. It can be null, in which case there is nowhere to put the character.
        path = runtimeChar->GetPath();
        break;
    case MovePathMethod::MoveOnNewPath: break;
    }
    if (!path)
        return;

    const std::size_t count = path->nodes.size();
    // A reversed path ends on node 0, facing the way the last stretch was walked: node 0 minus
    // node 1.
    if (path->pathType == Ovix_PathType::ReverseOnly)
    {
        runtimeChar->Halt();
        runtimeChar->Teleport(NodePosition(*path, 0));
        if (count >= 2)
            runtimeChar->SetLookDirection(AdvGame::GetLookVector(NodePosition(*path, 0) - NodePosition(*path, 1)),
                                          true);
        return;
    }
    if (path->pathType == Ovix_PathType::ForwardOnly)
    {
        runtimeChar->Halt();
        // With 4 nodes this is node 3. With none, index 0 is already out of range and gives the
        // path object's position.
        runtimeChar->Teleport(NodePosition(*path, count == 0 ? 0 : count - 1));
        if (count >= 2)
            runtimeChar->SetLookDirection(
                AdvGame::GetLookVector(NodePosition(*path, count - 1) - NodePosition(*path, count - 2)), true);
        return;
    }
    // A looping, ping-pong or random path never ends: it is set going as a run would.
    const int startNode = path == runtimeMovePath ? ChooseStartNode() : -1;
    // The start helpers read runtimeMovePath, so they are used only when it is the path in hand;
    // for another, resumed path it may be null or have different nodes.
    if (path == runtimeMovePath)
        PrepareCharacter(startNode);
    if (startNode >= 0)
        runtimeChar->SetPath(path, startNode, 0);
    else
        runtimeChar->SetPath(path);
}

// Fills the authored fields only. Run and Skip read the runtime ones, so AssignValues must still
// be called before the action can move anybody.
std::shared_ptr<ActionCharMove> ActionCharMove::CreateNew_NewPath(Ref<Char> characterToMove, Ref<Paths> pathToFollow,
                                                                  bool teleportToStart)
{
    auto action = std::make_shared<ActionCharMove>();
    action->movePathMethod = MovePathMethod::MoveOnNewPath;
    action->charToMove = characterToMove;
    action->movePath = pathToFollow;
    action->doTeleport = teleportToStart;
    return action;
}

std::shared_ptr<ActionCharMove> ActionCharMove::CreateNew_ResumeLastPath(Ref<Char> characterToMove)
{
    auto action = std::make_shared<ActionCharMove>();
    action->movePathMethod = MovePathMethod::ResumeLastSetPath;
    action->charToMove = characterToMove;
    return action;
}

std::shared_ptr<ActionCharMove> ActionCharMove::CreateNew_StopMoving(Ref<Char> characterToStop, bool stopInstantly)
{
    auto action = std::make_shared<ActionCharMove>();
    action->movePathMethod = MovePathMethod::StopMoving;
    action->charToMove = characterToStop;
    action->stopInstantly = stopInstantly;
    return action;
}

void ActionCharMove::Describe(TypeBuilder<ActionCharMove>& type)
{
    type.Base<Action>()
        .Field("movePathMethod", &ActionCharMove::movePathMethod)
        .Field("charToMoveParameterID", &ActionCharMove::charToMoveParameterID)
        .Field("movePathParameterID", &ActionCharMove::movePathParameterID)
        .Field("charToMoveID", &ActionCharMove::charToMoveID)
        .Field("movePathID", &ActionCharMove::movePathID)
        .Field("stopInstantly", &ActionCharMove::stopInstantly)
        .Field("movePath", &ActionCharMove::movePath)
        .Field("runtimeMovePath", &ActionCharMove::runtimeMovePath)
        .Field("isPlayer", &ActionCharMove::isPlayer)
        .Field("playerID", &ActionCharMove::playerID)
        .Field("playerParameterID", &ActionCharMove::playerParameterID)
        .Field("charToMove", &ActionCharMove::charToMove)
        .Field("doTeleport", &ActionCharMove::doTeleport)
        .Field("startRandom", &ActionCharMove::startRandom)
        .Field("runtimeChar", &ActionCharMove::runtimeChar);
}
ENGINE_REGISTER(ActionCharMove);

} // namespace Ovix
