#pragma once

#include "porting/core/input/InputMethodResolverBase.h"

namespace Kestrum::InputSystem
{

/// For a console: always KeyboardOrController.
class ConsoleInputResolver final : public InputMethodResolverBase
{
public:
    static const Ovix::InputMethod DEFAULT_INPUT_METHOD;

    /// Applies the resolver's settings to the framework.
    ConsoleInputResolver();

    Ovix::InputMethod ChoiceInputMethod(ControllerType type, bool connected) override;
};

} // namespace Kestrum::InputSystem
