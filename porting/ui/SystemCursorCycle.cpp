/*
 * Toggles the system cursor through ScreenManager and reads the setting back for the label, so no
 * state is held here. The label is also rebuilt on enabling and on a language change.
 */
#include "porting/ui/SystemCursorCycle.h"

#include "framework/core/EventManager.h"
#include "porting/core/ScreenManager.h"

namespace Kestrum
{

void SystemCursorCycle::OnNextValue()
{
    ScreenManager::ToggleSystemCursor();
    Refresh();
}

void SystemCursorCycle::OnPreviousValue()
{
    OnNextValue();
}

void SystemCursorCycle::OnEnable()
{
    languageChange = Ovix::EventManager::OnChangeLanguage.Subscribe(this, [this](int) { Refresh(); });
    Refresh();
}

void SystemCursorCycle::OnDisable()
{
    languageChange = {};
}

void SystemCursorCycle::Refresh()
{
    // When there is no text for the value, the old label stays.
    if (std::optional<std::string> text = OnOffText(ScreenManager::PrefsGetSystemCursor(false)))
        SetLabel(std::move(*text));
}

void SystemCursorCycle::Describe(TypeBuilder<SystemCursorCycle>& type)
{
    type.Base<CycleButton>();
}
ENGINE_REGISTER(SystemCursorCycle);

} // namespace Kestrum
