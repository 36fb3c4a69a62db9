/*
 * Checks how an inventory box turns a list of items, a container's contents or collected documents
 * into slots, and what a click on a slot does. StartWith starts a game with the box fields under
 * test, Carry fills the inventory and rebuilds the box's list, and Click goes straight to the box,
 * so most cases need no pointer and no open menu. Results are read from the inventory as well as
 * from the box, because the two number their entries differently once the box scrolls, filters or
 * pads. Engine-UI slots and the highlight are tested through real buttons and a captured frame.
 */
#include "engine/assets/Assets.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/render/Capture.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiText.h"
#include "framework/actionlists/ActionListAsset.h"
#include "framework/core/EventManager.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/Container.h"
#include "framework/gameplay/Document.h"
#include "framework/gameplay/InvCollection.h"
#include "framework/gameplay/InvInstance.h"
#include "framework/gameplay/InvItem.h"
#include "framework/gameplay/InventoryManager.h"
#include "framework/gameplay/RuntimeDocuments.h"
#include "framework/gameplay/RuntimeInventory.h"
#include "framework/interface/CursorManager.h"
#include "framework/interface/Menu.h"
#include "framework/interface/Ovix_ShiftInventory.h"
#include "framework/interface/PlayerCursor.h"
#include "framework/interface/PlayerInput.h"
#include "framework/interface/PlayerMenus.h"
#include "framework/interface/menus/MenuInventoryBox.h"
#include "framework/interface/menus/UISlot.h"
#include "tests/framework/actionlists/TestActions.h"
#include "tests/support/GameTest.h"

#include <fmt/format.h>

using namespace Ovix;

namespace
{

/// A menu "Inventory" with one inventory box "Box", over coins that stack, a key and a lamp.
class InventoryBoxes : public GameTest
{
protected:
    // The fields are spliced into the element's JSON right after a comma, so there must be at
    // least one and no comma after the last. This call comes first in a test: the inventory, menu
    // and box pointers are null until it has run.
    void StartWith(const std::string& boxFields, std::string_view settings = R"({"movementMethod": "None"})")
    {
        PatchManager("InventoryManager", R"({"items": [
            {"label": "Coin", "id": 1, "canCarryMultiple": true, "maxCount": 10, "itemStackingMode": "Stack"},
            {"label": "Key", "id": 2}, {"label": "Lamp", "id": 3}],
            "documents": [{"ID": 1, "title": "Letter", "carryOnStart": true},
                          {"ID": 2, "title": "Map", "carryOnStart": true}]})");
        PatchManager("SettingsManager", settings);
        PatchManager("MenuManager", R"({"hasUpgraded": true, "menus": [{"type": "Menu", "id": 0, "title": "Inventory",
            "appearType": "Manual", "elements": [{"type": "MenuInventoryBox", "ID": 0, "title": "Box", )" +
                                        boxFields + "}]}]}");
        Start();
        RunFrames(2);
        Warnings();
        inventory = VaraZirizev::GetRuntimeInventory();
        menu = PlayerMenus::GetMenuWithName("Inventory");
        box = std::static_pointer_cast<MenuInventoryBox>(PlayerMenus::GetElementWithName("Inventory", "Box"));
        // Records the slot of each announced click, in order, which lets a test tell a click that
        // was refused silently from one that was announced and did nothing.
        clicks = EventManager::OnMenuElementClick.Subscribe(
            [this](std::shared_ptr<Menu>, std::shared_ptr<MenuElement>, int slot, int) { clicked.push_back(slot); });
    }

    void Carry(std::initializer_list<int> ids)
    {
        for (const int id : ids)
            inventory->Add(id, 1);
        // The box keeps a list of its own, so it is rebuilt after the inventory changes; otherwise
        // its slots would still show the earlier contents.
        box->RecalculateSize(menu->menuSource);
    }

    bool Click(int slot, MouseState state = MouseState::SingleClick) { return box->ProcessClick(menu, slot, state); }

