#pragma once

#include "porting/core/InputAction.h"
#include "porting/ui/OvixMenuComponentBase.h"
#include "porting/ui/UIDeselector.h"

namespace Engine
{
class Button;
}

namespace Ovix
{
class GVar;
}

namespace Kestrum
{

/// The world map, bound to the framework menu "GameMap". It shows the tier of the map that a global integer variable
/// chooses, lets its unlocked sites be picked by pointer or pad, and links the site buttons left and right by their x
/// and up and down by their y, wrapping at the ends.
class GameMap final : public OvixMenuComponentBase
{
public:
    /// Orders buttons by their world x; an absent one first.
    struct MapSiteHorizontalPositionComparer
    {
        bool operator()(const Ref<Engine::Button>& a, const Ref<Engine::Button>& b) const;
    };
    /// By world y.
    struct MapSiteVerticalPositionComparer
    {
        bool operator()(const Ref<Engine::Button>& a, const Ref<Engine::Button>& b) const;
    };

    /// The global integer variable that picks the tier.
    int _mapTierOvixVariableID = 0;
    /// Index = tier.
    std::vector<Ref<Transform>> _mapTiers;

    std::string_view OvixMenuName() const override { return "GameMap"; }

    void UpdateGameMap();
    void UpdateMapSites(int index);
    void SetupNavigation();
    bool IsOurObjectSelected() const;
    void SelectObject(int index, bool vertical);

    const std::vector<Ref<Engine::Button>>& HorizontalButtons() const { return _mapSiteBtnsHorizontal; }
    const std::vector<Ref<Engine::Button>>& VerticalButtons() const { return _mapSiteBtnsVertical; }

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    static void Describe(TypeBuilder<GameMap>& type);

protected:
    void OnOvixMenuComponentAwake() override;
    void OnOvixMenuComponentDestroy() override;
    bool OnMenuTurnOn(std::shared_ptr<Ovix::Menu> menu, bool instant, bool isMine) override;

private:
    static Task UpdateMapSitesTask(Ref<GameMap> self, int index);
    void OnVariableChange(std::shared_ptr<Ovix::GVar> variable);
    void OnAxisTrigger(InputSystem::AxisAction axis, int trigger, int oldTrigger);

    TaskHandle siteUpdate;
    std::vector<Ref<Engine::Button>> _mapSiteBtnsHorizontal;
    std::vector<Ref<Engine::Button>> _mapSiteBtnsVertical;
    Subscription variableChanges;
    Subscription axisTriggers;
    /// Clears a site chosen by pad once the framework's cursor leaves it.
    UIDeselector _uiDeselector;
};

} // namespace Kestrum
