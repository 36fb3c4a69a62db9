/*
 * Drives the achievements screen through a real menu and canvas built from JSON: settings name the
 * achievement list, the list names objectives, and the screen turns them into pages of cells
 * copied from a template. Tests change pages by calling the screen, by raising axis triggers or by
 * raising menu clicks, then read the cells, the page indicator and the buttons back from the
 * canvas. Content has to be written before Start, so the constructor prepares the common part and
 * StartScreen adds what varies between tests. CurrentPage counts from 0, while the indicator shows
 * pages from 1.
 */
#include "tests/support/PortingTest.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"
#include "framework/core/EventManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/Menu.h"
#include "framework/interface/MenuElement.h"
#include "framework/interface/PlayerMenus.h"
#include "porting/core/InputAction.h"
#include "porting/core/input/InputEvents.h"
#include "porting/core/utils/OvixMenu.h"
#include "porting/services/AchievementManager.h"
#include "porting/ui/AchievementsMenu.h"
#include "porting/ui/AchievementsMenuEntry.h"
#include "tests/porting/ui/MenuCanvas.h"

#include <gmock/gmock.h>

namespace Kestrum
{
namespace
{

using testing::Each;
using testing::ElementsAre;
using Scope = AchievementManager::OperationScope;

/// The achievements screen as a canvas menu: the three buttons linked to their elements, a grid of cells and the
/// template of a cell, with a placeholder cell left in the grid.
constexpr std::string_view canvas = R"({"name": "AchievementsCanvas", "components": [{"type": "RectTransform"},
  {"type": "Canvas"}, {"type": "AchievementsMenu", "_achievementsContainer": "AchievementsCanvas/Grid",
   "_achievementPrefab": "AchievementsCanvas/Cell", "_pageIndicator": "AchievementsCanvas/Page",
   "_titleColor": [1, 1, 0, 1], "_lockIcon": "art/lock.svg", "_fixedGridSize": FIXED}],
 "children": [
  {"name": "Prev", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"},
     {"type": "CanvasGroup"}, {"type": "ConstantID", "constantID": 31}]},
  {"name": "Next", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"},
     {"type": "CanvasGroup"}, {"type": "ConstantID", "constantID": 32}]},
  {"name": "Back", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"},
     {"type": "CanvasGroup"}, {"type": "ConstantID", "constantID": 33}]},
  {"name": "Page", "components": [{"type": "RectTransform"}, {"type": "UiText"}]},
  {"name": "Grid", "components": [{"type": "RectTransform"}], "children": [
     {"name": "Placeholder", "components": [{"type": "RectTransform"}, {"type": "AchievementsMenuEntry"}]}]},
  {"name": "Cell", "components": [{"type": "RectTransform"}, {"type": "AchievementsMenuEntry",
     "_bgImage": "AchievementsCanvas/Cell/Bg", "_iconImage": "AchievementsCanvas/Cell/Icon",
     "_lockImage": "AchievementsCanvas/Cell/Lock", "_titleComponent": "AchievementsCanvas/Cell/Title",
     "_descriptionComponent": "AchievementsCanvas/Cell/Text"}],
   "children": [{"name": "Bg", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
                {"name": "Icon", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
                {"name": "Lock", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
                {"name": "Title", "components": [{"type": "RectTransform"}, {"type": "UiText"}]},
                {"name": "Text", "components": [{"type": "RectTransform"}, {"type": "UiText"}]}]}]})";

// A minimal picture that serves as both the lock icon and the one achievement texture.
constexpr std::string_view square =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8"/></svg>)";