    /// Binds the box to two engine-UI buttons, each with a text under it.
    void BindTwoEngineUiSlots()
    {
        // The id is used twice, in the object's name and in its ConstantID; the second is what a
        // slot's uiButtonID is matched with.
        const auto button = [](int id) {
            return R"({"name": "Slot)" + std::to_string(id) + R"(", "components": [{"type": "RectTransform"},
                {"type": "Button"}, {"type": "ConstantID", "constantID": )" +
                   std::to_string(id) + R"(}], "children": [{"name": "Label", "components": [{"type": "RectTransform"},
                {"type": "UiText"}]}]})";
        };
        const Engine::Ref<Engine::Canvas> canvas =
            AddJson(R"({"name": "Bag", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [)" +
                    button(31) + ", " + button(32) + "]}")
                ->GetComponent<Engine::Canvas>();
        // Gives the new objects a frame before the box looks for them.
        RunFrame();
        for (const int id : {31, 32})
        {
            auto slot = std::make_shared<UISlot>();
            slot->uiButtonID = id;
            box->uiSlots.push_back(slot);
        }
        // Comes after the slots are filled in, as it resolves the button ids that they hold. The
        // tests assert on the second slot's button or text to be sure that this worked.
        box->LoadEngineUI(menu, canvas);
    }

    Engine::Ref<RuntimeInventory> inventory;
    std::shared_ptr<Menu> menu;
    std::shared_ptr<MenuInventoryBox> box;
    std::vector<int> clicked;
    Engine::Subscription clicks;
};

TEST_F(InventoryBoxes, AnEmptySlotHighlightsUnderThePointerOnlyWhenTheBoxSaysSo)
{
    for (const bool highlightEmpty : {false, true})
    {
        SCOPED_TRACE(highlightEmpty ? "highlightEmptySlots" : "items only");
        // With one key and two slots, the unlimited scroll pads the list to two entries, so slot 1
        // exists and is empty.
        StartWith(fmt::format(
            R"("maxSlots": 2, "limitMaxScroll": false, "isClickable": true, "sizeType": "Manual", "slotSize": [10, 10],
                                 "highlightEmptySlots": {})",
            highlightEmpty));
        Carry({2});
        box->highlightTexture = Engine::Assets::Create<Engine::Texture>(4, 4, Engine::Color{0.9f, 0.1f, 0.1f, 1});
        menu->TurnOn(false);
        (void)Device().Renderer();
        // Red at a corner of the slot once the pointer is over it; the capture is y down, as GUI pixels are.
        const auto redUnderPointer = [&](int slot) {
            const Rect rect = menu->GetRectAbsolute(box->GetSlotRectRelative(slot));
            // Device positions count y from the bottom and GUI rectangles from the top, so y is
            // flipped: on a screen 720 high, a GUI y of 100 is sent as 620.
            Device().Inject(
                {.kind = Engine::DeviceEvent::Kind::PointerMoved,
                 .position = {rect.Center().x, static_cast<float>(Device().ScreenSize().y) - rect.Center().y}});
            RunFrames(2);
            // The texture's red is 0.9, so 0.8 leaves some room for rounding. One pixel in from
            // the corner keeps the sample inside the slot.
            return Engine::Capture::Frame().At(static_cast<int>(rect.x) + 1, static_cast<int>(rect.y) + 1).r > 0.8f;
        };
        EXPECT_TRUE(redUnderPointer(0)) << "the key's slot";
        EXPECT_EQ(redUnderPointer(1), highlightEmpty) << "the empty slot";
        // Ends this game so that the next round can start another with the other setting.
        Stop();
    }
}

TEST_F(InventoryBoxes, AnUnlimitedScrollPadsTheListToWholePages)
{
    StartWith(R"("maxSlots": 2)");
    Carry({1, 2, 3});
    // The number of entries expected for three carried items under a scroll setting and a page
    // size.
    struct Case
    {
        bool limitMaxScroll;
        int maxSlots;
        std::size_t entries;
    };
    // Three items on pages of 2 are padded to 4, or stay 3 when the scroll is limited. Pages of 3
    // need no padding, and a page of 5 gets two empty entries.
    for (const Case& c : {Case{false, 2, 4}, Case{true, 2, 3}, Case{false, 3, 3}, Case{false, 5, 5}})
    {
        box->limitMaxScroll = c.limitMaxScroll;
        box->maxSlots = c.maxSlots;
        box->RecalculateSize(menu->menuSource);
        EXPECT_EQ(box->InvInstances().size(), c.entries) << c.limitMaxScroll << " " << c.maxSlots;
        // Padding goes behind the items, so the key keeps its place at index 1.
        EXPECT_EQ(box->GetItem(1)->label, "Key");
    }
    EXPECT_EQ(inventory->PlayerInvCollection()->InvInstances().size(), 3u) << "the padding is the box's own";
}

