/*
 * Steps a setting while its control is selected: selecting subscribes to the axis events, and a
 * horizontal trigger calls OnNextValue or OnPreviousValue. Deselection and destruction both drop
 * the subscription. Derived controls override the two step methods and show their value through
 * SetLabel, with OnOffText for on and off wording.
 */
#include "porting/ui/CycleButton.h"

#include "engine/ui/UiText.h"
#include "framework/interface/Menu.h"
#include "framework/interface/MenuElement.h"
#include "framework/interface/PlayerMenus.h"
#include "framework/save/Options.h"
#include "porting/core/input/InputEvents.h"
#include "porting/ui/OvixMenu.h"
#include "porting/ui/ScreenSwitch.h"

namespace Kestrum
{

void CycleButton::OnSelect(Engine::BaseEventData&)
{
    // A repeated select keeps the subscription it has, so isSelected and axisTrigger change
    // together.
    if (isSelected)
        return;
    axisTrigger = InputSystem::InputEvents::OnAxisTrigger.Subscribe(this, &CycleButton::OnAxisTrigger);
    isSelected = true;
}

void CycleButton::OnDeselect(Engine::BaseEventData&)
{
    if (!isSelected)
        return;
    axisTrigger = {};
    isSelected = false;
}

void CycleButton::OnDestroy()
{
    // A control destroyed while selected never hears its deselection.
    axisTrigger = {};
    isSelected = false;
}

void CycleButton::OnAxisTrigger(InputSystem::AxisAction axis, int trigger, int)
{
    // A trigger of 0 has no direction to step in. A control disabled while selected may still be
    // subscribed, so the active check keeps it from changing its setting.
    if (trigger == 0 || axis != InputSystem::AxisAction::UIHorizontal || !IsActiveAndEnabled())
        return;
    if (trigger > 0)
        OnNextValue();
    else
        OnPreviousValue();
}

void CycleButton::SetLabel(std::string text)
{
    if (_label)
        _label->text = std::move(text);
}

std::optional<std::string> CycleButton::OnOffText(bool on)
{
    if (Time::FrameCount() < 1)
        return std::nullopt;
    const std::shared_ptr<Ovix::Menu> menu = ScreenSwitch::MenuNamed(OvixMenu::Options::Name);
    if (!menu)
        return std::nullopt;
    const std::shared_ptr<Ovix::MenuElement> onLabel =
        menu->GetElementWithName(OvixMenu::Options::Elements::OnLabel::Name);
    const std::shared_ptr<Ovix::MenuElement> offLabel =
        menu->GetElementWithName(OvixMenu::Options::Elements::OffLabel::Name);
    // Both labels are required although one is read. An empty result lets the caller keep the text
    // it already shows.
    if (!onLabel || !offLabel)
        return std::nullopt;
    return (on ? onLabel : offLabel)->GetLabel(0, Ovix::Options::GetLanguage());
}

void CycleButton::Describe(TypeBuilder<CycleButton>& type)
{
    type.Field("_label", &CycleButton::_label)
        .Method("OnNextValue", &CycleButton::OnNextValue)
        .Method("OnPreviousValue", &CycleButton::OnPreviousValue);
}
ENGINE_REGISTER(CycleButton);

} // namespace Kestrum
