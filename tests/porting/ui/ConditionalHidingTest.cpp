/*
 * Builds a title menu with four buttons, each with its own hide condition, and checks which are
 * still active after the menu has been turned on. Hiding works only through a menu: the condition
 * is looked at when the menu turns on, and an object outside a menu stays visible even if its
 * condition is met. The last test covers the highlight component on the same buttons, which
 * selects a control when the pointer enters it.
 */
#include "tests/support/PortingTest.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "framework/interface/Menu.h"
#include "framework/interface/MenuElement.h"
#include "framework/interface/PlayerMenus.h"
#include "framework/save/SaveSystem.h"
#include "porting/ui/UIHide.h"
#include "porting/ui/UIHightlight.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace Kestrum
{
namespace
{

// Gives the JSON of one button. Doubled braces come out as single ones, and the text in hide is
// put straight after the "_objectToHide" value, so it has to start with a comma or be empty. The
// id goes into the ConstantID component, by which a menu element finds its button.
std::string Hidden(std::string_view name, int id, std::string_view hide)
{
    return fmt::format(R"({{"name": "{}", "components": [{{"type": "RectTransform"}}, {{"type": "Image"}},
        {{"type": "Button"}}, {{"type": "UIHightlight"}}, {{"type": "ConstantID", "constantID": {}}},
        {{"type": "UIHide", "_objectToHide": "."{}}}]}})",
                       name, id, hide);
}

/// A title menu whose buttons hide by their conditions; "Stray" stands outside any menu.
class ConditionalHiding : public PortingTest
{
protected:
    // The ids 1 to 4 given to the buttons must match the linkedUiID values of the menu elements
    // below. The ID values 0 to 3 are a separate count of the elements. One platform button names
    // a platform other than this build's and one names its own, so both outcomes are seen.
    ConditionalHiding()
    {
        PatchManager("SettingsManager", R"({"movementMethod": "None"})");
        WriteContent(
            "ui/Title.json",
            fmt::format(
                R"({{"name": "TitleCanvas", "components": [{{"type": "RectTransform"}},
            {{"type": "Canvas"}}], "children": [{}, {}, {}, {}]}})",
                Hidden("Continue", 1, R"(, "_hideCondition": "IfNoSavedGamesExists")"),
                Hidden("Console", 2,
                       R"(, "_hideCondition": "OnSpecifiedPlatforms", "_hideOnPlatforms": ["PLATFORM_PS4"])"),
                Hidden("Phone", 3,
                       R"(, "_hideCondition": "OnSpecifiedPlatforms", "_hideOnPlatforms": ["PLATFORM_ANDROID"])"),
                Hidden("Achievements", 4, R"(, "_hideCondition": "IfAchievementsIngameUIDisabled")")));
        PatchManager("MenuManager", R"({"menus": [
            {"type": "Menu", "title": "Title", "menuSource": "EngineUiPrefab", "canvas": "ui/Title.json",
             "elements": [{"type": "MenuButton", "title": "ContinueGameButton", "ID": 0, "linkedUiID": 1},
                          {"type": "MenuButton", "title": "ConsoleButton", "ID": 1, "linkedUiID": 2},
                          {"type": "MenuButton", "title": "PhoneButton", "ID": 2, "linkedUiID": 3},
                          {"type": "MenuButton", "title": "AchievementsButton", "ID": 3, "linkedUiID": 4}]}]})");
    }

    // Runs before each test body, with the menu already turned on and two frames passed, so that
    // hiding has taken effect when a test begins. A failed assertion here keeps the body from
    // running with a null menu.
    void SetUp() override
    {
        Start();
        title = Ovix::PlayerMenus::GetMenuWithName("Title");
        ASSERT_TRUE(title);
        title->TurnOn(false);
        RunFrames(2);
    }

    // Also finds buttons that are hidden, as the tests read ActiveSelf from the result.
    Ref<GameObject> InTitle(std::string_view name)
    {
        return title->RuntimeCanvas()->GetTransform()->Find(name)->GetGameObject();
    }

    std::shared_ptr<Ovix::Menu> title;
};

TEST_F(ConditionalHiding, ContinueHidesWithoutASaveAndComesBackOnTheNextTurnOnAfterOne)
{
    EXPECT_FALSE(InTitle("Continue")->ActiveSelf());
    // The menu element is hidden together with its object, so the menu does not go on counting a
    // button that cannot be seen.
    EXPECT_FALSE(title->GetElementWithName("ContinueGameButton")->IsVisible());

    // The save is waited for rather than expected at once. Its existence alone does not bring the
    // button back until the menu has been turned off and on again.
    Ovix::SaveSystem::SaveGame(0, 0, true);
    ASSERT_TRUE(RunUntil([] { return Ovix::SaveSystem::DoesSaveExist(0); }, 3));
    EXPECT_FALSE(InTitle("Continue")->ActiveSelf()) << "checked again only when the menu turns on";
    title->TurnOff(false);
    RunFrame();
    title->TurnOn(false);
    RunFrame();
    EXPECT_TRUE(InTitle("Continue")->ActiveSelf());
    EXPECT_TRUE(title->GetElementWithName("ContinueGameButton")->IsVisible());
}

TEST_F(ConditionalHiding, PlatformsAndTheAchievementsScreenDecideTheRest_AndAStrayObjectIsLeftAlone)
{
    const Ref<GameObject> console = InTitle("Console");
    EXPECT_TRUE(console->ActiveSelf()) << "another platform's button is never touched";
    // As its condition does not hold, the component leaves the object alone and never ties itself
    // to a menu.
    EXPECT_EQ(console->GetComponent<UIHide>()->OvixMenuID(), UIHide::unboundMenuID);
    EXPECT_FALSE(InTitle("Phone")->ActiveSelf()) << "this build presents itself as a phone";
    EXPECT_FALSE(InTitle("Achievements")->ActiveSelf()) << "no in-game achievements screen in this build";

    const Ref<GameObject> stray = AddJson(R"({"name": "Stray", "components": [{"type": "RectTransform"},
        {"type": "UIHide", "_objectToHide": ".", "_hideCondition": "Always"}]})");
    RunFrames(2);
    EXPECT_TRUE(stray->ActiveSelf());
    EXPECT_EQ(stray->GetComponent<UIHide>()->OvixMenuID(), UIHide::unboundMenuID);
    // The condition itself is met, so it is the lack of a menu that keeps the object visible.
    EXPECT_TRUE(stray->GetComponent<UIHide>()->IsHideConditionMet());
}

TEST_F(ConditionalHiding, ThePointerSelectsOnlyAControlThatCanBePressed)
{
    const Ref<GameObject> console = InTitle("Console");
    Engine::PointerEventData pointer(Engine::EventSystem::Current());
    // Calls the handler directly with made-up pointer data, so no pointer has to move.
    console->GetComponent<UIHightlight>()->OnPointerEnter(pointer);
    EXPECT_EQ(Engine::EventSystem::Current()->CurrentSelectedGameObject(), console);

    // Clears the selection first. Otherwise the button would still be selected from the step
    // above, and the last check could not tell that the handler had refused it.
    Engine::EventSystem::Current()->SetSelectedGameObject({});
    console->GetComponent<Engine::Button>()->SetInteractable(false);
    console->GetComponent<UIHightlight>()->OnPointerEnter(pointer);
    EXPECT_FALSE(Engine::EventSystem::Current()->CurrentSelectedGameObject());
}

} // namespace
} // namespace Kestrum
