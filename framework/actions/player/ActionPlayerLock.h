#pragma once

#include "framework/actionlists/Action.h"

namespace Ovix
{

class Paths;
enum class PlayerMoveLock;

/// Whether an action frees a part of the player's control, locks it, or leaves it.
enum class LockType
{
    Enabled = 0,
    Disabled = 1,
    NoChange = 2,
};

/// "Constrain": locks and frees the directions, running, jumping, free aim, cursor, gravity and hotspot head turning
/// of the active player, and can hold its movement to a path.
class ActionPlayerLock : public Action
{
public:
    LockType doUpLock = LockType::NoChange;
    LockType doDownLock = LockType::NoChange;
    LockType doLeftLock = LockType::NoChange;
    LockType doRightLock = LockType::NoChange;
    /// NoChange (3) by default.
    PlayerMoveLock doRunLock = static_cast<PlayerMoveLock>(3);
    LockType doJumpLock = LockType::NoChange;
    LockType freeAimLock = LockType::NoChange;
    LockType cursorState = LockType::NoChange;
    LockType doGravityLock = LockType::NoChange;
    LockType doHotspotHeadTurnLock = LockType::NoChange;
    Ref<Paths> movePath;

    ActionPlayerLock();

    float Run() override;

    static std::shared_ptr<ActionPlayerLock> CreateNew(LockType movementLock, LockType jumpLock, LockType freeAimLock,
                                                       LockType cursorLock, PlayerMoveLock movementSpeedLock,
                                                       LockType gravityLock, LockType hotspotHeadTurnLock,
                                                       Ref<Paths> limitToPath = {});
    static std::shared_ptr<ActionPlayerLock> CreateNew(LockType upMovementLock, LockType downMovementLock,
                                                       LockType leftMovementLock, LockType rightMovementLock,
                                                       LockType jumpLock, LockType freeAimLock, LockType cursorLock,
                                                       PlayerMoveLock movementSpeedLock, LockType gravityLock,
                                                       LockType hotspotHeadTurnLock, Ref<Paths> limitToPath = {});

    static void Describe(TypeBuilder<ActionPlayerLock>& type);
};

} // namespace Ovix
