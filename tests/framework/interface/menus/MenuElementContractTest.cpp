/*
 * Pins down what menu elements share through their base: visibility events, scrolling limits, IDs,
 * copying, and binding to scene UI objects. Most tests build an element by hand, call it directly
 * and compare the events gathered by the fixture's subscriptions. Scrolling is tested with a small
 * list type defined here, because the base needs a slot count and an item count to work with. The
 * last test binds a button to real objects in two identical canvases.
 */
#include "framework/interface/MenuElement.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "framework/core/EventManager.h"
#include "framework/interface/Menu.h"
#include "framework/interface/Ovix_ShiftInventory.h"
#include "framework/interface/menus/MenuButton.h"
#include "framework/interface/menus/MenuLabel.h"
#include "tests/support/GameTest.h"

using namespace Ovix;

namespace Ovix
{

/// A slot list of a given length, scrolled through the base's shift.
class ListProbe final : public MenuElement
{
public:
    int items = 10;

    std::shared_ptr<MenuElement> DuplicateSelf(bool, bool) override { return DuplicateAs<ListProbe>(); }
    // The total number of items, not the visible slots. The largest offset is this less numSlots.
    int MaxSlotsForOffset() const override { return items; }
    void Shift(Ovix_ShiftInventory shiftType, int amount) override
    {
        // The base does the arithmetic, given the visible slots and the total. With 4 slots and 10
        // items the offset can run from 0 to 6.
        MenuElement::Shift(shiftType, numSlots, items, amount);
    }
    void SetSlots(int count) { numSlots = count; }

    static void Describe(TypeBuilder<ListProbe>& type) { type.Base<MenuElement>().Field("items", &ListProbe::items); }
};
ENGINE_REGISTER(ListProbe);

} // namespace Ovix

namespace
{

class MenuElementContractTest : public GameTest
{
public:
    void SetUp() override
    {
        GameTest::SetUp();
        Start();
        RunFrame();
    }

    // Declared before the subscriptions, so it exists before the first of them can write to it and
    // is destroyed after them all.
    std::vector<std::string> events;
    Subscription shown = EventManager::OnMenuElementShow.Subscribe(
        [this](std::shared_ptr<MenuElement> element) { events.push_back("show " + element->title); });
    Subscription hidden = EventManager::OnMenuElementHide.Subscribe(
        [this](std::shared_ptr<MenuElement> element) { events.push_back("hide " + element->title); });
    // The offset is read inside the callback, so the recorded number shows that the event comes
    // after the move.
    Subscription shifted =
        EventManager::OnMenuElementShift.Subscribe([this](std::shared_ptr<MenuElement> element, Ovix_ShiftInventory) {
            events.push_back("shift " + element->title + " " + std::to_string(element->GetOffset()));
        });
};

TEST_F(MenuElementContractTest, VisibilityRaisesItsEventOnlyWhenItChanges)
{
    const auto label = std::make_shared<MenuLabel>();
    label->title = "Score";
    // An element starts out visible, so this call changes nothing and raises no event. The
    // repeated hide further down is silent for the same reason.
    label->SetVisible(true);
    label->SetVisible(false);
    label->SetVisible(false);
    label->SetVisible(true);
    EXPECT_EQ(events, (std::vector<std::string>{"hide Score", "show Score"}));
}

TEST_F(MenuElementContractTest, ShiftingKeepsTheLastPageFullAndStopsAtTheStart)
{
    const auto list = std::make_shared<ListProbe>();
    list->title = "Saves";
    list->SetSlots(4);
    struct Case
    {
        int from;
        Ovix_ShiftInventory type;
        int amount;
        int expected;
    };
    // The limit is 10 - 4 = 6. From 4, a shift by 4 would reach 8 and is cut to 6, so the last
    // page still fills all four slots. From 2, going back 4 would give -2 and stops at 0.
    const Case cases[] = {{4, Ovix_ShiftInventory::ShiftNext, 4, 6},
                          {6, Ovix_ShiftInventory::ShiftNext, 1, 6},
                          {2, Ovix_ShiftInventory::ShiftPrevious, 4, 0},
                          {0, Ovix_ShiftInventory::ShiftPrevious, 1, 0}};
    for (const Case& each : cases)
    {
        // Set directly, so that each case starts from its own offset whatever the one before it
        // left.
        list->offset = each.from;
        list->Shift(each.type, each.amount);
        EXPECT_EQ(list->GetOffset(), each.expected) << each.from << " by " << each.amount;
    }
    // Only the shifts that moved it are announced.
    EXPECT_EQ(events, (std::vector<std::string>{"shift Saves 6", "shift Saves 0"}));
}

TEST_F(MenuElementContractTest, OffsetsAreKeptWithinTheList)
{
    const auto list = std::make_shared<ListProbe>();
    list->SetSlots(4);
    // SetOffset limits the value in both directions: 9 becomes 6 and -3 becomes 0.
    list->SetOffset(9);
    EXPECT_EQ(list->GetOffset(), 6);
    list->SetOffset(-3);
    EXPECT_EQ(list->GetOffset(), 0);
    // Writing the field skips the limit, as happens when a list gets shorter under a kept offset.
    // LimitOffset then brings it back.
    list->offset = 8;
    list->LimitOffset();
    EXPECT_EQ(list->GetOffset(), 6);
}

TEST_F(MenuElementContractTest, AnElementThatCannotShiftSaysSoAndStays)
{
    const auto button = std::make_shared<MenuButton>();
    button->title = "Back";
    button->Shift(Ovix_ShiftInventory::ShiftNext, 1);
    EXPECT_EQ(button->GetOffset(), 0);
    EXPECT_THAT(Warnings(), testing::Contains(testing::HasSubstr("The MenuElement Back cannot be 'Shifted'")));
}

TEST_F(MenuElementContractTest, ALabelWithoutALineIsNeverTranslated)
{
    const auto label = std::make_shared<MenuLabel>();
    label->lineID = -1;
    // Language 2 is asked for, but a lineID of -1 has no translation to look up, so the text comes
    // back as given.
    EXPECT_EQ(label->TranslateLabel("Options", 2), "Options");
}

TEST_F(MenuElementContractTest, IDsStepPastThoseInUseInOnePass)
{
    const auto label = std::make_shared<MenuLabel>();
    label->ID = 0;
    // The list is walked once, in the order given: 0 raises the ID to 1, 1 raises it to 2, 3 does
    // not match, and 2 raises it to 3. The 3 already passed is not looked at again, so the order
    // of the list decides the result.
    label->UpdateID({0, 1, 3, 2});
    EXPECT_EQ(label->ID, 3);
    EXPECT_EQ(label->IDString(), "3");
}

TEST_F(MenuElementContractTest, ARunTimeCopyKeepsTheDesignersFieldsAndItsID)
{
    const auto button = std::make_shared<MenuButton>();
    button->Declare();
    button->ID = 7;
    button->title = "Quit";
    button->label = "Quit game";
    button->buttonClickType = Ovix_ButtonClickType::Crossfade;
    button->switchMenuTitle = "Confirm";
    // DuplicateSelf returns the base type. The cast, with the assertion after it, proves that the
    // copy is still a button.
    const auto copy = std::dynamic_pointer_cast<MenuButton>(button->DuplicateSelf(false, false));
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, button);
    EXPECT_EQ(copy->ID, 7);
    EXPECT_EQ(copy->IDString(), "7");
    EXPECT_EQ(copy->label, "Quit game");
    EXPECT_EQ(copy->buttonClickType, Ovix_ButtonClickType::Crossfade);
    EXPECT_EQ(copy->switchMenuTitle, "Confirm");
    EXPECT_TRUE(copy->isClickable);
}

