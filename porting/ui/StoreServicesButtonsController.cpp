/*
 * Maps up to four buttons to elements of the menu that owns them, then sets each element's
 * visibility and usability from the store services' sign-in state. Start builds the map; after
 * that, Update on a changed state and OnMenuTurnOn on the owning menu both lead to
 * UpdateElementsState. SetElementState does the work for one button and reports changes, so that
 * the menu is recalculated once for the whole group.
 */
#include "porting/ui/StoreServicesButtonsController.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/EventManager.h"
#include "framework/interface/Menu.h"
#include "framework/interface/MenuElement.h"
#include "framework/interface/PlayerMenus.h"
#include "porting/core/utils/Achievements.h"
#include "porting/core/utils/OvixMenu.h"
#include "porting/services/StoreServices.h"

namespace Kestrum
{

void StoreServicesButtonsController::Awake()
{
    menuTurnOn = Ovix::EventManager::OnMenuTurnOn.Subscribe(this, &StoreServicesButtonsController::OnMenuTurnOn);
}

void StoreServicesButtonsController::OnDestroy()
{
    menuTurnOn.End();
}

void StoreServicesButtonsController::Start()
{
    _OvixMenuName.clear();
    _OvixMenuElements.clear();
    const Ref<Engine::RectTransform> buttons[] = {_gpgSigninButton, _gpgSignoutButton, _gpgAchievementsButton,
                                                  _gcAchievementsButton};
    std::shared_ptr<Ovix::Menu> owner;
    // The first button that has an owning menu decides the menu for all of them; the others are
    // looked up in that menu only.
    for (const Ref<Engine::RectTransform>& button : buttons)
    {
        if (button && (owner = Utils::OvixMenu::FindObjectOwner(button->GetGameObject())))
            break;
    }
    // Without an owning menu the controller stays inert.
    if (!owner)
        return;
    _OvixMenuName = owner->title;
    for (const Ref<Engine::RectTransform>& button : buttons)
    {
        // The title check keeps a button assigned to two fields from being entered twice.
        if (!button || ElementTitle(button))
            continue;
        // A button with no linked element stays out of the map, and SetElementState then leaves it
        // alone.
        if (const std::shared_ptr<Ovix::MenuElement> element = Utils::OvixMenu::FindLinkedElement(owner, button))
            _OvixMenuElements.emplace_back(button, element->title);
    }
}

void StoreServicesButtonsController::Update()
{
    const bool authenticating = StoreServices::Authenticating();
    const bool authenticated = StoreServices::Authenticated();
    // Polled each frame, but acted on only when one of the two values differs from the last seen.
    // Both start as true, so the first Update refreshes the buttons unless the services report
    // exactly that.
    if (authenticating == _authenticating && authenticated == _authenticated)
        return;
    _authenticating = authenticating;
    _authenticated = authenticated;
    if (const std::shared_ptr<Ovix::Menu> menu = GetOvixMenu())
        UpdateElementsState(menu);
}

void StoreServicesButtonsController::OnMenuTurnOn(const std::shared_ptr<Ovix::Menu>& menu, bool)
{
    // Without the check for an empty name, a controller that found no owner would match a menu
    // with an empty title.
    if (menu && !_OvixMenuName.empty() && menu->title == _OvixMenuName)
        UpdateElementsState(menu);
}

std::shared_ptr<Ovix::Menu> StoreServicesButtonsController::GetOvixMenu() const
{
    if (_OvixMenuName.empty())
        return nullptr;
    return Ovix::PlayerMenus::GetMenuWithName(_OvixMenuName);
}

void StoreServicesButtonsController::UpdateElementsState(const std::shared_ptr<Ovix::Menu>& menu)
{
    UpdateElementsState_GooglePlayGames(menu);
}

// The result points into _OvixMenuElements and is valid only until that list changes. Null means
// the button is not mapped.
const std::string* StoreServicesButtonsController::ElementTitle(const Ref<Engine::RectTransform>& rt) const
{
    for (const auto& [button, title] : _OvixMenuElements)
        if (button == rt)
            return &title;
    return nullptr;
}

bool StoreServicesButtonsController::SetElementState(std::shared_ptr<Ovix::Menu> menu,
                                                     const Ref<Engine::RectTransform>& rt, bool visible,
                                                     bool interactable)
{
    const std::string* title = rt ? ElementTitle(rt) : nullptr;
    if (!title)
        return false;
    // A caller may pass no menu; the owning one is then looked up by name.
    if (!menu)
        menu = GetOvixMenu();
    if (!menu)
        return false;
    // A copy: showing or hiding may reach back into the map.
    const std::string element = *title;
    bool changed = false;
    const Ref<Engine::CanvasGroup> group = rt->GetComponent<Engine::CanvasGroup>();
    // Usability is read from the button's own canvas group; without one it is neither compared nor
    // set.
    if (group && group->interactable != interactable)
    {
        Utils::OvixMenu::SetElementInteractableState(menu, element, interactable);
        changed = true;
    }
    // This tests the whole hierarchy: a button under an inactive parent counts as hidden even if
    // it is active itself. Asking for it to be visible then makes the call below and reports a
    // change each time.
    if (rt->GetGameObject()->ActiveInHierarchy() == visible)
        return changed;
    Utils::OvixMenu::SetElementVisibility(menu, element, visible, false);
    return true;
}

// Only the _gpgAchievementsButton can be visible here, and only when StoreEnabled is set. While
// authentication runs it stays visible but cannot be used; being signed in is not required.
void StoreServicesButtonsController::UpdateElementsState_GooglePlayGames(const std::shared_ptr<Ovix::Menu>& menu)
{
    bool changed = SetElementState(menu, _gcAchievementsButton, false, false);
    // The |= matters: unlike ||, it runs each call even after an earlier one has reported a
    // change.
    changed |= SetElementState(menu, _gpgSigninButton, false, false);
    changed |= SetElementState(menu, _gpgSignoutButton, false, false);
    changed |= SetElementState(menu, _gpgAchievementsButton, Utils::Achievements::StoreEnabled,
                               !StoreServices::Authenticating());
    if (changed && menu)
        menu->Recalculate();
}

void StoreServicesButtonsController::UpdateElementsState_GameCenter(const std::shared_ptr<Ovix::Menu>& menu)
{
    bool changed = SetElementState(menu, _gpgSigninButton, false, false);
    changed |= SetElementState(menu, _gpgSignoutButton, false, false);
    changed |= SetElementState(menu, _gpgAchievementsButton, false, false);
    // Stricter than the Google Play variant: the button is usable only when signed in and no
    // authentication is running.
    changed |= SetElementState(menu, _gcAchievementsButton, Utils::Achievements::StoreEnabled,
                               StoreServices::Authenticated() && !StoreServices::Authenticating());
    if (changed && menu)
        menu->Recalculate();
}

void StoreServicesButtonsController::UpdateElementsState_Default(const std::shared_ptr<Ovix::Menu>& menu)
{
    bool changed = false;
    // A copy: the map is not to change under the walk.
    const auto mapped = _OvixMenuElements;
    // Walks the map rather than the four fields, so it hides exactly the buttons that have an
    // element.
    for (const auto& [button, title] : mapped)
        changed |= SetElementState(menu, button, false, false);
    if (changed && menu)
        menu->Recalculate();
}

void StoreServicesButtonsController::Describe(TypeBuilder<StoreServicesButtonsController>& type)
{
    type.Field("_gpgSigninButton", &StoreServicesButtonsController::_gpgSigninButton)
        .Field("_gpgSignoutButton", &StoreServicesButtonsController::_gpgSignoutButton)
        .Field("_gpgAchievementsButton", &StoreServicesButtonsController::_gpgAchievementsButton)
        .Field("_gcAchievementsButton", &StoreServicesButtonsController::_gcAchievementsButton);
}
ENGINE_REGISTER(StoreServicesButtonsController);

} // namespace Kestrum