/// Seven achievements, objectives 10 to 16; 10 has a picture.
class AchievementsScreen : public PortingTest
{
protected:
    // Three pieces of content must agree: the objective IDs with those in the achievement list,
    // the linkedUiID values 31 to 33 with the ConstantID components of the canvas, and the canvas
    // path with the file that StartScreen writes.
    AchievementsScreen()
    {
        WriteContent("art/lock.svg", square);
        WriteContent("art/oil.svg", square);
        PatchManager("SettingsManager", R"({"movementMethod": "None"})");
        std::string objectives = R"({"ID": 10, "title": "A/Oily hands", "description": "Took the tin",
                                     "texture": "art/oil.svg"})";
        std::string list = R"({"objectiveId": 10})";
        // The first entry of both lists is written above without a comma, so each further one can
        // begin with one. For 11 this adds an objective titled "A/Deed 11" with neither a
        // description nor a texture. The cells later show "Deed 11", without the part up to the
        // slash.
        for (int id = 11; id <= 16; ++id)
        {
            objectives += R"(, {"ID": )" + std::to_string(id) + R"(, "title": "A/Deed )" + std::to_string(id) + "\"}";
            list += R"(, {"objectiveId": )" + std::to_string(id) + "}";
        }
        PatchManager("InventoryManager", R"({"objectives": [)" + objectives + "]}");
        WriteContent("resources/Achievements.json",
                     R"({"type": "AchievementsAsset", "_achievements": [)" + list + "]}");
        PatchManager("MenuManager", R"({"menus": [
            {"type": "Menu", "title": "Achievements", "id": 16, "menuSource": "EngineUiPrefab",
             "canvas": "ui/Achievements.json",
             "elements": [{"type": "MenuButton", "title": "PrevButton", "ID": 1, "linkedUiID": 31},
                          {"type": "MenuButton", "title": "NextButton", "ID": 2, "linkedUiID": 32},
                          {"type": "MenuButton", "title": "BackButton", "ID": 3, "linkedUiID": 33}]},
            {"type": "Menu", "title": "Pause", "id": 13}]})");
    }

    // Puts a JSON boolean in place of the word FIXED in the canvas text, then starts the game and
    // finds the screen. Without withList no achievement list is named in the settings, which is
    // how a game without achievements is set up. The menu is not turned on here, so a test can
    // look at the canvas before that.
    void StartScreen(bool withList = true, bool fixed = true)
    {
        std::string text(canvas);
        text.replace(text.find("FIXED"), 5, fixed ? "true" : "false");
        WriteContent("ui/Achievements.json", text);
        if (withList)
            PatchSettings(R"({"_achievementModule": {"_achievementsAsset": "resources/Achievements.json"}})");
        Start();
        menu = Ovix::PlayerMenus::GetMenuWithName("Achievements");
        ASSERT_TRUE(menu && menu->RuntimeCanvas());
        screen = menu->RuntimeCanvas()->GetComponent<AchievementsMenu>();
        ASSERT_TRUE(screen);
        // Discards the warnings of start-up.
        TakeWarnings();
    }

    Ref<GameObject> InCanvas(std::string_view name) { return InMenuCanvas(menu, name); }

    // Reads the grid's children afresh at each call, in child order, which is also the order of
    // the achievements. The number of cells can change with the page when the grid is not fixed.
    std::vector<Ref<AchievementsMenuEntry>> Cells()
    {
        std::vector<Ref<AchievementsMenuEntry>> cells;
        const Ref<Transform> grid = InCanvas("Grid")->GetTransform();
        cells.reserve(std::size_t(grid->ChildCount()));
        for (int i = 0; i < grid->ChildCount(); ++i)
            cells.push_back(grid->GetChild(i)->GetComponent<AchievementsMenuEntry>());
        return cells;
    }

    // Blank cells count too: their title component is disabled, but its text is read here as an
    // empty string.
    std::vector<std::string> Titles()
    {
        std::vector<std::string> titles;
        for (const Ref<AchievementsMenuEntry>& cell : Cells())
            titles.push_back(cell->_titleComponent->text);
        return titles;
    }

    // Looks at the CanvasGroup, not at the Button, since that is where the screen switches a
    // button on and off.
    bool Usable(std::string_view button) { return InCanvas(button)->GetComponent<Engine::CanvasGroup>()->interactable; }
    std::string Page() { return InCanvas("Page")->GetComponent<Engine::UiText>()->text; }

    std::shared_ptr<Ovix::Menu> menu;
    Ref<AchievementsMenu> screen;
};