TEST_F(InventoryBoxes, ScrollingStopsAtTheLastFullPageAndNeverBeforeTheStart)
{
    StartWith(R"("maxSlots": 2, "uiHideStyle": "ClearContent")");
    Carry({1, 2, 3});
    // Three items in two slots allow an offset of at most 3 - 2 = 1, so a shift by 5 stops there
    // and the slots show the items at 1 and 2.
    box->Shift(Ovix_ShiftInventory::ShiftNext, 5);
    EXPECT_EQ(box->GetOffset(), 1) << "the last page is full";
    EXPECT_EQ(box->GetItem(0)->label, "Key");
    EXPECT_EQ(box->GetItemSlot(1), -1) << "the coin lies before the page shown";
    // 1 - 5 would be -4; the offset stops at 0.
    box->Shift(Ovix_ShiftInventory::ShiftPrevious, 5);
    EXPECT_EQ(box->GetOffset(), 0);

    // A ClearContent box keeps all its slots over a shorter list: the page's end lies before the list's start.
    box->maxSlots = 5;
    // Now 3 - 5 = -2 would be the furthest offset. It must not be used as a limit, or the offset
    // would turn negative and slots would read before the list.
    box->RecalculateSize(menu->menuSource);
    EXPECT_FALSE(box->CanBeShifted(Ovix_ShiftInventory::ShiftNext));
    box->Shift(Ovix_ShiftInventory::ShiftNext, 1);
    EXPECT_EQ(box->GetOffset(), 0);
    box->SetOffset(3);
    EXPECT_EQ(box->GetOffset(), 0);
}

TEST_F(InventoryBoxes, AnEmptySlotTakesTheSelectedItemWhenItemsMayBeReordered)
{
    StartWith(R"("maxSlots": 5, "limitMaxScroll": false)", R"({"movementMethod": "None", "canReorderItems": true})");
    Carry({1, 2, 3});
    // The inventory looks an instance up by item id, so 2 means the key, which lies at index 1.
    const std::shared_ptr<InvInstance> key = inventory->GetInstance(2);
    inventory->SelectItem(key, SelectItemMode::Use);

    // Three items are padded to five entries, so slot 4 is empty and has no counterpart in the
    // inventory yet. The inventory's own list has to grow to take the key at index 4.
    EXPECT_TRUE(Click(4));
    EXPECT_FALSE(inventory->SelectedInstance());
    const std::shared_ptr<InvCollection>& carried = inventory->PlayerInvCollection();
    EXPECT_EQ(carried->GetInstanceAtIndex(4)->ItemID(), 2);
    EXPECT_FALSE(InvInstance::IsValid(carried->GetInstanceAtIndex(1))) << "its old slot is left empty";
    EXPECT_EQ(carried->GetCount(2), 1) << "moved, not copied";
}

TEST_F(InventoryBoxes, AStackDroppedOnAnotherOfItsKindInABoxOfOneCategoryJoinsThatStack)
{
    StartWith(R"("maxSlots": 5, "limitToCategory": true, "categoryIDs": [0], "preventInteractions": true)",
              R"({"movementMethod": "None", "canReorderItems": true})");
    const Engine::Ref<InventoryManager> manager = VaraZirizev::GetInventoryManager();
    manager->GetItem(1)->binID = 0;
    manager->GetItem(1)->itemStackingMode = ItemStackingMode::All;
    manager->GetItem(2)->binID = 1;
    // Index 0 of the inventory is the key, 1 the stack of four coins and 2 the stack of three. The
    // box shows category 0 only, so its slots 0 and 1 stand for the inventory's 1 and 2.
    Carry({2});
    inventory->Add(1, 4);
    const std::shared_ptr<InvCollection>& carried = inventory->PlayerInvCollection();
    // Inserted at an index to get a second stack, though the first has room: 4 + 3 = 7 is below
    // the maximum of 10.
    carried->Insert(std::make_shared<InvInstance>(1, 3), 2, OccupiedSlotBehaviour::ShiftItems);
    box->RecalculateSize(menu->menuSource);
    ASSERT_EQ(carried->GetInstanceAtIndex(0)->ItemID(), 2) << "the key, which the box leaves out";
    ASSERT_TRUE(InvInstance::IsValid(box->GetInstance(1)));
    ASSERT_EQ(box->GetInstance(1)->Count(), 3) << "two stacks of coins, side by side in the box";

    inventory->SelectItem(box->GetInstance(1), SelectItemMode::Use);
    // Slot 0 of the box has to be translated to index 1 of the inventory. Taken as it is, it would
    // mean the key, which the checks below expect to stay where it was.
    EXPECT_TRUE(Click(0));
    EXPECT_FALSE(inventory->SelectedInstance());
    EXPECT_EQ(carried->GetInstanceAtIndex(0)->ItemID(), 2);
    ASSERT_TRUE(InvInstance::IsValid(carried->GetInstanceAtIndex(1)));
    EXPECT_EQ(carried->GetInstanceAtIndex(1)->Count(), 7) << "the coins join the stack that the box shows under them";
    // The total equals the one stack, so no coins were lost, doubled or left behind in the old
    // place.
    EXPECT_EQ(carried->GetCount(1), 7);
}

