/*
 * Steps through screen resolutions and shows the current one as its label. A step only asks
 * ScreenManager for the neighbouring entry; the label follows when the resolution event arrives.
 * If settings limit fullscreen to the native resolution, the control also listens for fullscreen
 * changes and menu turn-ons, and makes its canvas group interactable only outside fullscreen. The
 * owner menu's name and the canvas group are looked up on the first of those events.
 */
#include "porting/ui/ResolutionCycle.h"

#include "engine/ui/CanvasGroup.h"
#include "framework/core/EventManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/Menu.h"
#include "framework/interface/PlayerMenus.h"
#include "porting/core/KSEngine.h"
#include "porting/core/KSSettings.h"
#include "porting/core/ScreenManager.h"
#include "porting/core/utils/OvixMenu.h"

#include <fmt/format.h>

namespace Kestrum
{

namespace
{

bool NativeOnlyFullscreen()
{
    return KSEngine::SettingsOrDefaults()->Screen().LimitFullscreenToNativeResolution();
}

} // namespace

void ResolutionCycle::OnNextValue()
{
    ScreenManager::SetNextResolution(1);
}

void ResolutionCycle::OnPreviousValue()
{
    ScreenManager::SetNextResolution(-1);
}

void ResolutionCycle::OnEnable()
{
    const ResolutionInfo current = ScreenManager::CurrentResolutionInfo();
    // Resolution changes are not heard while disabled, so the label is refreshed here before
    // subscribing.
    Show(current.width, current.height);
    // Read once per enable; a changed setting takes effect at the next one.
    if (NativeOnlyFullscreen())
    {
        nativeOnly += ScreenManager::OnChangeFullscreen.Subscribe(this, &ResolutionCycle::OnChangeFullscreen);
        nativeOnly += Ovix::EventManager::OnMenuTurnOn.Subscribe(this, &ResolutionCycle::OnMenuTurnOn);
    }
    resolutionChange =
        ScreenManager::OnChangeResolution.Subscribe(this, [this](int width, int height) { Show(width, height); });
}

void ResolutionCycle::OnDisable()
{
    resolutionChange = {};
    nativeOnly.Clear();
}

void ResolutionCycle::Show(int width, int height)
{
    SetLabel(fmt::format("{0} x {1}", width, height));
}

bool ResolutionCycle::HasChecked(ObjectsChecked flag) const
{
    return (_objectsChecked & static_cast<int>(flag)) != 0;
}

void ResolutionCycle::LookUpOwner()
{
    const Ref<Ovix::PlayerMenus> menus = Ovix::VaraZirizev::GetPlayerMenus();
    const Ref<Ovix::RuntimeLanguages> languages = Ovix::VaraZirizev::GetRuntimeLanguages();
    // The flag is set only once both framework objects exist, so an earlier attempt is repeated on
    // the next event. After that the search is not repeated, even if it found no owner.
    if (!HasChecked(ObjectsChecked::OwnerMenu) && menus && languages)
    {
        _objectsChecked |= static_cast<int>(ObjectsChecked::OwnerMenu);
        if (const std::shared_ptr<Ovix::Menu> owner = Utils::OvixMenu::FindObjectOwner(GetGameObject()))
            _ownerOvixMenuName = owner->title;
    }
    if (!HasChecked(ObjectsChecked::CanvasGroup))
    {
        _objectsChecked |= static_cast<int>(ObjectsChecked::CanvasGroup);
        // Climbs from the own object towards the root and stops at the nearest group; a group that
        // is already assigned ends the loop at once.
        for (Ref<Transform> at = GetTransform(); at && !_canvasGroup; at = at->Parent())
            _canvasGroup = at->GetComponent<Engine::CanvasGroup>();
    }
}

void ResolutionCycle::OnChangeFullscreen(bool fullscreen)
{
    LookUpOwner();
    // No menu comes with this event, so SetInteractableState finds the owner by its stored name.
    SetInteractableState(!fullscreen, nullptr);
}

void ResolutionCycle::OnMenuTurnOn(std::shared_ptr<Ovix::Menu> menu, bool)
{
    LookUpOwner();
    if (menu && !_ownerOvixMenuName.empty() && _ownerOvixMenuName == menu->title)
        SetInteractableState(!ScreenManager::PrefsGetFullscreen(false), menu);
}

void ResolutionCycle::SetInteractableState(bool interactable, std::shared_ptr<Ovix::Menu> owner)
{
    if (!_canvasGroup)
        return;
    if (!owner && !_ownerOvixMenuName.empty())
        owner = Ovix::PlayerMenus::GetMenuWithName(_ownerOvixMenuName);
    // While the owner menu is off the flag is left alone; OnMenuTurnOn sets it from the stored
    // fullscreen preference when the menu opens. Without a known owner the flag is set straight
    // away.
    if (owner && owner->IsOff())
        return;
    _canvasGroup->interactable = interactable;
}

void ResolutionCycle::Describe(TypeBuilder<ResolutionCycle>& type)
{
    type.Base<CycleButton>()
        .Field("_ownerOvixMenuName", &ResolutionCycle::_ownerOvixMenuName)
        .Field("_canvasGroup", &ResolutionCycle::_canvasGroup)
        .Field("_objectsChecked", &ResolutionCycle::_objectsChecked);
}
ENGINE_REGISTER(ResolutionCycle);

} // namespace Kestrum
