#pragma once

#include "porting/core/input/InputMethodResolverBase.h"

namespace Kestrum::InputSystem
{

/// For a touch screen: it starts in TouchScreen without the main and interaction cursors, without double taps on
/// hotspots and with inventory drag and drop; a keyboard or a pad that connects makes it KeyboardOrController, and any
/// disconnection, a mouse or another device takes it back to TouchScreen.
class MobileInputResolver : public InputMethodResolverBase
{
public:
    static const Ovix::InputMethod DEFAULT_INPUT_METHOD;

    /// Applies the resolver's settings to the framework.
    MobileInputResolver();

    Ovix::InputMethod ChoiceInputMethod(ControllerType type, bool connected) override;
};

} // namespace Kestrum::InputSystem
