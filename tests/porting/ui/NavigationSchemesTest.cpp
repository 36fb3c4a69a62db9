/*
 * Checks how UINavigationScheme links the controls of a canvas for pad play and which control it
 * selects. The fixture writes two canvases as JSON, ties the first to the Chapters menu, and
 * SetUp() starts the game and fetches that menu and its scheme. Tests then hide or lock controls,
 * turn the menu on or emit axis events, and read the result from the controls' navigation fields
 * or from the event system's selection. The second canvas belongs to no menu and is used by the
 * last test.
 */
#include "tests/support/PortingTest.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/SettingsManager.h"
#include "framework/interface/Menu.h"
#include "framework/interface/MenuElement.h"
#include "framework/interface/PlayerMenus.h"
#include "porting/core/input/InputEvents.h"
#include "porting/ui/UIHide.h"
#include "porting/ui/UINavigationScheme.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace Kestrum
{
namespace
{

using Engine::Selectable;
using InputSystem::AxisAction;
using InputSystem::InputEvents;

// Builds the JSON of one button. The id becomes its ConstantID, which a menu element refers to by
// linkedUiID. The extra text goes straight after the last component, so it has to begin with a
// comma, as the UIHide of Continue does. Doubled braces are literal ones to fmt.
std::string Control(std::string_view name, int id, std::string_view extra = {})
{
    return fmt::format(R"({{"name": "{}", "components": [{{"type": "RectTransform"}}, {{"type": "Image"}},
        {{"type": "Button"}}, {{"type": "CanvasGroup"}}, {{"type": "ConstantID", "constantID": {}}}{}]}})",
                       name, id, extra);
}

/// A chapters-like menu: Continue (hidden while there is no save), three rows in a circle, and a Back button whose
/// holder is hidden always.
class NavigationSchemes : public PortingTest
{
protected:
    NavigationSchemes()
    {
        PatchManager("SettingsManager", R"({"movementMethod": "None"})");
        // The four plain placeholders take Continue and Row1 to Row3, and the last one puts Back
        // inside Holder. The paths in _elements start at the canvas, so Back is "./Holder/Back";
        // renaming a control means changing its path here too.
        WriteContent(
            "ui/Rows.json",
            fmt::format(R"({{"name": "RowsCanvas", "components": [{{"type": "RectTransform"}}, {{"type": "Canvas"}},
            {{"type": "UINavigationScheme", "_schemeType": "CircularVertical",
              "_firstSelectedElement": ["./Continue", "./Row1"],
              "_schemeCircular": {{"_elements": ["./Continue", "./Row1", "./Row2", "./Row3", "./Holder/Back"]}}}}],
          "children": [{}, {}, {}, {},
            {{"name": "Holder", "components": [{{"type": "RectTransform"}},
              {{"type": "UIHide", "_objectToHide": ".", "_hideCondition": "Always"}}], "children": [{}]}}]}})",
                        Control("Continue", 1, R"(, {"type": "UIHide", "_objectToHide": ".",
                                                   "_hideCondition": "IfNoSavedGamesExists"})"),
                        Control("Row1", 2), Control("Row2", 3), Control("Row3", 4), Control("Back", 5)));
        // This scheme names its one link outright, from A down to B, instead of deriving links
        // from a circle.
        WriteContent("ui/Loose.json", fmt::format(R"({{"name": "Loose", "components": [{{"type": "RectTransform"}},
            {{"type": "Canvas"}}, {{"type": "UINavigationScheme", "_firstSelectedElement": ["./A"],
              "_scheme": {{"_elements": [{{"_UIElement": "./A", "_selectOnDown": ["./B"]}}]}}}}],
            "children": [{}, {}]}})",
                                                  Control("A", 1), Control("B", 2)));
        // Each linkedUiID matches an id passed to Control() above: 1 is Continue and 5 is Back.
        // The element titles differ from the object names for those two, so the number is what
        // joins them.
        PatchManager("MenuManager", R"({"menus": [
            {"type": "Menu", "title": "Chapters", "menuSource": "EngineUiPrefab", "canvas": "ui/Rows.json",
             "elements": [{"type": "MenuButton", "title": "ContinueGameButton", "ID": 0, "linkedUiID": 1},
                          {"type": "MenuButton", "title": "Row1", "ID": 1, "linkedUiID": 2},
                          {"type": "MenuButton", "title": "Row2", "ID": 2, "linkedUiID": 3},
                          {"type": "MenuButton", "title": "Row3", "ID": 3, "linkedUiID": 4},
                          {"type": "MenuButton", "title": "BackButton", "ID": 4, "linkedUiID": 5}]}]})");
    }

    void SetUp() override
    {
        Start();
        // The porting layer starts on touch; these tests play by pad.
        GetSettings()->inputMethod = Ovix::InputMethod::KeyboardOrController;
        // The menus exist only after Start(). A failed ASSERT in SetUp() makes GoogleTest skip the
        // test body, so the tests can use menu and scheme without checking them.
        menu = Ovix::PlayerMenus::GetMenuWithName("Chapters");
        ASSERT_TRUE(menu && menu->RuntimeCanvas());
        scheme = menu->RuntimeCanvas()->GetComponent<UINavigationScheme>();
        ASSERT_TRUE(scheme);
    }

    Ref<Selectable> Named(std::string_view name)
    {
        for (const Ref<Selectable>& each : menu->RuntimeCanvas()->GetComponentsInChildren<Selectable>(true))
            if (each->GetGameObject()->Name() == name)
                return each;
        // The failure is recorded without ending the test, since a function that returns a value
        // cannot use the ASSERT macros.
        ADD_FAILURE() << "no " << name;
        return {};
    }
    static std::string NameOf(const Ref<Selectable>& selectable)
    {
        return selectable ? selectable->GetGameObject()->Name() : "none";
    }
    // Gives "none" when nothing is selected, so that a test can compare an empty selection as
    // text.
    static std::string Selected()
    {
        const Ref<GameObject> selected = Engine::EventSystem::Current()->CurrentSelectedGameObject();
        return selected ? selected->Name() : "none";
    }

    std::shared_ptr<Ovix::Menu> menu;
    Ref<UINavigationScheme> scheme;
};