TEST_F(AchievementsScreen, SevenAchievementsMakeTwoPagesOfSixCellsTheSecondMostlyBlank)
{
    StartScreen();
    // The placeholder is gone before the menu is first turned on, so it cannot shift the positions
    // of the real cells.
    EXPECT_EQ(InCanvas("Placeholder"), Ref<GameObject>());
    menu->TurnOn(false);
    // Seven achievements at six to a page need two pages, 7 / 6 rounded up.
    EXPECT_EQ(Page(), "1/2");
    EXPECT_THAT(Titles(), ElementsAre("Oily hands", "Deed 11", "Deed 12", "Deed 13", "Deed 14", "Deed 15"));
    EXPECT_EQ(Cells()[5]->GetGameObject()->Name(), "Cell_5");
    EXPECT_FALSE(Usable("Prev"));
    EXPECT_TRUE(Usable("Next"));

    screen->ChangePage(+1);
    EXPECT_EQ(Page(), "2/2");
    // The second page begins at position 6, which is objective 16, and the five cells left over
    // are blanked instead of removed.
    EXPECT_THAT(Titles(), ElementsAre("Deed 16", "", "", "", "", ""));
    EXPECT_FALSE(Cells()[1]->_titleComponent->Enabled());
    EXPECT_EQ(Cells()[1]->_bgImage->color, Color::black);
    EXPECT_TRUE(Usable("Prev"));
    EXPECT_FALSE(Usable("Next"));

    // Right on the last page only refreshes the indicator.
    InCanvas("Page")->GetComponent<Engine::UiText>()->text = "stale";
    screen->ChangePage(+1);
    EXPECT_EQ(screen->CurrentPage(), 1);
    EXPECT_EQ(Page(), "2/2");
}

TEST_F(AchievementsScreen, WithoutAFixedGridTheLastPageHasOnlyItsCells)
{
    StartScreen(true, false);
    menu->TurnOn(false);
    screen->ChangePage(+1);
    // The last page holds the remainder, 7 - 6 = 1 cell. Turning back must build the full six
    // again.
    EXPECT_EQ(Cells().size(), 1u);
    screen->ChangePage(-1);
    EXPECT_EQ(Cells().size(), 6u);
}

TEST_F(AchievementsScreen, WithoutAchievementsTheScreenShowsNoPageAndBlankCells)
{
    StartScreen(false);
    menu->TurnOn(false);
    // No pages at all gives "0/0" rather than "1/0", and both buttons are off. The fixed grid
    // still fills its six cells, all of them blank.
    EXPECT_EQ(Page(), "0/0");
    EXPECT_FALSE(Usable("Prev"));
    EXPECT_FALSE(Usable("Next"));
    EXPECT_THAT(Titles(), ElementsAre("", "", "", "", "", ""));
}

TEST_F(AchievementsScreen, UnlockedCellsShowTheirIconAndColoursAndLockedOnesTheLock)
{
    StartScreen();
    menu->TurnOn(false);
    const Ref<AchievementsMenuEntry> oil = Cells()[0];
    EXPECT_EQ(oil->_lockImage->sprite->SourcePath(), "art/lock.svg");
    // The icon depends on the picture, not on the lock: this cell is still locked and shows its
    // icon, while the next one has no texture and its icon image is off.
    EXPECT_TRUE(oil->_iconImage->Enabled());
    EXPECT_EQ(oil->_descriptionComponent->text, "Took the tin");
    EXPECT_FALSE(Cells()[1]->_iconImage->Enabled());
    const Ref<Engine::Sprite> icon = oil->_iconImage->sprite;
    ASSERT_TRUE(icon);
    EXPECT_FLOAT_EQ(icon->pixelsPerUnit, 100);

    // The screen follows the unlock while it is open, and keeps one sprite for the picture.
    AchievementManager::UnlockAchievement(10, Scope::IngameOnly);
    EXPECT_FALSE(oil->_lockImage->Enabled());
    // Yellow is the _titleColor set in the canvas for an unlocked title. The next cell is still
    // locked and keeps white.
    EXPECT_EQ(oil->_titleComponent->color, (Color{1, 1, 0, 1}));
    EXPECT_EQ(Cells()[1]->_titleComponent->color, Color::white);
    // Compares the references, so a second sprite made from the same file would fail here.
    EXPECT_EQ(oil->_iconImage->sprite, icon);
}

