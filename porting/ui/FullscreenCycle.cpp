/*
 * Toggles fullscreen and shows the state as on or off. A step only asks ScreenManager to toggle;
 * the label is updated by the OnChangeFullscreen handler, so a change made elsewhere shows as
 * well. Both subscriptions last from OnEnable to OnDisable.
 */
#include "porting/ui/FullscreenCycle.h"

#include "framework/core/EventManager.h"
#include "framework/interface/PlayerMenus.h"
#include "porting/core/ScreenManager.h"
#include "porting/ui/OvixMenu.h"
#include "porting/ui/ScreenSwitch.h"
#include "porting/ui/UINavigationScheme.h"

namespace Kestrum
{

void FullscreenCycle::OnNextValue()
{
    ScreenManager::ToggleFullscreen();
}

void FullscreenCycle::OnPreviousValue()
{
    ScreenManager::ToggleFullscreen();
}

void FullscreenCycle::OnEnable()
{
    // The language event carries no fullscreen state, so the preference is read again to choose
    // the label.
    subscriptions += Ovix::EventManager::OnChangeLanguage.Subscribe(
        this, [this](int) { Show(ScreenManager::PrefsGetFullscreen(true)); });
    subscriptions += ScreenManager::OnChangeFullscreen.Subscribe(this, [this](bool fullscreen) { Show(fullscreen); });
    // Changes made while the control was disabled were not heard, so the label is brought up to
    // date here.
    Show(ScreenManager::PrefsGetFullscreen(true));
}

void FullscreenCycle::OnDisable()
{
    subscriptions.Clear();
}

void FullscreenCycle::Show(bool fullscreen)
{
    // Without a text the previous label stays.
    if (std::optional<std::string> text = OnOffText(fullscreen))
        SetLabel(std::move(*text));
    // Like the label, only once the first frame has been counted.
    if (Time::FrameCount() >= 1 && ScreenSwitch::MenuNamed(OvixMenu::Options::Name))
        UINavigationScheme::ApplySchemesAbove(GetTransform());
}

void FullscreenCycle::Describe(TypeBuilder<FullscreenCycle>& type)
{
    type.Base<CycleButton>();
}
ENGINE_REGISTER(FullscreenCycle);

} // namespace Kestrum
