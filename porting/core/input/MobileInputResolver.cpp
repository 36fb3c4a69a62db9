/*
 * Sets the framework up for touch on construction, then picks an input method from the kind of
 * controller and whether it came or went.
 */
#include "porting/core/input/MobileInputResolver.h"

#include "framework/core/SettingsManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/CursorManager.h"

namespace Kestrum::InputSystem
{

const Ovix::InputMethod MobileInputResolver::DEFAULT_INPUT_METHOD = Ovix::InputMethod::TouchScreen;

MobileInputResolver::MobileInputResolver()
{
    SetInputMethod(DEFAULT_INPUT_METHOD);
    // Either manager may be absent; its settings are then skipped and not tried again here.
    if (const Ref<Ovix::CursorManager> cursor = Ovix::VaraZirizev::GetCursorManager())
    {
        cursor->allowMainCursor = false;
        cursor->allowInteractionCursor = false;
    }
    if (const Ref<Ovix::SettingsManager> settings = Ovix::VaraZirizev::GetSettingsManager())
    {
        settings->doubleTapHotspots = false;
        settings->inventoryDragDrop = true;
    }
}

Ovix::InputMethod MobileInputResolver::ChoiceInputMethod(ControllerType type, bool connected)
{
    // A pad that disconnects gives TouchScreen even if a keyboard is still attached, since only
    // the current event is considered.
    if (connected && (type == ControllerType::Keyboard || type == ControllerType::Joystick))
        return Ovix::InputMethod::KeyboardOrController;
    return Ovix::InputMethod::TouchScreen;
}

} // namespace Kestrum::InputSystem