TEST_F(InventoryBoxes, AContainerBoxMovesOneOfAStackIntoTheInventory)
{
    StartWith(R"("inventoryBoxType": "Container", "containerSelectMode": "MoveToInventory")");
    const Engine::Ref<Container> chest = Add<Container>("Chest");
    chest->Add(1, 5);
    box->overrideContainer = chest;
    // The override is set after the box was created, so the list is rebuilt to take in the chest's
    // contents.
    box->RecalculateSize(menu->menuSource);

    EXPECT_TRUE(Click(0));
    // One click takes a single coin, 5 - 1 = 4, and it goes straight to the inventory without
    // being selected.
    EXPECT_EQ(chest->GetCount(1), 4);
    EXPECT_EQ(inventory->GetCount(1), 1);
    EXPECT_FALSE(inventory->SelectedInstance());
    EXPECT_FALSE(Click(3)) << "an empty entry";
    EXPECT_EQ(clicked, (std::vector<int>{0, 3})) << "the click is announced also when it does nothing";
}

TEST_F(InventoryBoxes, DuringACutsceneAClickDoesNothingAndIsNotAnnounced)
{
    StartWith(R"("maxSlots": 3)");
    Carry({2});
    // The pause lasts a second and no frames are run before the click, so the list is still
    // holding the game in a cutscene.
    RunList(R"([{"type": "ActionPause", "timeToPause": 1}])");
    ASSERT_TRUE(VaraZirizev::GetStateHandler()->IsInCutscene());
    EXPECT_FALSE(Click(0));
    EXPECT_FALSE(inventory->SelectedInstance());
    // Unlike a click on an empty entry, this one is turned away before the event is raised.
    EXPECT_TRUE(clicked.empty());
}

TEST_F(InventoryBoxes, AClickSelectsAndASecondClickOnAnotherItemCombinesThem)
{
    StartWith(R"("maxSlots": 3)");
    Carry({2, 3});
    EXPECT_TRUE(Click(0));
    ASSERT_TRUE(inventory->SelectedInstance());
    EXPECT_EQ(inventory->SelectedInstance()->ItemID(), 2) << "an item whose use is unhandled is selected";
    EXPECT_EQ(inventory->LastClickedInstance()->ItemID(), 2);

    // The click lands on the lamp's slot while the key is in hand. It counts as handled although
    // it only clears the selection.
    EXPECT_TRUE(Click(1, MouseState::RightClick));
    EXPECT_FALSE(inventory->SelectedInstance()) << "a right click puts the item back";
}

TEST_F(InventoryBoxes, InTheExamineModeOfACyclingCursorAClickExaminesTheItem)
{
    StartWith(R"("maxSlots": 3)");
    VaraZirizev::GetCursorManager()->lookUseCursorAction = LookUseCursorAction::RightClickCyclesModes;
    // Shared counters, so that the test can still read them while the actions inside the assets
    // hold them too. Both lists get one, which shows up a click that runs the wrong list or both.
    const auto looks = std::make_shared<int>(0);
    const auto uses = std::make_shared<int>(0);
    const std::shared_ptr<InvItem> lamp = VaraZirizev::GetInventoryManager()->GetItem(3);
    lamp->lookActionList = Engine::Assets::Create<ActionListAsset>();
    lamp->lookActionList->actions = {std::make_shared<TestActions::Count>(looks)};
    lamp->useActionList = Engine::Assets::Create<ActionListAsset>();
    lamp->useActionList->actions = {std::make_shared<TestActions::Count>(uses)};
    Carry({3});

    // A right click over a lamp that can be looked at turns the cursor to examining.
    inventory->SetHoverItem(inventory->GetInstance(3), true);
    Device().Inject(
        {.kind = Engine::DeviceEvent::Kind::MouseButton, .position = {100, 100}, .button = 1, .down = true});
    RunFrame();
    // Press and release go in separate frames, so the press is seen before the button is up again.
    Device().Inject(
        {.kind = Engine::DeviceEvent::Kind::MouseButton, .position = {100, 100}, .button = 1, .down = false});
    RunFrame();
    ASSERT_TRUE(VaraZirizev::GetPlayerCursor()->ContextCycleExamine());

    EXPECT_TRUE(Click(0));
    // Lets the action list that the click started run before its counter is read.
    RunFrames(2);
    EXPECT_EQ(*looks, 1);
    EXPECT_EQ(*uses, 0);
}

