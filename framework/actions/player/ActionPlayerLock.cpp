/*
 * Applies a set of locks to the current player, where NoChange leaves the matching part of control
 * as it was. Run first works out which direction settings count for the movement method, then
 * writes the flags on the player, and finally handles the cursor, running, paths, gravity and head
 * turning. Several settings take effect only under certain game settings and are otherwise passed
 * over silently.
 */
#include "framework/actions/player/ActionPlayerLock.h"

#include "framework/characters/Paths.h"
#include "framework/characters/Player.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/PlayerInput.h"

namespace Ovix
{

namespace
{

/// Sets `locked` unless the setting is NoChange.
void ApplyLock(LockType setting, bool& locked)
{
    // Disabled means locked, so it stores true, and any other value except NoChange stores false.
    if (setting != LockType::NoChange)
        locked = setting == LockType::Disabled;
}

/// The movement methods whose single movement lock is the up setting.
bool HasSingleMovementLock(MovementMethod method)
{
    // For these methods Run replaces the down, left and right settings with the up one.
    return method == MovementMethod::PointAndClick || method == MovementMethod::Drag ||
           method == MovementMethod::StraightToCursor;
}

} // namespace

ActionPlayerLock::ActionPlayerLock()
    : Action(ActionCategory::Player, "Constrain", "Locks or frees parts of the player's control.")
{}

float ActionPlayerLock::Run()
{
    const Ref<Player> player = VaraZirizev::GetPlayer();
    // The settings below are all applied through or alongside the player, so without one nothing
    // is changed, not even the cursor.
    if (!player)
    {
        LogWarning("No Player found!");
        return 0;
    }
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    // Without a settings manager the method falls back to PointAndClick, so the up setting then
    // governs all four directions.
    const MovementMethod method = settings ? settings->movementMethod : MovementMethod::PointAndClick;

    // Local copies are used so that the replacement below does not overwrite the authored
    // settings.
    LockType down = doDownLock;
    LockType left = doLeftLock;
    LockType right = doRightLock;
    if (HasSingleMovementLock(method))
        down = left = right = doUpLock;
    // Worked out after the replacement, so ignored settings do not count. Under PointAndClick,
    // with up at NoChange and down at Disabled, down has become NoChange and this is false.
    const bool changesDirections = doUpLock != LockType::NoChange || down != LockType::NoChange ||
                                   left != LockType::NoChange || right != LockType::NoChange;

    ApplyLock(doUpLock, player->upMovementLocked);
    ApplyLock(down, player->downMovementLocked);
    ApplyLock(left, player->leftMovementLocked);
    ApplyLock(right, player->rightMovementLocked);
    ApplyLock(doJumpLock, player->jumpingLocked);
    // Outside first person, or without settings, the free-aim flag keeps its earlier value.
    if (settings && settings->IsInFirstPerson())
        ApplyLock(freeAimLock, player->freeAimLocked);

    if (cursorState != LockType::NoChange)
        if (const Ref<PlayerInput> input = VaraZirizev::GetPlayerInput())
            input->SetInGameCursorState(cursorState == LockType::Disabled);

    // The lock value itself is stored, not a bool, because it also tells walking from running.
    if (doRunLock != PlayerMoveLock::NoChange)
        player->runningLocked = doRunLock;

    // A path is applied only for these two methods. With any other method a given path is ignored,
    // and the branch below is skipped too because it requires that no path was given.
    if (movePath && (method == MovementMethod::Direct || method == MovementMethod::FirstPerson))
    {
        player->SetLockedPath(movePath);
        player->SetMoveDirectionAsForward();
    }
    else if (!movePath && player->IsPathfinding() && !changesDirections)
    {
        // The rest of the route is walked or run as the lock now says.
        if (const Ref<Paths> route = player->GetPath())
        {
            // Only the two forced speeds alter the current route. With any other setting it keeps
            // the speed it already had. This step is reached only if no direction setting was
            // changed.
            if (doRunLock == PlayerMoveLock::AlwaysWalk)
                route->pathSpeed = PathSpeed::Walk;
            else if (doRunLock == PlayerMoveLock::AlwaysRun)
                route->pathSpeed = PathSpeed::Run;
        }
    }

    // The flag's sense is reversed: disabling gravity sets ignoreGravity to true.
    if (doGravityLock != LockType::NoChange)
        player->ignoreGravity = doGravityLock == LockType::Disabled;

    // The head-turn lock is changed only in a 3D game whose player faces hotspots. The settings
    // pointer is tested before its members are read.
    if (doHotspotHeadTurnLock != LockType::NoChange && settings &&
        settings->cameraPerspective == CameraPerspective::ThreeD && settings->playerFacesHotspots)
        player->SetHotspotHeadTurnLock(doHotspotHeadTurnLock == LockType::Disabled);
    return 0;
}

std::shared_ptr<ActionPlayerLock> ActionPlayerLock::CreateNew(LockType movementLock, LockType jumpLock,
                                                              LockType freeAimLock, LockType cursorLock,
                                                              PlayerMoveLock movementSpeedLock, LockType gravityLock,
                                                              LockType hotspotHeadTurnLock, Ref<Paths> limitToPath)
{
    // The single movement lock fills all four directions, so the result behaves alike whether or
    // not the movement method uses only the up setting.
    return CreateNew(movementLock, movementLock, movementLock, movementLock, jumpLock, freeAimLock, cursorLock,
                     movementSpeedLock, gravityLock, hotspotHeadTurnLock, limitToPath);
}

// Most of these parameters share the type LockType, so the compiler will not notice two swapped
// arguments. Callers have to keep to this order.
std::shared_ptr<ActionPlayerLock> ActionPlayerLock::CreateNew(LockType upMovementLock, LockType downMovementLock,
                                                              LockType leftMovementLock, LockType rightMovementLock,
                                                              LockType jumpLock, LockType freeAimLock,
                                                              LockType cursorLock, PlayerMoveLock movementSpeedLock,
                                                              LockType gravityLock, LockType hotspotHeadTurnLock,
                                                              Ref<Paths> limitToPath)
{
    auto action = std::make_shared<ActionPlayerLock>();
    action->doUpLock = upMovementLock;
    action->doDownLock = downMovementLock;
    action->doLeftLock = leftMovementLock;
    action->doRightLock = rightMovementLock;
    action->doJumpLock = jumpLock;
    action->freeAimLock = freeAimLock;
    action->cursorState = cursorLock;
    action->doRunLock = movementSpeedLock;
    action->doGravityLock = gravityLock;
    action->doHotspotHeadTurnLock = hotspotHeadTurnLock;
    // An empty path is a valid choice: it lets Run adjust the speed of a route already being
    // followed.
    action->movePath = limitToPath;
    return action;
}

// These are the same fields that the longer CreateNew fills, so a new setting has to be added in
// both places.
void ActionPlayerLock::Describe(TypeBuilder<ActionPlayerLock>& type)
{
    type.Base<Action>()
        .Field("doUpLock", &ActionPlayerLock::doUpLock)
        .Field("doDownLock", &ActionPlayerLock::doDownLock)
        .Field("doLeftLock", &ActionPlayerLock::doLeftLock)
        .Field("doRightLock", &ActionPlayerLock::doRightLock)
        .Field("doRunLock", &ActionPlayerLock::doRunLock)
        .Field("doJumpLock", &ActionPlayerLock::doJumpLock)
        .Field("freeAimLock", &ActionPlayerLock::freeAimLock)
        .Field("cursorState", &ActionPlayerLock::cursorState)
        .Field("doGravityLock", &ActionPlayerLock::doGravityLock)
        .Field("doHotspotHeadTurnLock", &ActionPlayerLock::doHotspotHeadTurnLock)
        .Field("movePath", &ActionPlayerLock::movePath);
}
ENGINE_REGISTER(ActionPlayerLock);

} // namespace Ovix
