#include "porting/ui/map/GameMap.h"

#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "framework/core/EventManager.h"
#include "framework/core/GVar.h"
#include "framework/core/GlobalVariables.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/Menu.h"
#include "framework/interface/PlayerMenus.h"
#include "porting/core/KSEngine.h"
#include "porting/core/input/InputEvents.h"
#include "porting/ui/map/MapSite.h"

#include <algorithm>

namespace Kestrum
{

namespace
{

Ref<Engine::EventSystem> MenusEventSystem()
{
    const Ref<Ovix::PlayerMenus> playerMenus = Ovix::VaraZirizev::GetPlayerMenus();
    return playerMenus ? playerMenus->EventSystem() : Ref<Engine::EventSystem>();
}

/// No pad navigation, with the explicit neighbours kept.
void NoNavigation(Engine::Button& button)
{
    button.navigation.mode = Engine::Navigation::Mode::None;
}

} // namespace

bool GameMap::MapSiteHorizontalPositionComparer::operator()(const Ref<Engine::Button>& a,
                                                            const Ref<Engine::Button>& b) const
{
    if (!a || !b)
        return !a && b;
    return a->GetTransform()->Position().x < b->GetTransform()->Position().x;
}

bool GameMap::MapSiteVerticalPositionComparer::operator()(const Ref<Engine::Button>& a,
                                                          const Ref<Engine::Button>& b) const
{
    if (!a || !b)
        return !a && b;
    return a->GetTransform()->Position().y < b->GetTransform()->Position().y;
}

bool GameMap::OnMenuTurnOn(std::shared_ptr<Ovix::Menu>, bool, bool isMine)
{
    if (isMine)
        UpdateGameMap();
    return true;
}

void GameMap::OnOvixMenuComponentAwake()
{
    variableChanges = Ovix::EventManager::OnVariableChange.Subscribe(this, &GameMap::OnVariableChange);
}

void GameMap::OnOvixMenuComponentDestroy()
{
    variableChanges = {};
    siteUpdate.Stop();
}

void GameMap::OnVariableChange(std::shared_ptr<Ovix::GVar> variable)
{
    if (!variable || variable->id != _mapTierOvixVariableID)
        return;
    const std::shared_ptr<Ovix::Menu> menu = GetOvixMenu();
    if (menu && !menu->IsOff())
        UpdateGameMap();
}

void GameMap::UpdateGameMap()
{
    if (_mapTiers.empty())
        return;
    const std::shared_ptr<Ovix::GVar> tier = Ovix::GlobalVariables::GetVariable(_mapTierOvixVariableID);
    const int index = std::clamp(tier ? tier->IntegerValue() : 0, 0, static_cast<int>(_mapTiers.size()) - 1);
    for (int i = 0; i < static_cast<int>(_mapTiers.size()); ++i)
        if (_mapTiers[i])
            _mapTiers[i]->GetGameObject()->SetActive(i == index);
    UpdateMapSites(index);
}

void GameMap::UpdateMapSites(int index)
{
    if (const Ref<KSEngine> engine = KSEngine::Instance())
        engine->RestartTask(siteUpdate, UpdateMapSitesTask(this, index));
}

Task GameMap::UpdateMapSitesTask(Ref<GameMap> self, int index)
{
    self->_mapSiteBtnsHorizontal.clear();
    self->_mapSiteBtnsVertical.clear();
    co_await Engine::NextFrame();
    if (!self)
        co_return;
    if (index < 0 || index >= static_cast<int>(self->_mapTiers.size()) || !self->_mapTiers[index])
        co_return;

    int selected = -1;
    for (const Ref<MapSite>& site : self->_mapTiers[index]->GetComponentsInChildren<MapSite>())
    {
        const Ref<Engine::Button> button = site->GetComponent<Engine::Button>();
        if (!button)
            continue;
        if (site->CheckPinVisibility())
        {
            button->SetInteractable(true);
            if (site->CheckCurrentScene())
                selected = static_cast<int>(self->_mapSiteBtnsHorizontal.size());
            self->_mapSiteBtnsHorizontal.push_back(button);
        }
        else
        {
            NoNavigation(*button);
            button->SetInteractable(false);
        }
    }
    self->_mapSiteBtnsVertical = self->_mapSiteBtnsHorizontal;
    self->_uiDeselector.SetElements(
        std::vector<Ref<Component>>(self->_mapSiteBtnsHorizontal.begin(), self->_mapSiteBtnsHorizontal.end()));
    self->SelectObject(std::max(selected, 0), false);
    self->SetupNavigation();
}

void GameMap::SetupNavigation()
{
    for (const bool vertical : {false, true})
    {
        std::vector<Ref<Engine::Button>>& list = vertical ? _mapSiteBtnsVertical : _mapSiteBtnsHorizontal;
        if (list.empty())
            return;
        if (list.size() == 1)
        {
            NoNavigation(*list.front());
            return;
        }
        if (vertical)
            std::stable_sort(list.begin(), list.end(), MapSiteVerticalPositionComparer{});
        else
            std::stable_sort(list.begin(), list.end(), MapSiteHorizontalPositionComparer{});
        const std::size_t count = list.size();
        for (std::size_t i = 0; i < count; ++i)
        {
            Engine::Navigation& navigation = list[i]->navigation;
            const Ref<Engine::Button>& previous = list[(i + count - 1) % count];
            const Ref<Engine::Button>& next = list[(i + 1) % count];
            navigation.mode = Engine::Navigation::Mode::Explicit;
            if (vertical)
            {
                navigation.selectOnUp = next;
                navigation.selectOnDown = previous;
            }
            else
            {
                navigation.selectOnLeft = previous;
                navigation.selectOnRight = next;
            }
        }
    }
}

void GameMap::SelectObject(int index, bool vertical)
{
    const std::vector<Ref<Engine::Button>>& list = vertical ? _mapSiteBtnsVertical : _mapSiteBtnsHorizontal;
    const Ref<Engine::EventSystem> eventSystem = MenusEventSystem();
    if (index < 0 || index >= static_cast<int>(list.size()) || !eventSystem || !list[index])
        return;
    eventSystem->SetSelectedGameObject(list[index]->GetGameObject());
}

bool GameMap::IsOurObjectSelected() const
{
    const Ref<Engine::EventSystem> eventSystem = MenusEventSystem();
    if (!eventSystem || !eventSystem->CurrentSelectedGameObject())
        return false;
    const Ref<Engine::Button> button = eventSystem->CurrentSelectedGameObject()->GetComponent<Engine::Button>();
    if (!button)
        return false;
    // The horizontal list is kept sorted by x once navigation is set up; buttons at one x are searched through.
    const auto [first, last] = std::equal_range(_mapSiteBtnsHorizontal.begin(), _mapSiteBtnsHorizontal.end(), button,
                                                MapSiteHorizontalPositionComparer{});
    return std::find(first, last, button) != last;
}

void GameMap::OnAxisTrigger(InputSystem::AxisAction axis, int trigger, int)
{
    if (trigger == 0 || (axis != InputSystem::AxisAction::UIHorizontal && axis != InputSystem::AxisAction::UIVertical))
        return;
    if (!IsActiveAndEnabled() || IsOurObjectSelected())
        return;
    const bool vertical = axis == InputSystem::AxisAction::UIVertical;
    SelectObject(trigger < 0 ? static_cast<int>(_mapSiteBtnsHorizontal.size()) - 1 : 0, vertical);
}

void GameMap::OnEnable()
{
    axisTriggers = InputSystem::InputEvents::OnAxisTrigger.Subscribe(this, &GameMap::OnAxisTrigger);
}

void GameMap::OnDisable()
{
    axisTriggers = {};
}

void GameMap::LateUpdate()
{
    const Ref<Ovix::SettingsManager> settings = Ovix::VaraZirizev::GetSettingsManager();
    if (settings && settings->inputMethod != Ovix::InputMethod::KeyboardOrController)
        _uiDeselector.Update();
}

void GameMap::Describe(TypeBuilder<GameMap>& type)
{
    type.Base<OvixMenuComponentBase>()
        .Field("_mapTierOvixVariableID", &GameMap::_mapTierOvixVariableID)
        .Field("_mapTiers", &GameMap::_mapTiers);
}
ENGINE_REGISTER(GameMap);

} // namespace Kestrum
