/*
 * Start finds the menu that owns this object, remembers its id and the title of the linked
 * element, sets the visibility once and subscribes to menus turning on. Each later turn-on of that
 * same menu evaluates the condition again through Apply, so a change such as a new saved game
 * shows the next time the menu opens.
 */
#include "porting/ui/UIHide.h"

#include "framework/core/EventManager.h"
#include "framework/interface/Menu.h"
#include "framework/interface/MenuElement.h"
#include "porting/core/utils/Achievements.h"
#include "porting/core/utils/OvixMenu.h"
#include "porting/core/utils/SaveGames.h"

namespace Kestrum
{

namespace MenuUtils = Utils::OvixMenu;

bool UIHide::IsHideConditionMet() const
{
    switch (_hideCondition)
    {
    case HideCondition::Always: return true;
    case HideCondition::IfNoSavedGamesExists: return !Utils::SaveGames::IsAnySavedGameExists();
    case HideCondition::OnSpecifiedPlatforms:
        // Only a listed platform ever binds, so once bound the answer is known.
        return _OvixMenuID != unboundMenuID || Utils::PlatformInfo::IsCurrentPlatformInList(&_hideOnPlatforms);
    case HideCondition::IfAchievementsIngameUIDisabled: return !Utils::Achievements::IngameEnabled;
    case HideCondition::Never: return false;
    }
    // Reached by a stored number without an enumerator, such as 3; the object is then not hidden.
    return false;
}

void UIHide::All()
{
    _hideOnPlatforms.clear();
    // Covers the numbers from 0 up to and including PLATFORM_SWITCH, so a platform numbered above
    // it would not be listed.
    for (int value = 0; value <= static_cast<int>(Utils::PlatformInfo::Platform::PLATFORM_SWITCH); ++value)
        _hideOnPlatforms.push_back(static_cast<Utils::PlatformInfo::Platform>(value));
}

void UIHide::Start()
{
    // Both fields are registered in Describe and may arrive with a value. A leftover id would make
    // OnSpecifiedPlatforms count as met on an unlisted platform.
    _OvixMenuID = unboundMenuID;
    _OvixMenuElementTitle.clear();
    if (_hideCondition == HideCondition::Never)
        return;
    // Leaving before the id is set keeps the rule that IsHideConditionMet relies on: with this
    // condition, a bound component means a listed platform.
    if (_hideCondition == HideCondition::OnSpecifiedPlatforms &&
        !Utils::PlatformInfo::IsCurrentPlatformInList(&_hideOnPlatforms))
        return;
    const std::shared_ptr<Ovix::Menu> menu = MenuUtils::FindObjectOwner(GetGameObject());
    if (!menu)
        return;
    _OvixMenuID = menu->id;
    if (const MenuUtils::ElementPtr element = MenuUtils::FindLinkedElement(menu, _objectToHide))
        _OvixMenuElementTitle = element->title;
    Apply(menu);
    menuTurnOn = Ovix::EventManager::OnMenuTurnOn.Subscribe(this, &UIHide::OnMenuTurnOn);
}

void UIHide::OnDestroy()
{
    menuTurnOn = {};
}

void UIHide::Apply(const std::shared_ptr<Ovix::Menu>& menu)
{
    MenuUtils::SetElementVisibility(menu, _OvixMenuElementTitle, _objectToHide, !IsHideConditionMet(), true);
}

void UIHide::OnMenuTurnOn(std::shared_ptr<Ovix::Menu> menu, bool)
{
    if (menu && menu->id == _OvixMenuID)
        Apply(menu);
}

void UIHide::Describe(TypeBuilder<UIHide>& type)
{
    type.Field("_objectToHide", &UIHide::_objectToHide)
        .Field("_hideCondition", &UIHide::_hideCondition)
        .Field("_hideOnPlatforms", &UIHide::_hideOnPlatforms)
        .Field("_OvixMenuID", &UIHide::_OvixMenuID)
        .Field("_OvixMenuElementTitle", &UIHide::_OvixMenuElementTitle)
        .Method("All", &UIHide::All);
}
ENGINE_REGISTER(UIHide);

} // namespace Kestrum
