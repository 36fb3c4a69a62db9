#pragma once

#include "porting/core/Vocabulary.h"
#include "porting/core/input/IInputMethodResolver.h"

namespace Ovix
{
enum class InputMethod;
}

namespace Kestrum::InputSystem
{

/// Sets the framework's input method to the one that a resolver chooses for a controller change.
class InputMethodResolverBase : public IInputMethodResolver
{
public:
    bool ControllerTypeChanged(ControllerType type, bool connected) override;
    virtual Ovix::InputMethod ChoiceInputMethod(ControllerType type, bool connected) = 0;

protected:
    /// The framework settings' input method; MouseAndKeyboard without settings.
    static Ovix::InputMethod CurrentInputMethod();
    static void SetInputMethod(Ovix::InputMethod method);
};

} // namespace Kestrum::InputSystem
