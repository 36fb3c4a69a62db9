#pragma once

#include "porting/core/input/InputMethodResolverBase.h"

namespace Kestrum::InputSystem
{

/// For a desktop: MouseAndKeyboard to start with, KeyboardOrController while keys or a pad lead.
class StandaloneInputResolver final : public InputMethodResolverBase
{
public:
    static const Ovix::InputMethod DEFAULT_INPUT_METHOD;

    /// Applies the resolver's settings to the framework.
    StandaloneInputResolver();

    Ovix::InputMethod ChoiceInputMethod(ControllerType type, bool connected) override;
};

} // namespace Kestrum::InputSystem
