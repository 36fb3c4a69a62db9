/*
 * Checks the helpers that show, hide, disable and look up the elements of a menu together with the
 * canvas objects linked to them. Each test runs a game whose Pause menu is drawn from a small
 * canvas, calls the helpers, and looks at the element's flags, at the object in the canvas or at
 * the returned value. What ties the two sides together is a number: the element's linkedUiID
 * against the object's constantID. The game has to be started, as SetUp does, before InCanvas or
 * the two shared pointers can be used.
 */
#include "tests/support/PortingTest.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/SettingsManager.h"
#include "framework/interface/Menu.h"
#include "framework/interface/MenuElement.h"
#include "framework/interface/PlayerMenus.h"
#include "porting/core/utils/OvixMenu.h"

#include <gmock/gmock.h>

namespace Kestrum
{
namespace
{

namespace Elements = Utils::OvixMenu;

/// A pause menu drawn by a canvas: its Resume button is linked to the element ResumeButton, its Decoration to no
/// element, and its Inner canvas, nested in the menu's, belongs to no menu.
constexpr std::string_view pauseCanvas = R"({"name": "PauseCanvas", "components": [{"type": "RectTransform"},
  {"type": "Canvas"}],
 "children": [
  {"name": "Resume", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"},
     {"type": "CanvasGroup"}, {"type": "ConstantID", "constantID": 11}]},
  {"name": "Decoration", "components": [{"type": "RectTransform"}, {"type": "ConstantID", "constantID": 99}]},
  {"name": "Inner", "components": [{"type": "RectTransform"}, {"type": "Canvas"}],
   "children": [{"name": "Deep", "components": [{"type": "RectTransform"}]}]}]})";

class MenuElementVisibility : public PortingTest
{
protected:
    // Canvas file and manager data are written in the constructor, so they are in place when SetUp
    // starts the game.
    MenuElementVisibility()
    {
        PatchManager("SettingsManager", R"({"movementMethod": "None"})");
        WriteContent("ui/PauseCanvas.json", pauseCanvas);
        // ResumeButton has linkedUiID 11, the constantID of the Resume object. Spare asks for 12,
        // which no object in the canvas carries, and the canvas's 99 is asked for by no element.
        PatchManager("MenuManager", R"({"menus": [
            {"type": "Menu", "title": "Pause", "menuSource": "EngineUiPrefab", "canvas": "ui/PauseCanvas.json",
             "elements": [{"type": "MenuButton", "title": "ResumeButton", "ID": 1, "linkedUiID": 11},
                          {"type": "MenuButton", "title": "Spare", "ID": 2, "linkedUiID": 12}]},
            {"type": "Menu", "title": "Options"}]})");
    }

    // The ASSERT ends SetUp with a fatal failure if the menu or its runtime canvas is missing, so
    // the test body does not run on null pointers.
    void SetUp() override
    {
        Start();
        pause = Ovix::PlayerMenus::GetMenuWithName("Pause");
        ASSERT_TRUE(pause && pause->RuntimeCanvas());
        resume = pause->GetElementWithName("ResumeButton");
        TakeWarnings();
    }

    // Searches by RectTransform because each object of the canvas has one, and returns the first
    // whose name matches. A missing name is reported as a non-fatal failure and gives an empty
    // reference, so the calling test carries on.
    Ref<GameObject> InCanvas(std::string_view name)
    {
        for (const Ref<Engine::RectTransform>& rect :
             pause->RuntimeCanvas()->GetComponentsInChildren<Engine::RectTransform>(true))
            if (rect->GetGameObject()->Name() == name)
                return rect->GetGameObject();
        ADD_FAILURE() << "no " << name << " in the canvas";
        return {};
    }

    std::shared_ptr<Ovix::Menu> pause;
    std::shared_ptr<Ovix::MenuElement> resume;
};

TEST_F(MenuElementVisibility, HidingAnElementSwitchesItsFlagsAndTheObjectOfItsSlot)
{
    const Ref<GameObject> button = InCanvas("Resume");
    // Hiding comes before showing, so each pass makes a real change, and the element ends up
    // visible again for the calls by object below.
    for (const bool visible : {false, true})
    {
        Elements::SetElementVisibility(pause, "ResumeButton", visible, true);
        EXPECT_EQ(resume->IsVisible(), visible);
        EXPECT_EQ(resume->isClickable, visible);
        EXPECT_EQ(button->ActiveSelf(), visible);
    }
    // By its UI object, and by its layout rectangle.
    Elements::SetElementVisibility(pause, button, false, false);
    EXPECT_FALSE(resume->IsVisible());
    EXPECT_FALSE(button->ActiveSelf());
    // The call before this one hid the button through its GameObject, so the rectangle has to lead
    // to the same element for both checks to turn true.
    Elements::SetElementVisibility(pause, button->GetComponent<Engine::RectTransform>(), true, false);
    EXPECT_TRUE(resume->IsVisible());
    EXPECT_TRUE(button->ActiveSelf());
}

