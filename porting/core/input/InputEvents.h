#pragma once

#include "porting/core/input/AxisTrigger.h"
#include "porting/core/input/ControllerType.h"
#include "porting/core/input/LongPress.h"

namespace Kestrum::InputSystem
{

/// The events made of the polled actions and the touches: axis triggers, long presses on a touch screen, and
/// controllers that come and go. The first two are worked out once a frame by its producers, axis triggers first.
class InputEvents
{
public:
    /// The axis, the trigger (+1, -1, or 0 for a release) and the axis's previous trigger.
    using AxisTriggerEventHandler = Event<AxisAction, int, int>;
    /// A copy of the press's data.
    using LongPressEventHandler = Event<LongPressEventData>;
    /// The controller's type and whether it was connected.
    using ControllerTypeChangedEventHandler = Event<ControllerType, bool>;

    static AxisTriggerEventHandler OnAxisTrigger;
    static LongPressEventHandler OnLongPress;
    static ControllerTypeChangedEventHandler OnControllerTypeChanged;

    /// Raises the events, when they have subscribers.
    struct Emit
    {
        static void OnAxisTrigger(AxisAction axis, int trigger, int oldTrigger);
        static void OnLongPress(const LongPressEventData& data);
        static void OnControllerTypeChanged(ControllerType type, bool connected);
    };

    InputEvents() = default;
    InputEvents(const InputEvents&) = delete;
    InputEvents& operator=(const InputEvents&) = delete;

    void Init();
    /// Nothing in the first frame of the run.
    void Update();

    AxisTrigger& GetAxisTrigger() { return axisTrigger; }
    LongPress& GetLongPress() { return longPress; }

private:
    AxisTrigger axisTrigger;
    LongPress longPress;
    /// The producers in the order they run.
    std::array<IEventProducer*, 2> _eventProducers{&axisTrigger, &longPress};
};

} // namespace Kestrum::InputSystem
