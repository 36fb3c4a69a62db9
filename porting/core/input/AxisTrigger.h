#pragma once

#include "porting/core/InputAction.h"
#include "porting/core/input/EventProducer.h"

#include <array>

namespace Kestrum::InputSystem
{

/// Raises an axis trigger when an axis action is pushed to one side or its autorepeat pulses, and a trigger of 0 when
/// it goes back to rest or turns round.
class AxisTrigger final : public EventProducer
{
public:
    struct AxleDef
    {
        AxisAction Id = AxisAction::UIHorizontal;
        /// The last trigger reported: -1, 0 or +1.
        int Value = 0;
    };

    AxisTrigger();

    void Update() override;

    std::array<AxleDef, axisActionCount> axes;
};

} // namespace Kestrum::InputSystem