TEST_F(NavigationSchemes, TheCircleSkipsHiddenAndLockedControlsAndTheMenuOpensOnTheFirstValidOne)
{
    // The row is locked before the menu opens, so the links made on opening already leave it out.
    // Of Continue, Row1, Row2, Row3 and Back only Row1 and Row3 remain valid, and each becomes the
    // other's neighbour both up and down.
    Named("Row2")->GetComponent<Engine::CanvasGroup>()->interactable = false;
    menu->TurnOn(false);
    RunFrames(5);
    EXPECT_EQ(scheme->OvixMenuID(), menu->id);
    EXPECT_EQ(Selected(), "Row1") << "Continue is hidden without a save";
    EXPECT_EQ(NameOf(Named("Row1")->navigation.selectOnDown), "Row3") << "past the locked row";
    EXPECT_EQ(NameOf(Named("Row3")->navigation.selectOnDown), "Row1") << "round, past the hidden Back";
    EXPECT_EQ(NameOf(Named("Row1")->navigation.selectOnUp), "Row3");
    EXPECT_EQ(Named("Row1")->navigation.mode, Engine::Navigation::Mode::Explicit);
    EXPECT_TRUE(UINavigationScheme::IsUIElementHidden(Named("Back")->GetGameObject()))
        << "hidden through its holder while still active";
    // ActiveSelf() tells only the object's own flag, which hiding the holder does not change.
    // Asking that flag alone would therefore take Back for a visible control.
    EXPECT_TRUE(Named("Back")->GetGameObject()->ActiveSelf());
}

TEST_F(NavigationSchemes, ACircleWithOneValidControlChangesNothing)
{
    // With Row2 and Row3 locked, and Continue and Back hidden, Row1 is the only one left. The
    // scheme then leaves its navigation as it was rather than linking it to itself.
    for (std::string_view locked : {"Row2", "Row3"})
        Named(locked)->GetComponent<Engine::CanvasGroup>()->interactable = false;
    // A copy, not a reference, so that ApplyScheme() cannot change the value it is compared with.
    const Engine::Navigation before = Named("Row1")->navigation;
    scheme->ApplyScheme();
    EXPECT_EQ(Named("Row1")->navigation.mode, before.mode);
    EXPECT_FALSE(Named("Row1")->navigation.selectOnDown);
}

TEST_F(NavigationSchemes, ADirectionWithNothingOfTheMenuSelectedSelectsTheFirstControl_ButNotUnderTouch)
{
    menu->TurnOn(false);
    RunFrames(5);
    ASSERT_TRUE(scheme->IsAxisSubscribed()) << "from the second enabling on";
    Engine::EventSystem::Current()->SetSelectedGameObject({});
    // With the selection cleared, the axis event brings back the first valid entry of
    // _firstSelectedElement. Continue comes first there but is hidden, so Row1 is chosen.
    InputEvents::Emit::OnAxisTrigger(AxisAction::UIVertical, -1, 0);
    RunFrames(2);
    EXPECT_EQ(Selected(), "Row1");

    // Row3 is part of the circle, so the scheme does not answer the event. If it did, the
    // selection would move on to Row1.
    Engine::EventSystem::Current()->SetSelectedGameObject(Named("Row3")->GetGameObject());
    InputEvents::Emit::OnAxisTrigger(AxisAction::UIVertical, -1, 0);
    RunFrames(2);
    EXPECT_EQ(Selected(), "Row3") << "a control of the scheme is left to the engine's navigation";

    // Under touch neither route may select a control: first the axis event is tried, then closing
    // and reopening the menu, which under the pad selected Row1.
    GetSettings()->inputMethod = Ovix::InputMethod::TouchScreen;
    Engine::EventSystem::Current()->SetSelectedGameObject({});
    InputEvents::Emit::OnAxisTrigger(AxisAction::UIVertical, -1, 0);
    RunFrames(2);
    EXPECT_EQ(Selected(), "none");
    menu->TurnOff(false);
    RunFrame();
    menu->TurnOn(false);
    RunFrames(5);
    EXPECT_EQ(Selected(), "none");
}

TEST_F(NavigationSchemes, ASchemeOutsideAnyMenuBindsToNoneButStillApplies)
{
    const Ref<GameObject> loose = AddJson(R"({"name": "Host", "template": "ui/Loose.json"})");
    RunFrames(2);
    const Ref<UINavigationScheme> free = loose->GetComponent<UINavigationScheme>();
    // The host was added directly and no menu uses its canvas, so the scheme keeps the unbound ID.
    EXPECT_EQ(free->OvixMenuID(), UINavigationScheme::unboundMenuID);
    const Ref<Selectable> a = loose->GetTransform()->Find("A")->GetComponent<Selectable>();
    EXPECT_FALSE(a->navigation.selectOnDown) << "nothing is applied on its own";
    // Being unbound does not block an explicit call: the link from A to B appears now, although
    // two frames had passed without it.
    free->ApplyScheme();
    EXPECT_EQ(NameOf(a->navigation.selectOnDown), "B");
}

} // namespace
} // namespace Kestrum
