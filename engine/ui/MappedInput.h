#pragma once

#include "engine/ui/BaseInput.h"

namespace Engine
{

class MappedInputModule;

/// What a `MappedInputModule` reads: its navigation axes and buttons from the actions of its players, its pointer from
/// their `PlayerMouse` when it has one and from the mouse otherwise, its touches only while it allows them.
class MappedInput : public BaseInput
{
public:
    explicit MappedInput(const MappedInputModule& module) : module(module) {}

    Vector2 MousePosition() const override;
    bool MousePresent() const override;
    int TouchCount() const override;
    Touch GetTouch(int index) const override;
    float GetAxisRaw(std::string_view axisName) const override;
    bool GetButtonDown(std::string_view buttonName) const override;

private:
    /// The action's id by the module's choice: its id, or its name in the mapping's data.
    int ActionIdFor(const std::string& name, int id) const;
    bool Held(int actionId) const;
    float Axis(int actionId) const;
    /// Whether a finger has touched the screen since this input was made.
    bool TouchSeen() const;

    const MappedInputModule& module;
    /// Submit and cancel as last seen, for telling a fresh press.
    mutable int seenFrame = -1;
    mutable bool submitHeld = false;
    mutable bool cancelHeld = false;
    mutable bool submitBefore = false;
    mutable bool cancelBefore = false;
    mutable bool touchSeen = false;
};

} // namespace Engine
