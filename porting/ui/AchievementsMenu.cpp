/*
 * Shows the achievements from the settings one page at a time in a list of cells that is resized
 * to fit. Buttons and the horizontal axis both go through ChangePage, which clamps the page and
 * then refreshes cells, buttons and indicator; achievement and language changes refresh the cells
 * alone. Cell contents, button states and the indicator are all derived from _currentPage. The
 * event subscriptions last from OnEnable to OnDisable.
 */
#include "porting/ui/AchievementsMenu.h"

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"
#include "framework/core/EventManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/Menu.h"
#include "framework/interface/PlayerMenus.h"
#include "porting/core/InputAction.h"
#include "porting/core/KSEngine.h"
#include "porting/core/KSSettings.h"
#include "porting/core/input/InputEvents.h"
#include "porting/core/utils/Achievements.h"
#include "porting/core/utils/OvixMenu.h"
#include "porting/services/AchievementManager.h"
#include "porting/ui/AchievementsMenuEntry.h"
#include "porting/ui/MenuEntryList.h"
#include "porting/ui/OvixMenu.h"
#include "porting/ui/ScreenSwitch.h"
#include "porting/ui/UINavigationScheme.h"

#include <algorithm>

namespace Kestrum
{

namespace
{

using Elements = OvixMenu::Achievements::Elements;

/// The cells past the last achievement.
const Color blankColor{0, 0, 0, 1};

std::vector<Achievement> SettingsAchievements()
{
    return KSEngine::SettingsOrDefaults()->AchievementModule().Achievements();
}

} // namespace

void AchievementsMenu::OnOvixMenuComponentAwake()
{
    // Clears the entries already under the container, so that the first refresh starts without
    // them.
    Entries placeholders = MenuEntries_Get();
    MenuEntries_Clear(placeholders);
}

void AchievementsMenu::OnEnable()
{
    // All three subscriptions go into one collection, which OnDisable clears at once.
    enabledEvents +=
        AchievementManager::OnAchievementStateChanged.Subscribe(this, &AchievementsMenu::OnAchievementStateChanged);
    enabledEvents += Ovix::EventManager::OnChangeLanguage.Subscribe(this, &AchievementsMenu::OnChangeLanguage);
    enabledEvents += InputSystem::InputEvents::OnAxisTrigger.Subscribe(this, &AchievementsMenu::OnAxisTrigger);
}

void AchievementsMenu::OnDisable()
{
    enabledEvents.Clear();
}

bool AchievementsMenu::OnMenuTurnOn(std::shared_ptr<Ovix::Menu>, bool, bool isMine)
{
    // Refreshes only for this component's own menu; the answer is true either way.
    if (isMine)
    {
        UpdateAchievementsList();
        UpdatePrevNextButtons();
    }
    return true;
}

void AchievementsMenu::OnOwnElementClick(const std::shared_ptr<Ovix::Menu>&, std::string_view title)
{
    if (title == Elements::PrevButton::Name)
        ChangePage(-1);
    else if (title == Elements::NextButton::Name)
        ChangePage(+1);
    else if (title == Elements::BackButton::Name)
        ScreenSwitch::Back(*this);
}

void AchievementsMenu::OnAchievementStateChanged(const Achievement&)
{
    UpdateAchievementsList();
}

void AchievementsMenu::OnChangeLanguage(int)
{
    UpdateAchievementsList();
}

void AchievementsMenu::OnAxisTrigger(InputSystem::AxisAction axis, int trigger, int)
{
    // A trigger of 0 is no page turn; any other value is used as the page delta itself.
    if (axis == InputSystem::AxisAction::UIHorizontal && trigger != 0)
        ChangePage(trigger);
}

int AchievementsMenu::GetNumPages() const
{
    const int count = static_cast<int>(SettingsAchievements().size());
    const int perPage = PerPage();
    // A grid of no cells shows no page.
    if (count <= 0 || perPage <= 0)
        return 0;
    // Rounds up: with 6 cells a page, 7 achievements give (7 + 5) / 6 = 2 pages, and 6 give 11 / 6
    // = 1.
    return (count + perPage - 1) / perPage;
}

void AchievementsMenu::ChangePage(int delta)
{
    const int pages = GetNumPages();
    // Stops at both ends without wrapping: on the last of 2 pages, +1 gives clamp(2, 0, 1) = 1 and
    // nothing is rebuilt. The check for no pages comes first because clamp needs an upper bound no
    // less than its lower one.
    const int page = pages <= 0 ? 0 : std::clamp(_currentPage + delta, 0, pages - 1);
    if (page != _currentPage)
    {
        _currentPage = page;
        UpdateAchievementsList();
        UpdatePrevNextButtons();
    }
    UpdatePageIndicator();
}

void AchievementsMenu::UpdatePageIndicator()
{
    if (!_pageIndicator)
        return;
    const int pages = GetNumPages();
    // The page counts from 0 inside and from 1 on screen: page 0 of 2 reads "1/2", and no pages
    // read "0/0".
    _pageIndicator->text = std::to_string(pages <= 0 ? 0 : _currentPage + 1) + "/" + std::to_string(pages);
}

void AchievementsMenu::UpdateAchievementsList()
{
    // A negative product of the grid's sides counts as no cells, which keeps the clamp below
    // valid.
    const int perPage = std::max(PerPage(), 0);
    const std::vector<Achievement> achievements = SettingsAchievements();
    const int count = static_cast<int>(achievements.size());
    const int first = perPage * _currentPage;
    // With 7 achievements, 6 cells a page and page 1, first is 6: a fixed grid still wants 6
    // cells, a loose one clamp(1, 0, 6) = 1.
    const int wanted = std::clamp(_fixedGridSize ? perPage : count - first, 0, perPage);

    Entries entries = MenuEntries_Get();
    MenuEntryList<AchievementsMenuEntry>::Resize(entries, static_cast<std::size_t>(wanted), _achievementPrefab,
                                                 _achievementsContainer);

    for (std::size_t i = 0; i < entries.size(); ++i)
    {
        const int index = first + static_cast<int>(i);
        // A fixed grid reaches this on a last page that is not full; blanking overwrites what an
        // earlier page left in a reused cell.
        if (index >= count)
        {
            entries[i]->SetContent({}, blankColor, {}, blankColor, _bgColorUnachieved, {}, blankColor, {});
            continue;
        }
        const Achievement& achievement = achievements[static_cast<std::size_t>(index)];
        const bool unlocked = Utils::Achievements::IsAchieved(achievement.objectiveId);
        entries[i]->SetContent(achievement.GetTitle(), unlocked ? _titleColor : _titleColorUnachieved,
                               achievement.GetDescription(), unlocked ? _descrColor : _descrColorUnachieved,
                               unlocked ? _bgColor : _bgColorUnachieved, IconFor(achievement.GetTexture(unlocked)),
                               unlocked ? _iconColor : _iconColorUnachieved,
                               unlocked ? Ref<Engine::Sprite>() : _lockIcon);
    }
    // Recalculated after the cells are in place, since their number may have changed; skipped when
    // no menu has this name.
    if (const std::shared_ptr<Ovix::Menu> menu = Ovix::PlayerMenus::GetMenuWithName(OvixMenu::Achievements::Name))
        menu->Recalculate();
}

Ref<Engine::Sprite> AchievementsMenu::IconFor(const Ref<Engine::Texture>& texture)
{
    if (!texture)
        return {};
    // Drops pairs whose texture or sprite is gone, so the search below cannot hand out a dead
    // sprite.
    std::erase_if(icons, [](const auto& icon) { return !icon.first || !icon.second; });
    for (const auto& [known, sprite] : icons)
        if (known == texture)
            return sprite;
    // Reached when the texture has no sprite yet; without the pair kept here, each refresh would
    // create another one.
    const Ref<Engine::Sprite> sprite = Engine::Sprite::Create(texture, {}, {0.5f, 0.5f}, 100);
    icons.emplace_back(texture, sprite);
    return sprite;
}

void AchievementsMenu::UpdatePrevNextButtons()
{
    const std::shared_ptr<Ovix::Menu> menu = GetOvixMenu();
    const int pages = GetNumPages();
    const bool prevUsable = _currentPage > 0;
    const bool nextUsable = _currentPage < pages - 1;
    Ref<GameObject> prev;
    Ref<GameObject> next;
    enum class Focus
    {
        None,
        Prev,
        Next,
        Back,
    } focus = Focus::None;
    // Without a menu no button is found and focus stays None, so only the schemes and the
    // indicator are updated.
    if (menu)
    {
        prev = Utils::OvixMenu::GetObjectToSelect(menu, Elements::PrevButton::Name, 0);
        next = Utils::OvixMenu::GetObjectToSelect(menu, Elements::NextButton::Name, 0);
        const Ref<GameObject> back = Utils::OvixMenu::GetObjectToSelect(menu, Elements::BackButton::Name, 0);
        if (const Ref<Ovix::PlayerMenus> menus = Ovix::VaraZirizev::GetPlayerMenus())
        {
            // The focus is read before the buttons change state, because disabling the selected
            // one could lose the selection.
            if (prev && menus->IsEventSystemSelectingObject(prev))
                focus = Focus::Prev;
            else if (next && menus->IsEventSystemSelectingObject(next))
                focus = Focus::Next;
            else if (back && menus->IsEventSystemSelectingObject(back))
                focus = Focus::Back;
        }
        Utils::OvixMenu::SetElementInteractableState(menu, Elements::PrevButton::Name, prevUsable);
        Utils::OvixMenu::SetElementInteractableState(menu, Elements::NextButton::Name, nextUsable);
    }
    UINavigationScheme::ApplySchemesAbove(GetTransform());

    Ref<GameObject> select;
    // Keeps a focused page button selected, or moves to the opposite one when it has become
    // unusable: reaching the last of 2 pages with Next focused selects Prev. Focus on Back or
    // elsewhere is left as it is, and a single page leaves neither button to select.
    if (focus == Focus::Next)
        select = nextUsable ? next : (prevUsable ? prev : Ref<GameObject>());
    else if (focus == Focus::Prev)
        select = prevUsable ? prev : (nextUsable ? next : Ref<GameObject>());
    if (select)
        if (const Ref<Ovix::PlayerMenus> menus = Ovix::VaraZirizev::GetPlayerMenus())
            menus->SelectUIElement(select);
    UpdatePageIndicator();
}

AchievementsMenu::Entries AchievementsMenu::MenuEntries_Get() const
{
    return MenuEntryList<AchievementsMenuEntry>::Get(_achievementsContainer);
}

void AchievementsMenu::MenuEntries_Clear(Entries& entries)
{
    MenuEntryList<AchievementsMenuEntry>::Clear(entries);
}

void AchievementsMenu::MenuEntries_Remove(Entries& entries, int index)
{
    MenuEntryList<AchievementsMenuEntry>::Remove(entries, index);
}

void AchievementsMenu::MenuEntries_AddNew(Entries& entries)
{
    MenuEntryList<AchievementsMenuEntry>::AddNew(entries, _achievementPrefab, _achievementsContainer);
}

void AchievementsMenu::GridSize::Describe(TypeBuilder<GridSize>& type)
{
    type.Field("x", &GridSize::x).Field("y", &GridSize::y);
}

void AchievementsMenu::Describe(TypeBuilder<AchievementsMenu>& type)
{
    // The current page and the icon cache are left undescribed, as they are state of the running
    // screen.
    type.Base<OvixMenuComponentBase>()
        .Field("_gridSize", &AchievementsMenu::_gridSize)
        .Field("_fixedGridSize", &AchievementsMenu::_fixedGridSize)
        .Field("_achievementsContainer", &AchievementsMenu::_achievementsContainer)
        .Field("_achievementPrefab", &AchievementsMenu::_achievementPrefab)
        .Field("_pageIndicator", &AchievementsMenu::_pageIndicator)
        .Field("_bgColor", &AchievementsMenu::_bgColor)
        .Field("_iconColor", &AchievementsMenu::_iconColor)
        .Field("_titleColor", &AchievementsMenu::_titleColor)
        .Field("_descrColor", &AchievementsMenu::_descrColor)
        .Field("_bgColorUnachieved", &AchievementsMenu::_bgColorUnachieved)
        .Field("_iconColorUnachieved", &AchievementsMenu::_iconColorUnachieved)
        .Field("_titleColorUnachieved", &AchievementsMenu::_titleColorUnachieved)
        .Field("_descrColorUnachieved", &AchievementsMenu::_descrColorUnachieved)
        .Field("_lockIcon", &AchievementsMenu::_lockIcon);
}
ENGINE_REGISTER(AchievementsMenu);

} // namespace Kestrum
