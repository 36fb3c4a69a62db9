#pragma once

#include "porting/ui/OvixMenuComponentBase.h"

#include <utility>
#include <vector>

namespace Engine
{
class RectTransform;
class Sprite;
class Texture;
class UiText;
} // namespace Engine

namespace Kestrum
{

namespace InputSystem
{
enum class AxisAction;
}

struct Achievement;
class AchievementsMenuEntry;

/// The in-game achievements screen: pages of cells coloured by whether each achievement is unlocked, turned with the
/// previous and next buttons or the pad's horizontal axis.
class AchievementsMenu final : public OvixMenuComponentBase
{
public:
    /// Cells per page: x × y.
    struct GridSize
    {
        int x = 2;
        int y = 3;

        static void Describe(TypeBuilder<GridSize>& type);
    };

    GridSize _gridSize;
    /// Every page shows x × y cells, blank ones after the last achievement.
    bool _fixedGridSize = true;
    Ref<Engine::RectTransform> _achievementsContainer;
    Ref<AchievementsMenuEntry> _achievementPrefab;
    /// "page/pages"; optional.
    Ref<Engine::UiText> _pageIndicator;
    Color _bgColor = Color::black;
    Color _iconColor = Color::white;
    Color _titleColor = Color::white;
    Color _descrColor{0.5f, 0.5f, 0.5f, 1};
    Color _bgColorUnachieved = Color::black;
    Color _iconColorUnachieved = Color::white;
    Color _titleColorUnachieved = Color::white;
    Color _descrColorUnachieved{0.5f, 0.5f, 0.5f, 1};
    Ref<Engine::Sprite> _lockIcon;

    std::string_view OvixMenuName() const override { return "Achievements"; }

    void ChangePage(int delta);
    int GetNumPages() const;
    int CurrentPage() const { return _currentPage; }
    void UpdateAchievementsList();
    void UpdatePrevNextButtons();
    void UpdatePageIndicator();

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(TypeBuilder<AchievementsMenu>& type);

protected:
    void OnOvixMenuComponentAwake() override;
    bool OnMenuTurnOn(std::shared_ptr<Ovix::Menu> menu, bool instant, bool isMine) override;
    void OnOwnElementClick(const std::shared_ptr<Ovix::Menu>& menu, std::string_view title) override;

private:
    using Entries = std::vector<Ref<AchievementsMenuEntry>>;

    int PerPage() const { return _gridSize.x * _gridSize.y; }
    Entries MenuEntries_Get() const;
    static void MenuEntries_Clear(Entries& entries);
    static void MenuEntries_Remove(Entries& entries, int index);
    void MenuEntries_AddNew(Entries& entries);
    /// One sprite for each texture, kept across refreshes.
    Ref<Engine::Sprite> IconFor(const Ref<Engine::Texture>& texture);
    void OnAchievementStateChanged(const Achievement& achievement);
    void OnChangeLanguage(int language);
    void OnAxisTrigger(InputSystem::AxisAction axis, int trigger, int oldTrigger);

    int _currentPage = 0;
    std::vector<std::pair<Ref<Engine::Texture>, Ref<Engine::Sprite>>> icons;
    Subscriptions enabledEvents;
};

} // namespace Kestrum
