/*
 * Switches several of the game's systems on or off in one call to Run, and can change the movement
 * method as well. Each lock has three outcomes: leave the system alone, enable it or disable it.
 * Most go through Apply to a setter of the state handler, while saving goes to the player menus
 * and keyboard control of menus to the player input. A manager that is absent only causes its own
 * part to be passed over.
 */
#include "framework/actions/object/ActionSystemLock.h"

#include "framework/core/SettingsManager.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/PlayerInput.h"
#include "framework/interface/PlayerMenus.h"

namespace Ovix
{

namespace
{

using LockType = ActionSystemLock::LockType;

// Takes the setter as a member pointer, so that one rule serves all the state handler's systems:
// NoChange makes no call, Enabled passes true and Disabled passes false. The caller must already
// have checked that stateHandler isn't null.
void Apply(LockType lock, Ref<StateHandler> stateHandler, void (StateHandler::*set)(bool))
{
    if (lock != LockType::NoChange)
        (stateHandler.Get()->*set)(lock == LockType::Enabled);
}

} // namespace

ActionSystemLock::ActionSystemLock()
    : Action(ActionCategory::Engine, "Manage systems", "Switches parts of the game's running on or off.")
{}

float ActionSystemLock::Run()
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    const Ref<PlayerInput> playerInput = VaraZirizev::GetPlayerInput();
    // Needs the settings but not the player input: without the input the new method is still
    // stored.
    if (changeMovementMethod && settings)
    {
        // Called while the settings still hold the old method, so the new one is passed in
        // directly.
        if (playerInput)
            playerInput->InitialiseCursorLock(newMovementMethod);
        settings->movementMethod = newMovementMethod;
    }

    if (const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler())
    {
        Apply(cursorLock, stateHandler, &StateHandler::SetCursorSystem);
        Apply(inputLock, stateHandler, &StateHandler::SetInputSystem);
        Apply(interactionLock, stateHandler, &StateHandler::SetInteractionSystem);
        Apply(draggableLock, stateHandler, &StateHandler::SetDraggableSystem);
        Apply(menuLock, stateHandler, &StateHandler::SetMenuSystem);
        Apply(movementLock, stateHandler, &StateHandler::SetMovementSystem);
        Apply(cameraLock, stateHandler, &StateHandler::SetCameraSystem);
        Apply(triggerLock, stateHandler, &StateHandler::SetTriggerSystem);
        Apply(playerLock, stateHandler, &StateHandler::SetPlayerSystem);
    }

    // The sense is reversed here, because the setter takes a lock and not a permission: Enabled
    // passes false, which lifts the lock on manual saving, and Disabled passes true.
    if (saveLock != LockType::NoChange)
        if (const Ref<PlayerMenus> playerMenus = VaraZirizev::GetPlayerMenus())
            playerMenus->SetManualSaveLock(saveLock == LockType::Disabled);

    // Applies only while the input method is KeyboardOrController; under any other, the choice is
    // dropped and not kept for later.
    if (keyboardGameplayMenusLock != LockType::NoChange && playerInput && settings &&
        settings->inputMethod == InputMethod::KeyboardOrController)
        playerInput->SetCanKeyboardControlMenusDuringGameplay(keyboardGameplayMenusLock == LockType::Enabled);
    return 0;
}

// The parameters share one type, so two swapped arguments still compile. Note that draggableLock
// comes last here, though Run applies it right after the interaction lock.
std::shared_ptr<ActionSystemLock> ActionSystemLock::CreateNew(LockType cursorLock, LockType inputLock,
                                                              LockType interactionLock, LockType menuLock,
                                                              LockType movementLock, LockType cameraLock,
                                                              LockType triggerLock, LockType playerLock,
                                                              LockType saveLock, LockType directControlInGameMenusLock,
                                                              LockType draggableLock)
{
    auto action = std::make_shared<ActionSystemLock>();
    action->cursorLock = cursorLock;
    action->inputLock = inputLock;
    action->interactionLock = interactionLock;
    action->menuLock = menuLock;
    action->movementLock = movementLock;
    action->cameraLock = cameraLock;
    action->triggerLock = triggerLock;
    action->playerLock = playerLock;
    action->saveLock = saveLock;
    // The parameter and the field have different names for the same setting.
    action->keyboardGameplayMenusLock = directControlInGameMenusLock;
    action->draggableLock = draggableLock;
    return action;
}

// Hands the locks to the other overload in that overload's order, then adds the movement method.
std::shared_ptr<ActionSystemLock> ActionSystemLock::CreateNew(
    MovementMethod newMovementMethod, LockType cursorLock, LockType inputLock, LockType interactionLock,
    LockType menuLock, LockType movementLock, LockType cameraLock, LockType triggerLock, LockType playerLock,
    LockType saveLock, LockType directControlInGameMenusLock, LockType draggableLock)
{
    auto action = CreateNew(cursorLock, inputLock, interactionLock, menuLock, movementLock, cameraLock, triggerLock,
                            playerLock, saveLock, directControlInGameMenusLock, draggableLock);
    // Without this flag Run would ignore newMovementMethod.
    action->changeMovementMethod = true;
    action->newMovementMethod = newMovementMethod;
    return action;
}

void ActionSystemLock::Describe(TypeBuilder<ActionSystemLock>& type)
{
    type.Base<Action>()
        .Field("changeMovementMethod", &ActionSystemLock::changeMovementMethod)
        .Field("newMovementMethod", &ActionSystemLock::newMovementMethod)
        .Field("cursorLock", &ActionSystemLock::cursorLock)
        .Field("inputLock", &ActionSystemLock::inputLock)
        .Field("interactionLock", &ActionSystemLock::interactionLock)
        .Field("draggableLock", &ActionSystemLock::draggableLock)
        .Field("menuLock", &ActionSystemLock::menuLock)
        .Field("movementLock", &ActionSystemLock::movementLock)
        .Field("cameraLock", &ActionSystemLock::cameraLock)
        .Field("triggerLock", &ActionSystemLock::triggerLock)
        .Field("playerLock", &ActionSystemLock::playerLock)
        .Field("saveLock", &ActionSystemLock::saveLock)
        .Field("keyboardGameplayMenusLock", &ActionSystemLock::keyboardGameplayMenusLock);
}
ENGINE_REGISTER(ActionSystemLock);

} // namespace Ovix
