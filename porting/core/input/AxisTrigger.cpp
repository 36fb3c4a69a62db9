/*
 * Turns polled axis values into trigger events by remembering the last trigger reported for each
 * axis. A nonzero trigger is passed on at once; a release is worked out here from the axis value.
 */
#include "porting/core/input/AxisTrigger.h"

#include "engine/core/Math.h"
#include "porting/core/input/InputEvents.h"
#include "porting/core/input/KSInput.h"

namespace Kestrum::InputSystem
{

AxisTrigger::AxisTrigger()
{
    for (int i = 0; i < axisActionCount; ++i)
        axes[i].Id = static_cast<AxisAction>(AXIS_ACTIONS_BASE + i);
}

void AxisTrigger::Update()
{
    for (AxleDef& axle : axes)
    {
        const int trigger = KSInput::GetAxisTrigger(axle.Id);
        if (trigger != 0)
        {
            // Emitted before Value is overwritten, so subscribers get the previous trigger.
            InputEvents::Emit::OnAxisTrigger(axle.Id, trigger, axle.Value);
            axle.Value = trigger;
            continue;
        }
        if (axle.Value == 0)
            continue;
        const float value = KSInput::GetAxis(axle.Id);
        const bool atRest = Engine::Math::Approximately(value, 0.f);
        // A last trigger of +1 with the axis now at -0.4 counts as turned round.
        const bool turnedRound = !atRest && (value > 0) != (axle.Value > 0);
        if (atRest || turnedRound)
        {
            InputEvents::Emit::OnAxisTrigger(axle.Id, 0, axle.Value);
            axle.Value = 0;
        }
    }
}

} // namespace Kestrum::InputSystem
