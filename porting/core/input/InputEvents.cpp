/*
 * Holds the input events and runs the producers behind two of them. The events are static, so Emit
 * works without an InputEvents object, while Init and Update need one because it owns the
 * producers.
 */
#include "porting/core/input/InputEvents.h"

#include "engine/core/Time.h"

namespace Kestrum::InputSystem
{

InputEvents::AxisTriggerEventHandler InputEvents::OnAxisTrigger;
InputEvents::LongPressEventHandler InputEvents::OnLongPress;
InputEvents::ControllerTypeChangedEventHandler InputEvents::OnControllerTypeChanged;

void InputEvents::Emit::OnAxisTrigger(AxisAction axis, int trigger, int oldTrigger)
{
    // The class name is needed: inside Emit, the bare name would mean this function itself.
    if (InputEvents::OnAxisTrigger.HasSubscribers())
        InputEvents::OnAxisTrigger(axis, trigger, oldTrigger);
}

void InputEvents::Emit::OnLongPress(const LongPressEventData& data)
{
    if (InputEvents::OnLongPress.HasSubscribers())
        InputEvents::OnLongPress(data);
}

void InputEvents::Emit::OnControllerTypeChanged(ControllerType type, bool connected)
{
    if (InputEvents::OnControllerTypeChanged.HasSubscribers())
        InputEvents::OnControllerTypeChanged(type, connected);
}

void InputEvents::Init()
{
    for (IEventProducer* producer : _eventProducers)
        producer->Initialize();
}

void InputEvents::Update()
{
    // The engine counts its first frame as 1.
    if (Engine::Time::FrameCount() <= 1)
        return;
    // Axis triggers go out before long presses, following the order of the array.
    for (IEventProducer* producer : _eventProducers)
        producer->Update();
}

} // namespace Kestrum::InputSystem
