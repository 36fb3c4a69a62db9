/*
 * Asks ChoiceInputMethod which input method suits a controller change and stores the answer in the
 * framework's settings when it differs from the current one.
 */
#include "porting/core/input/InputMethodResolverBase.h"

#include "framework/core/SettingsManager.h"
#include "framework/core/VaraZirizev.h"

namespace Kestrum::InputSystem
{

bool InputMethodResolverBase::ControllerTypeChanged(ControllerType type, bool connected)
{
    const Ovix::InputMethod current = CurrentInputMethod();
    const Ovix::InputMethod chosen = ChoiceInputMethod(type, connected);
    // True is answered just for a different choice, so a caller can skip its follow-up work when
    // the method stays the same.
    if (chosen == current)
        return false;
    SetInputMethod(chosen);
    return true;
}

Ovix::InputMethod InputMethodResolverBase::CurrentInputMethod()
{
    const Ref<Ovix::SettingsManager> settings = Ovix::VaraZirizev::GetSettingsManager();
    return settings ? settings->inputMethod : Ovix::InputMethod::MouseAndKeyboard;
}

void InputMethodResolverBase::SetInputMethod(Ovix::InputMethod method)
{
    if (const Ref<Ovix::SettingsManager> settings = Ovix::VaraZirizev::GetSettingsManager())
        settings->inputMethod = method;
}

} // namespace Kestrum::InputSystem
