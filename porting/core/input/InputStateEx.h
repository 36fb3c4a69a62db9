#pragma once

#include "porting/core/input/InputHandler.h"
#include "porting/core/input/RepeatState.h"

namespace Kestrum::InputSystem
{

/// The state merged from every module, with what is disabled and what repeats.
struct InputStateEx : InputState
{
    /// Every bit set but those of disabled button actions.
    std::uint32_t _disabledButtonsClearMask = 0xffffffffu;
    std::array<bool, actionCount> enabled{};
    std::array<RepeatState, actionCount> repeat{};
    /// The module that supplies each axis this frame; -1 none.
    std::array<int, axisActionCount> axisInputModuleIndex{-1, -1, -1, -1};
    /// The greatest magnitude seen for each axis this frame.
    std::array<float, axisActionCount> axisMaxValue{};
};

} // namespace Kestrum::InputSystem
