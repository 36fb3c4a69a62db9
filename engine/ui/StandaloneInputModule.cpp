/*
 * Turns the polled mouse, touch, axis and button state into events for UI objects. Each Process
 * call first offers the selected object its update event, then handles the pointers, and then
 * sends a move, or a submit or cancel, if no earlier event to that object was used. UpdateModule
 * keeps the two latest mouse samples, which ShouldActivateModule compares to notice a moving
 * mouse. The repeat state of held moves is carried between frames in consecutiveMoves,
 * lastMoveVector and nextMoveTime.
 */
#include "engine/ui/StandaloneInputModule.h"

#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"

namespace Engine
{

namespace
{

/// How far an axis must lead before a move is sent, so that a resting stick moves nothing.
constexpr float moveDeadZone = 0.6f;

} // namespace

bool StandaloneInputModule::ShouldActivateModule() const
{
    if (!PointerInputModule::ShouldActivateModule())
        return false;
    const BaseInput& input = Input();
    // Zero until UpdateModule has seen the mouse in a new place, because ActivateModule sets both
    // samples to the same position.
    const Vector2 moved = mousePosition - lastMousePosition;
    // The axes are compared with exact zero here, not with moveDeadZone, so a push too weak to
    // send a move still counts as activity.
    return forceModuleActive || input.GetButtonDown(submitButton) || input.GetButtonDown(cancelButton) ||
           RawMoveVector() != Vector2() || moved != Vector2() || input.GetMouseButtonDown(0) || input.TouchCount() > 0;
}

void StandaloneInputModule::ActivateModule()
{
    mousePosition = lastMousePosition = Input().MousePosition();
    const Ref<EventSystem> eventSystem = GetEventSystem();
    if (!eventSystem)
        return;
    // An existing selection is kept; firstSelectedGameObject only fills in when there is none.
    Ref<GameObject> toSelect = eventSystem->CurrentSelectedGameObject();
    if (!toSelect)
        toSelect = eventSystem->firstSelectedGameObject;
    eventSystem->SetSelectedGameObject(toSelect, GetBaseEventData());
}

void StandaloneInputModule::DeactivateModule()
{
    ClearPointers();
}

void StandaloneInputModule::UpdateModule()
{
    // The old sample must be saved before the new one is read, or the difference between them
    // would be zero in every frame.
    lastMousePosition = mousePosition;
    mousePosition = Input().MousePosition();
}

void StandaloneInputModule::Process()
{
    const Ref<EventSystem> eventSystem = GetEventSystem();
    if (!eventSystem)
        return;
    // A used update event holds back the move, submit and cancel below, but the touches or the
    // mouse are still processed.
    bool used = SendUpdateEventToSelectedObject();
    // Touches come first, and the mouse is read only when there are none, so one frame never
    // handles both.
    if (!ProcessTouchEvents() && Input().MousePresent())
        ProcessMouseEvent();
    if (!eventSystem->sendNavigationEvents)
        return;
    if (!used)
        used = SendMoveEventToSelectedObject();
    if (!used)
        SendSubmitEventToSelectedObject();
}

bool StandaloneInputModule::ProcessTouchEvents()
{
    const BaseInput& input = Input();
    const int count = input.TouchCount();
    for (int i = 0; i < count; ++i)
    {
        const Touch touch = input.GetTouch(i);
        bool pressed = false;
        bool released = false;
        PointerEventData& pointer = GetTouchPointerEventData(touch, pressed, released);
        ProcessPress(pointer, pressed, released, true);
        // ProcessPress has already handled the release, so the finger's data can go. Skipping the
        // rest of the loop keeps ProcessMove and ProcessDrag from using the data after its
        // removal.
        if (released)
        {
            RemovePointerData(pointer.pointerId);
            continue;
        }
        ProcessMove(pointer);
        ProcessDrag(pointer);
    }
    // Still true when every finger was lifted in this frame, which leaves the mouse out of that
    // frame too.
    return count > 0;
}

void StandaloneInputModule::ProcessMouseEvent()
{
    const MouseFrame& frame = GetMousePointerEventData();
    const MouseButtonFrame& left = frame.buttons[0];
    ProcessPress(*left.data, left.PressedThisFrame(), left.ReleasedThisFrame(), false);
    ProcessMove(*left.data);
    ProcessDrag(*left.data);
    // The other two buttons get presses and drags only. Movement and scrolling belong to the
    // pointer as a whole and are sent once, with the left button's data.
    for (const MouseButtonFrame& other : {frame.buttons[1], frame.buttons[2]})
    {
        ProcessPress(*other.data, other.PressedThisFrame(), other.ReleasedThisFrame(), false);
        ProcessDrag(*other.data);
    }
    ProcessScroll(*left.data);
}

bool StandaloneInputModule::SendUpdateEventToSelectedObject()
{
    const Ref<EventSystem> eventSystem = GetEventSystem();
    if (!eventSystem || !eventSystem->CurrentSelectedGameObject())
        return false;
    BaseEventData& eventData = GetBaseEventData();
    ExecuteEvents::Execute(eventSystem->CurrentSelectedGameObject(), eventData,
                           &UpdateSelectedHandler::OnUpdateSelected);
    return eventData.Used();
}

Vector2 StandaloneInputModule::RawMoveVector() const
{
    return {Input().GetAxisRaw(horizontalAxis), Input().GetAxisRaw(verticalAxis)};
}

bool StandaloneInputModule::SendMoveEventToSelectedObject()
{
    const Vector2 movement = RawMoveVector();
    // Letting go resets the count, so the next push is a first move again and waits for nothing,
    // even in the same direction.
    if (DetermineMoveDirection(movement, moveDeadZone) == MoveDirection::None)
    {
        consecutiveMoves = 0;
        return false;
    }
    // A fresh push moves at once; one that is held waits out the repeat delay once, then repeats at the rate.
    const float now = Time::UnscaledTime();
    // The dot product is positive when the two directions are less than 90 degrees apart. From
    // right (1, 0) to up (0, 1) it is 0, so the turn counts as a new push and moves at once.
    const bool similarDirection = movement.x * lastMoveVector.x + movement.y * lastMoveVector.y > 0;
    if (consecutiveMoves > 0 && similarDirection && now < nextMoveTime)
        return false;

    AxisEventData& eventData = GetAxisEventData(movement, moveDeadZone);
    const Ref<EventSystem> eventSystem = GetEventSystem();
    if (eventSystem)
        ExecuteEvents::Execute(eventSystem->CurrentSelectedGameObject(), eventData, &MoveHandler::OnMove);
    // Combined with the increment below, a turn leaves the count at 1, so the new direction waits
    // out the full repeat delay before it repeats.
    if (!similarDirection)
        consecutiveMoves = 0;
    ++consecutiveMoves;
    const float rate = inputActionsPerSecond > 0 ? 1 / inputActionsPerSecond : 0;
    // With a delay of 0.5 and 10 actions a second, a stick held from time 0 moves at 0, then in
    // the first frames from about 0.5, 0.6 and 0.7 on. A rate setting of zero or less gives an
    // interval of 0, which means a move every frame after the delay.
    nextMoveTime = now + (consecutiveMoves == 1 ? repeatDelay : rate);
    lastMoveVector = movement;
    return eventData.Used();
}

bool StandaloneInputModule::SendSubmitEventToSelectedObject()
{
    const Ref<EventSystem> eventSystem = GetEventSystem();
    if (!eventSystem || !eventSystem->CurrentSelectedGameObject())
        return false;
    const BaseInput& input = Input();
    BaseEventData& eventData = GetBaseEventData();
    // Submit and cancel are tested separately and share one event object, so both are sent when
    // both buttons go down in the same frame, and the result tells whether the event was used by
    // then.
    if (input.GetButtonDown(submitButton))
        ExecuteEvents::Execute(eventSystem->CurrentSelectedGameObject(), eventData, &SubmitHandler::OnSubmit);
    if (input.GetButtonDown(cancelButton))
        ExecuteEvents::Execute(eventSystem->CurrentSelectedGameObject(), eventData, &CancelHandler::OnCancel);
    return eventData.Used();
}

void StandaloneInputModule::Describe(TypeBuilder<StandaloneInputModule>& type)
{
    type.Base<PointerInputModule>()
        .Field("horizontalAxis", &StandaloneInputModule::horizontalAxis)
        .Field("verticalAxis", &StandaloneInputModule::verticalAxis)
        .Field("submitButton", &StandaloneInputModule::submitButton)
        .Field("cancelButton", &StandaloneInputModule::cancelButton)
        .Field("inputActionsPerSecond", &StandaloneInputModule::inputActionsPerSecond)
        .Field("repeatDelay", &StandaloneInputModule::repeatDelay)
        .Field("forceModuleActive", &StandaloneInputModule::forceModuleActive);
}
ENGINE_REGISTER(StandaloneInputModule);

} // namespace Engine
