/*
 * Feeds the engine UI with events from keys and pad first, then from a pointer that follows the
 * framework's cursor unless the game is played by mouse and keyboard. UpdateModule decides whether
 * the pointer takes part, Process sends the update, move and submit events, and the mouse pass
 * then reads position and buttons through GetMousePointerEventData. `submitTookPress` links the
 * two halves, so the keyboard half has to run before the mouse half in the same pass.
 */
#include "framework/interface/OptionalMouseInputModule.h"

#include "engine/input/Input.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/MenuManager.h"
#include "framework/interface/PlayerInput.h"

namespace Ovix
{

using FramePressState = Engine::PointerEventData::FramePressState;

namespace
{

bool UsesOwnPointer(const SettingsManager* settings)
{
    return settings && settings->inputMethod != InputMethod::MouseAndKeyboard;
}

FramePressState FromTouchPhase(Engine::TouchPhase phase)
{
    switch (phase)
    {
    case Engine::TouchPhase::Began: return FramePressState::Pressed;
    case Engine::TouchPhase::Ended: return FramePressState::PressedAndReleased;
    case Engine::TouchPhase::Canceled: return FramePressState::Released;
    // Other phases leave the button as it was, so a finger that moves or rests goes on holding it.
    default: return FramePressState::NotChanged;
    }
}

} // namespace

void OptionalMouseInputModule::UpdateModule()
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    // The pointer rests while keys or pad steer the menus. A touch screen, or a game without
    // settings, keeps it on.
    allowMouseInput = settings && !settings->IsTouchScreen() ? !CanDirectlyControlMenus() : true;
    StandaloneInputModule::UpdateModule();
}

bool OptionalMouseInputModule::CanDirectlyControlMenus() const
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (settings && settings->IsTouchScreen())
        return false;
    const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler();
    if (!stateHandler)
        return false;
    // Without a menu manager, neither the paused state nor dialog options allow direct control;
    // the gameplay test at the end still applies.
    const Ref<MenuManager> menuManager = VaraZirizev::GetMenuManager();
    const GameState state = stateHandler->GetGameState();
    if (state == GameState::Paused && menuManager && menuManager->keyboardControlWhenPaused)
        return true;
    if (state == GameState::DialogOptions && menuManager && menuManager->keyboardControlWhenDialogOptions)
        return true;
    const Ref<PlayerInput> playerInput = VaraZirizev::GetPlayerInput();
    return stateHandler->IsInGameplay() && playerInput && playerInput->CanKeyboardControlMenusDuringGameplay();
}

void OptionalMouseInputModule::Process()
{
    const Ref<Engine::EventSystem> eventSystem = GetEventSystem();
    if (!eventSystem)
        return;
    const bool used = SendUpdateEventToSelectedObject();
    submitTookPress = false;
    // Move goes before submit, and a used update or move event keeps the submit from being sent in
    // the same pass.
    if (!used && eventSystem->sendNavigationEvents && !SendMoveEventToSelectedObject())
    {
        const Ref<GameObject> selected = eventSystem->CurrentSelectedGameObject();
        // Noted before the submit is sent, since its handler may change the selection. The press
        // counts only if the selected object can answer a submit.
        submitTookPress = selected && Input().GetButtonDown(submitButton) &&
                          Engine::ExecuteEvents::CanHandle<Engine::SubmitHandler>(*selected);
        SendSubmitEventToSelectedObject();
    }
    // Touches reach the UI through the pointer's records, which a touch screen builds from the framework's cursor.
    if (allowMouseInput)
        ProcessMouseEvent();
}

FramePressState OptionalMouseInputModule::ButtonState(const char* inputName)
{
    const Ref<PlayerInput> playerInput = VaraZirizev::GetPlayerInput();
    if (!playerInput)
        return FramePressState::NotChanged;
    // A press wins if the input went down and up within one frame.
    if (playerInput->InputGetButtonDown(inputName))
        return FramePressState::Pressed;
    if (playerInput->InputGetButtonUp(inputName))
        return FramePressState::Released;
    return FramePressState::NotChanged;
}

FramePressState OptionalMouseInputModule::LeftButtonState() const
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (!settings || !settings->IsTouchScreen())
    {
        // Return and a pad's south button are both the submit and "InteractionA". Pressed on a slot that is both
        // selected and under the cursor, as pad navigation leaves it, they would click it twice: an item picked up
        // by the submit would be put down again by the click.
        const FramePressState state = ButtonState("InteractionA");
        // Only the press is withheld; a release still goes through.
        return state == FramePressState::Pressed && submitTookPress ? FramePressState::NotChanged : state;
    }
    // A second finger leaves the button as it was for as long as both are down.
    if (Engine::Input::TouchCount() != 1)
        return FramePressState::NotChanged;
    return FromTouchPhase(Engine::Input::GetTouch(0).phase);
}

const Engine::PointerInputModule::MouseFrame& OptionalMouseInputModule::GetMousePointerEventData(std::int64_t pointerId)
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (!UsesOwnPointer(settings.Get()))
        return StandaloneInputModule::GetMousePointerEventData(pointerId);

    const Ref<PlayerInput> playerInput = VaraZirizev::GetPlayerInput();
    const Vector2 position = playerInput ? playerInput->GetMousePosition() : Input().MousePosition();
    bool created = false;
    Engine::PointerEventData& left = GetPointerData(Engine::PointerEventData::mouseLeftId, created);
    left.Reset();
    // A new record starts at the current position, so its first delta is zero instead of a jump
    // from the origin. The delta has to be taken before the position is overwritten: x going from
    // 300 to 310 gives 10.
    if (created)
        left.position = position;
    left.delta = position - left.position;
    left.position = position;
    left.scrollDelta = Input().MouseScrollDelta();
    left.button = Engine::PointerEventData::InputButton::Left;
    RaycastPointer(left);

    const Ref<GameObject> hit = left.pointerCurrentRaycast.gameObject;
    const Ref<MenuManager> menuManager = VaraZirizev::GetMenuManager();
    // Selecting under the pointer is skipped while keys or pad steer the menus, as the two would
    // fight over the selection.
    if (hit && menuManager && menuManager->autoSelectValidRaycasts && !CanDirectlyControlMenus())
        if (const Ref<Engine::EventSystem> eventSystem = GetEventSystem())
            eventSystem->SetSelectedGameObject(hit);

    // Right and middle are copied from the left record, so one raycast serves all three; their own
    // button is set after the copy.
    Engine::PointerEventData& right = GetPointerData(Engine::PointerEventData::mouseRightId, created);
    right.Reset();
    CopyFromTo(left, right);
    right.button = Engine::PointerEventData::InputButton::Right;
    Engine::PointerEventData& middle = GetPointerData(Engine::PointerEventData::mouseMiddleId, created);
    middle.Reset();
    CopyFromTo(left, middle);
    middle.button = Engine::PointerEventData::InputButton::Middle;

    // Left comes from a touch or the framework's input, right from that input, and middle from the
    // mouse button itself. The frame is a member holding pointers to the kept records, so the next
    // call on this path overwrites what this one returned.
    m_MouseState.buttons[0] = {LeftButtonState(), &left};
    m_MouseState.buttons[1] = {ButtonState("InteractionB"), &right};
    m_MouseState.buttons[2] = {StateForMouseButton(2), &middle};
    return m_MouseState;
}

void OptionalMouseInputModule::Describe(TypeBuilder<OptionalMouseInputModule>& type)
{
    type.Base<Engine::StandaloneInputModule>();
}
ENGINE_REGISTER(OptionalMouseInputModule);

} // namespace Ovix