TEST_F(MenuElementVisibility, AnObjectThatNoElementLinksToIsStillSwitched)
{
    const Ref<GameObject> decoration = InCanvas("Decoration");
    // Its constantID is 99, while the menu's elements link to 11 and 12, so the lookup finds
    // nothing.
    EXPECT_FALSE(Elements::FindLinkedElement(pause, decoration));
    Elements::SetElementVisibility(pause, decoration, false, true);
    EXPECT_FALSE(decoration->ActiveSelf());
    // Switching an unlinked object must not spill over to an element of the same menu.
    EXPECT_TRUE(resume->IsVisible());

    // Missing menus, names and objects change nothing.
    Elements::SetElementVisibility(nullptr, "ResumeButton", false, true);
    Elements::SetElementVisibility(pause, "", false, true);
    Elements::SetElementVisibility(pause, Ref<Engine::RectTransform>{}, false, true);
    // Both keys miss here: no element has the name, and there is no object to fall back on.
    Elements::SetElementVisibility(pause, "NoSuchElement", Ref<GameObject>{}, false, true);
    // Each call above asked for hiding, so an element that is still visible shows that none of
    // them reached it.
    EXPECT_TRUE(resume->IsVisible());
}

TEST_F(MenuElementVisibility, LinkedElementsAndOwnersAreFoundFromTheirObjects)
{
    EXPECT_EQ(Elements::FindLinkedElement(pause, InCanvas("Resume")), resume);
    EXPECT_EQ(Elements::FindObjectOwner(InCanvas("Resume")), pause);
    // A canvas nested in the menu's, which belongs to no menu, leads to the menu of its parent.
    EXPECT_EQ(Elements::FindObjectOwner(InCanvas("Deep")), pause);
    // An object outside the menu's canvas has no menu to lead to, so the result is empty.
    EXPECT_FALSE(Elements::FindObjectOwner(AddObject("Loose")));
    EXPECT_EQ(Elements::GetObjectToSelect(pause, "ResumeButton", 0), InCanvas("Resume"));
    // An unknown element and a null menu both give an empty result, not a failure.
    EXPECT_FALSE(Elements::GetObjectToSelect(pause, "NoSuchElement", 0));
    EXPECT_FALSE(Elements::GetObjectToSelect(nullptr, "ResumeButton", 0));
}

TEST_F(MenuElementVisibility, InteractableStateReachesTheCanvasGroupsAndTheElementsOwnUI)
{
    const Ref<GameObject> button = InCanvas("Resume");
    // The element is named by its title here and passed as a pointer further down, so both ways in
    // are covered.
    Elements::SetElementInteractableState(pause, "ResumeButton", false);
    // Resume carries the CanvasGroup and the Button on one object, so a single call must be
    // visible on both components.
    EXPECT_FALSE(button->GetComponent<Engine::CanvasGroup>()->interactable);
    EXPECT_FALSE(button->GetComponent<Engine::Button>()->IsInteractable());
    Elements::SetElementInteractableState(pause, resume, true);
    EXPECT_TRUE(button->GetComponent<Engine::CanvasGroup>()->interactable);
    EXPECT_TRUE(button->GetComponent<Engine::Button>()->IsInteractable());
}

TEST_F(MenuElementVisibility, ElementsTakeFocusUnlessThePlayerUsesTouch)
{
    // The porting layer starts on the touch screen; a mouse player is set here.
    GetSettings()->inputMethod = Ovix::InputMethod::MouseAndKeyboard;
    EXPECT_TRUE(Elements::IsElementSelectionAllowed());
    // The input method is changed in mid-run without a restart, so the helper has to read the
    // setting at each call.
    GetSettings()->inputMethod = Ovix::InputMethod::TouchScreen;
    EXPECT_FALSE(Elements::IsElementSelectionAllowed());
    GetSettings()->inputMethod = Ovix::InputMethod::KeyboardOrController;
    EXPECT_TRUE(Elements::IsElementSelectionAllowed());
}

} // namespace
} // namespace Kestrum
