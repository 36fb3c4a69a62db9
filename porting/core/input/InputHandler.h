#pragma once

#include "porting/core/input/IInputHandler.h"

#include <array>
#include <cstdint>

namespace Kestrum::InputSystem
{

/// The state of the actions as one source sees it: the buttons as a mask by action, and the four axes, each with its
/// previous value.
struct InputState
{
    std::uint32_t buttons = 0;
    std::uint32_t preButtons = 0;
    std::array<float, axisActionCount> axis{};
    std::array<float, axisActionCount> preAxis{};
};

/// Keeps what one registered module reports.
class InputHandler final : public IInputHandler
{
public:
    InputState state;

    /// The previous bit takes the current one first, so the module must report every button every frame.
    void SetButtonState(ButtonAction button, bool down) override;
    void SetAxisState(AxisAction axis, float value) override;
    void ControllerTypeChanged(ControllerType type, bool connected) override;
};

} // namespace Kestrum::InputSystem
