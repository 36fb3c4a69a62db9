/*
 * Declares an action whose settings are eleven independent three-way switches and an optional new
 * movement method. Every switch starts at NoChange and the movement change starts off, so a newly
 * built action asks for nothing until a field is set.
 */
#pragma once

#include "framework/actionlists/Action.h"

namespace Ovix
{

// A scoped enum declared without a type has int beneath it, so the field below can be held by
// value before the enumerators are known.
enum class MovementMethod;

/// "Manage systems": switches the parts of the game's running (cursor, input, interaction, menus, movement and
/// more) on or off, and may change how the player moves.
class ActionSystemLock : public Action
{
public:
    // Enabled is 0, so a zeroed LockType means Enabled and not "leave alone". This is why each
    // field below names NoChange as its default.
    enum class LockType
    {
        Enabled = 0,
        Disabled = 1,
        NoChange = 2,
    };

    bool changeMovementMethod = false;
    MovementMethod newMovementMethod{};
    LockType cursorLock = LockType::NoChange;
    LockType inputLock = LockType::NoChange;
    LockType interactionLock = LockType::NoChange;
    LockType draggableLock = LockType::NoChange;
    LockType menuLock = LockType::NoChange;
    LockType movementLock = LockType::NoChange;
    LockType cameraLock = LockType::NoChange;
    LockType triggerLock = LockType::NoChange;
    LockType playerLock = LockType::NoChange;
    LockType saveLock = LockType::NoChange;
    LockType keyboardGameplayMenusLock = LockType::NoChange;

    ActionSystemLock();

    float Run() override;

    // The parameters share one type, so two swapped arguments still compile. Their order is not
    // that of the fields: draggableLock comes last here but fourth there.
    static std::shared_ptr<ActionSystemLock> CreateNew(LockType cursorLock, LockType inputLock,
                                                       LockType interactionLock, LockType menuLock,
                                                       LockType movementLock, LockType cameraLock, LockType triggerLock,
                                                       LockType playerLock, LockType saveLock,
                                                       LockType directControlInGameMenusLock, LockType draggableLock);
    // Scoped enums do not convert to one another, so the leading MovementMethod keeps the two
    // overloads apart.
    static std::shared_ptr<ActionSystemLock> CreateNew(MovementMethod newMovementMethod, LockType cursorLock,
                                                       LockType inputLock, LockType interactionLock, LockType menuLock,
                                                       LockType movementLock, LockType cameraLock, LockType triggerLock,
                                                       LockType playerLock, LockType saveLock,
                                                       LockType directControlInGameMenusLock, LockType draggableLock);

    static void Describe(TypeBuilder<ActionSystemLock>& type);
};

} // namespace Ovix
