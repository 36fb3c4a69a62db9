#pragma once

#include "porting/core/input/IInputMethodResolver.h"

#include <memory>

namespace Kestrum::InputSystem
{

/// Holds the input-method resolver of the running platform.
class OvixInputMethodSelector
{
public:
    /// Makes the resolver, which applies its settings.
    OvixInputMethodSelector();

    /// False without a resolver; else whether the input method changed.
    bool ControllerTypeChanged(ControllerType type, bool connected);

    std::unique_ptr<IInputMethodResolver> inputMethodResolver;

private:
    static std::unique_ptr<IInputMethodResolver> GetInputMethodResolver();
};

} // namespace Kestrum::InputSystem