/// Two copies of one canvas: each element binds inside the canvas it is given, hidden children included.
TEST_F(MenuElementContractTest, AnElementBindsInsideItsOwnCanvasAndAgainWithoutDoublingItsClick)
{
    // The "%" is replaced by a name to make two canvases alike. Both hold an object with constant
    // ID 55, under an inactive panel, so a search through active objects alone, or through the
    // whole scene, would not do.
    const std::string canvas = R"({"name": "%", "components": [{"type": "RectTransform"}, {"type": "Canvas"}],
        "children": [{"name": "Panel", "active": false, "children": [{"name": "Ok", "components": [
            {"type": "RectTransform"}, {"type": "Button"}, {"type": "ConstantID", "constantID": 55}]}]}]})";
    const Ref<GameObject> first = AddJson(Engine::Text::ReplaceAll(canvas, "%", "First"));
    const Ref<GameObject> second = AddJson(Engine::Text::ReplaceAll(canvas, "%", "Second"));
    RunFrame();

    const auto menu = std::make_shared<Menu>();
    menu->title = "Dialog";
    menu->menuSource = MenuSource::EngineUiInScene;
    const auto button = std::make_shared<MenuButton>();
    button->title = "Ok";
    button->linkedUiID = 55;
    button->buttonClickType = Ovix_ButtonClickType::CustomScript;
    // Bound twice on purpose. The second binding must replace the first click listener, or the
    // single click below would be counted twice.
    button->LoadEngineUI(menu, second->GetComponent<Engine::Canvas>());
    button->LoadEngineUI(menu, second->GetComponent<Engine::Canvas>());
    ASSERT_TRUE(button->uiButton);
    // Two parents up from "Ok", past "Panel", is the canvas root. It must be the second one,
    // though the first holds the same ID.
    EXPECT_EQ(button->uiButton->GetTransform()->Parent()->Parent()->GetGameObject(), second);

    int clicks = 0;
    const Subscription counting = EventManager::OnMenuElementClick.Subscribe(
        [&](std::shared_ptr<Menu>, std::shared_ptr<MenuElement>, int, int) { ++clicks; });
    button->uiButton->onClick.Invoke();
    EXPECT_EQ(clicks, 1);

    // A button with no such object inside the canvas says so.
    button->linkedUiID = 56;
    button->LoadEngineUI(menu, first->GetComponent<Engine::Canvas>());
    EXPECT_FALSE(button->uiButton);
    EXPECT_THAT(Warnings(), testing::Contains(testing::HasSubstr("Cannot find linked UI Element for Ok")));
}

} // namespace
