/*
 * A scripted input source for tests: the test sets held buttons and axis values, and each
 * UpdateInput pushes that whole state into the handler received by Initialize. Initialize has to
 * run before the first UpdateInput, which uses the handler without a check.
 */
#pragma once

#include "porting/core/input/IInputHandler.h"
#include "porting/core/input/IInputModule.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

namespace Kestrum::InputSystem
{

/// A second source of actions beside the input mapping's, reporting what the test sets, every frame.
class ScriptedModule final : public IInputModule
{
public:
    bool Active() const override { return active; }
    void SetActive(bool value) override { active = value; }
    bool Initialize(std::shared_ptr<IInputHandler> given) override
    {
        handler = std::move(given);
        return accepts;
    }
    void Deinitialize() override {}
    void UpdateInput() override
    {
        ++polls;
        for (int b = 0; b < buttonActionCount; ++b)
            handler->SetButtonState(static_cast<ButtonAction>(b), (buttons >> b) & 1u);
        for (int i = 0; i < axisActionCount; ++i)
            handler->SetAxisState(static_cast<AxisAction>(AXIS_ACTIONS_BASE + i), axes[i]);
        // Called after the state has been pushed, so buttons or axes changed by the callback reach
        // the handler at the next poll.
        if (duringPoll)
            duringPoll();
    }

    void Hold(ButtonAction button, bool down)
    {
        // The button's enum value is its bit position: value 3 gives the mask 8, which UpdateInput
        // shifts back down.
        const std::uint32_t bit = 1u << static_cast<int>(button);
        buttons = down ? buttons | bit : buttons & ~bit;
    }
    void Set(AxisAction axis, float value) { axes[static_cast<int>(axis) - AXIS_ACTIONS_BASE] = value; }

    bool accepts = true;
    bool active = false;
    int polls = 0;
    std::uint32_t buttons = 0;
    std::array<float, axisActionCount> axes{};
    std::shared_ptr<IInputHandler> handler;
    std::function<void()> duringPoll;
};

} // namespace Kestrum::InputSystem