TEST_F(AchievementsScreen, ThePadTurnsPagesAndTheFocusMovesOffAButtonThatStopsWorking)
{
    StartScreen();
    menu->TurnOn(false);
    const Ref<Ovix::PlayerMenus> menus = Ovix::VaraZirizev::GetPlayerMenus();
    menus->SelectUIElement(InCanvas("Next"));
    // The selection is read after a frame has run, here and again after the page turn.
    RunFrame();
    ASSERT_TRUE(menus->IsEventSystemSelectingObject(InCanvas("Next")));

    // Page 0 becomes page 1, the last one. Next can no longer be used there, so the focus has to
    // go to Prev, or a pad would be left on a dead button.
    InputSystem::InputEvents::Emit::OnAxisTrigger(InputSystem::AxisAction::UIHorizontal, 1, 0);
    EXPECT_EQ(screen->CurrentPage(), 1);
    RunFrame();
    EXPECT_TRUE(menus->IsEventSystemSelectingObject(InCanvas("Prev")));

    // A vertical trigger of -1 must not count as a step back. The horizontal one that follows
    // does.
    InputSystem::InputEvents::Emit::OnAxisTrigger(InputSystem::AxisAction::UIVertical, -1, 0);
    EXPECT_EQ(screen->CurrentPage(), 1);
    InputSystem::InputEvents::Emit::OnAxisTrigger(InputSystem::AxisAction::UIHorizontal, -1, 0);
    EXPECT_EQ(screen->CurrentPage(), 0);
}

TEST_F(AchievementsScreen, ALanguageChangeRetextsThePageInPlaceAndAnEmptyGridHasNoPages)
{
    StartScreen();
    menu->TurnOn(false);
    screen->ChangePage(+1);
    // The false text shows whether the language change really writes the titles again. The page
    // must stay at 1, where the first cell is Deed 16.
    Cells()[0]->_titleComponent->text = "stale";
    Ovix::VaraZirizev::GetEventManager()->Call_OnChangeLanguage(0);
    EXPECT_EQ(screen->CurrentPage(), 1);
    EXPECT_EQ(Cells()[0]->_titleComponent->text, "Deed 16");

    // A grid with no columns or no rows has no cells, and so no pages however many achievements
    // there are. The next page change then falls back from page 1 to page 0 instead of staying out
    // of range.
    screen->_gridSize = {0, 3};
    EXPECT_EQ(screen->GetNumPages(), 0);
    screen->ChangePage(+1);
    EXPECT_EQ(screen->CurrentPage(), 0);
    EXPECT_EQ(Page(), "0/0");
}

TEST_F(AchievementsScreen, BackOutsideTheTitleSceneReturnsToThePause)
{
    StartScreen();
    menu->TurnOn(false);
    RunFrame();
    // Raises the click event with the menu and the element, in place of a real press on the
    // button. Next moves to page 1, which the last check relies on.
    Ovix::VaraZirizev::GetEventManager()->Call_OnMenuElementClick(menu, menu->GetElementWithName("NextButton"), 0, 0);
    EXPECT_EQ(screen->CurrentPage(), 1);
    Ovix::VaraZirizev::GetEventManager()->Call_OnMenuElementClick(menu, menu->GetElementWithName("BackButton"), 0, 0);
    // Gives the switch from this menu to the pause menu time to finish before both are read.
    RunFor(1);
    EXPECT_TRUE(menu->IsOff());
    EXPECT_TRUE(Ovix::PlayerMenus::GetMenuWithName("Pause")->IsOn());
    // Pages keep their place while the screen is off.
    menu->TurnOn(false);
    EXPECT_EQ(Page(), "2/2");
}

} // namespace
} // namespace Kestrum