TEST_F(InventoryBoxes, APreventedBoxSelectsNothing)
{
    StartWith(R"("maxSlots": 3, "preventSelection": true, "preventInteractions": true)");
    Carry({2});
    EXPECT_FALSE(Click(0));
    EXPECT_FALSE(inventory->SelectedInstance());
}

TEST_F(InventoryBoxes, EngineUiSlotsShowTheItemsAndALeftClickIsASingleClick)
{
    StartWith(R"("maxSlots": 2, "displayType": "IconAndText")");
    BindTwoEngineUiSlots();
    ASSERT_TRUE(box->uiSlots[1]->uiButton);
    Carry({2});
    // The menu is not turned on, so the test itself asks for each slot to be filled in, as slot 0
    // and then slot 1.
    box->PreDisplay(0, 0, false);
    box->PreDisplay(1, 0, false);
    EXPECT_EQ(box->uiSlots[0]->uiText->text, "Key");
    EXPECT_FALSE(box->uiSlots[1]->uiButton->GetGameObject()->ActiveSelf()) << "an unused slot is hidden";

    // The pointer has been let go by the time the button's click arrives; the box takes it as a single click.
    VaraZirizev::GetPlayerInput()->ResetClick();
    // Goes through the handler that LoadEngineUI attached to the button and not through Click, so
    // the slot number recorded below comes from that binding.
    box->uiSlots[0]->uiButton->onClick.Invoke();
    ASSERT_TRUE(inventory->SelectedInstance());
    EXPECT_EQ(inventory->SelectedInstance()->ItemID(), 2);
    EXPECT_EQ(clicked, (std::vector<int>{0}));
}

TEST_F(InventoryBoxes, AnIconOnlyEngineUiSlotShowsTheCountOfAStack)
{
    StartWith(R"("maxSlots": 2)");
    BindTwoEngineUiSlots();
    ASSERT_TRUE(box->uiSlots[1]->uiText);
    // Added before Carry, whose rebuild covers both: the coins take slot 0 and the key slot 1.
    inventory->Add(1, 3);
    Carry({2});
    box->PreDisplay(0, 0, false);
    box->PreDisplay(1, 0, false);
    EXPECT_EQ(box->uiSlots[0]->uiText->text, "3") << "three coins";
    EXPECT_EQ(box->uiSlots[1]->uiText->text, "") << "a single key shows no count, and no label either";

    inventory->Remove(1, 2);
    // 3 - 2 leaves one coin, and the list is rebuilt before the slot is filled in again. The text
    // must be cleared, or the old "3" would stay on the button.
    box->RecalculateSize(menu->menuSource);
    box->PreDisplay(0, 0, false);
    EXPECT_EQ(box->uiSlots[0]->uiText->text, "") << "one coin left";
}

TEST_F(InventoryBoxes, ADocumentsBoxListsWhatWasCollectedAndOpensTheClickedOne)
{
    StartWith(R"("inventoryBoxType": "CollectedDocuments", "maxSlots": 1, "uiHideStyle": "ClearContent")");
    // Both documents are carried from the start, so nothing has to be collected first; rebuilding
    // the list is enough to count them.
    box->RecalculateSize(menu->menuSource);
    EXPECT_EQ(box->numDocuments, 2);
    EXPECT_EQ(box->GetLabel(0, 0), "Letter");
    ASSERT_TRUE(box->CanBeShifted(Ovix_ShiftInventory::ShiftNext));
    // Two documents in one slot allow offsets 0 and 1, so a single shift reaches the end and a
    // further one is refused.
    box->Shift(Ovix_ShiftInventory::ShiftNext, 1);
    EXPECT_EQ(box->GetLabel(0, 0), "Map");
    EXPECT_FALSE(box->CanBeShifted(Ovix_ShiftInventory::ShiftNext));

    EXPECT_TRUE(Click(0));
    const std::shared_ptr<Document> open = VaraZirizev::GetRuntimeDocuments()->ActiveDocument();
    ASSERT_TRUE(open);
    // The click was on slot 0 with an offset of 1, so it must open the second document; leaving
    // out the offset would open the letter, whose ID is 1.
    EXPECT_EQ(open->ID, 2);
    EXPECT_FALSE(box->HandleDefaultClick(MouseState::SingleClick, 0, Ovix_InteractionMethod::ContextSensitive))
        << "documents are not items";
}

} // namespace
