/*
 * Steps through the sample's inventory bar with a virtual pad and checks when the bar opens and
 * closes, which slot is selected and how the box scrolls when it holds more items than slots. The
 * fixture copies the content, rewrites the slot count if one is set, starts the game, waits for
 * normal play and adds two items. The tests attach the pad themselves and keep its handle in the
 * fixture, where the button presses take it from.
 */
#include "tests/sample/SampleContent.h"
#include "tests/support/PortingTest.h"

#include "engine/core/Files.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/InvItem.h"
#include "framework/gameplay/RuntimeInventory.h"
#include "framework/interface/Menu.h"
#include "framework/interface/PlayerInput.h"
#include "framework/interface/PlayerMenus.h"
#include "framework/interface/menus/MenuInventoryBox.h"
#include "porting/ui/OvixMenu.h"
#include "porting/ui/pad/InventoryNavigation.h"

#include <gmock/gmock.h>

namespace
{

/// The sample's inventory bar from the quay, with a pad plugged in and pulled out again.
class SamplePadInventory : public PortingTest
{
protected:
    void SetUp() override
    {
        CopySampleFromTheHarbour(*this);
        // This has to stand between the copy and the start: it edits the copied menu file, and the
        // game must come up with the edited one.
        if (visibleSlots)
            ShowSlots(*visibleSlots);
        Start();
        ASSERT_TRUE(RunUntil([] { return State() == Ovix::GameState::Normal; })) << "the dusk cutscene ends";
        // The notebook is already carried and fills the first slot, so the rope lands in Slot2 and
        // the hook in Slot3. The slot names expected below rest on this order.
        Ovix::VaraZirizev::GetRuntimeInventory()->Add(Rope);
        Ovix::VaraZirizev::GetRuntimeInventory()->Add(Hook);
        RunFor(0.5f);
    }

    static Ovix::GameState State() { return Ovix::VaraZirizev::GetStateHandler()->GetGameState(); }
    static std::shared_ptr<Ovix::Menu> Bar() { return Ovix::PlayerMenus::GetMenuWithName("Inventory"); }
    static std::string Selected()
    {
        // "none" stands both for a missing event system and for one with nothing selected.
        const Engine::Ref<Engine::EventSystem> events = Ovix::VaraZirizev::GetPlayerMenus()->EventSystem();
        const Engine::Ref<Engine::GameObject> selected = events ? events->CurrentSelectedGameObject() : nullptr;
        return selected ? selected->Name() : "none";
    }

    void Press(Engine::PadButton button)
    {
        // One frame down and one frame up, so that two calls in a row are two separate presses.
        // The pad must have been attached before.
        for (const bool down : {true, false})
        {
            Device().SetVirtualPadButton(pad, button, down);
            RunFrame();
        }
    }

    /// The bar with fewer of its slots in use.
    void ShowSlots(int count)
    {
        const std::string path = "managers/MenuManager.json";
        // A file that cannot be read becomes an empty text, in which the search below finds
        // nothing, so both cases end in the same assertion.
        std::string menus = Engine::Files::Read(ContentFolder() + "/" + path).value_or("");
        const std::string six = R"("title": "InventoryBox", "isClickable": true, "maxSlots": 6)";
        // The text has to match the file to the letter, spaces and the count of six included. If
        // the sample's entry is written differently, the test stops here instead of running with
        // six slots.
        const std::size_t at = menus.find(six);
        ASSERT_NE(at, std::string::npos) << "the sample's inventory box";
        menus.replace(at, six.size(),
                      R"("title": "InventoryBox", "isClickable": true, "maxSlots": )" + std::to_string(count));
        WriteContent(path, menus);
    }

    // Left empty, the sample keeps its own six slots.
    std::optional<int> visibleSlots;
    int pad = -1;
};

/// The same bar with three of its slots in use.
class SamplePadInventoryOfThree : public SamplePadInventory
{
protected:
    // Set in the constructor because that runs before SetUp, which reads the value ahead of the
    // start.
    SamplePadInventoryOfThree() { visibleSlots = 3; }
};

TEST_F(SamplePadInventory, ThePadsToggleOpensAndClosesTheBarForGood_AndATouchPlayerGetsItBack)
{
    EXPECT_TRUE(Bar()->IsOn()) << "the bar shows during play on a touch screen, the narrator's line heard";

    pad = Device().AttachVirtualPad();
    RunFor(0.5f);
    ASSERT_EQ(Ovix::VaraZirizev::GetSettingsManager()->inputMethod, Ovix::InputMethod::KeyboardOrController);
    EXPECT_TRUE(Bar()->IsOn()) << "plugging a pad in takes nothing away";

    Press(Engine::PadButton::North);
    // A full second goes by after the toggle, so that a bar which opened or closed just for a
    // moment would be caught.
    RunFor(1);
    EXPECT_TRUE(Bar()->IsOn()) << "the first toggle takes the bar that shows over for the pad";
    EXPECT_EQ(Selected(), "Slot2") << "on the first item after the notebook, which the toggle passes by";

    Press(Engine::PadButton::North);
    RunFor(1);
    EXPECT_TRUE(Bar()->IsOff()) << "the next closes it, and it stays closed";

    Press(Engine::PadButton::North);
    RunFor(1);
    EXPECT_TRUE(Bar()->IsOn()) << "and the next opens it again";
    EXPECT_EQ(Selected(), "Slot2");
    Press(Engine::PadButton::DPadRight);
    EXPECT_EQ(Selected(), "Slot3");
    RunFor(1);
    EXPECT_TRUE(Bar()->IsOn()) << "it stays open while the pad steps through it";

    Press(Engine::PadButton::North);
    RunFor(1);
    EXPECT_TRUE(Bar()->IsOff());

    // Pulled out while the bar is closed, so the bar seen below must have come back by itself.
    Device().DetachVirtualPad(pad);
    RunFor(1);
    ASSERT_EQ(Ovix::VaraZirizev::GetSettingsManager()->inputMethod, Ovix::InputMethod::TouchScreen);
    EXPECT_TRUE(Bar()->IsOn()) << "back on the touch screen, the bar shows during play again";
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(SamplePadInventoryOfThree, NextPressedThreeTimesFromTheFirstOfFiveItemsScrollsTheBoxByOneOntoTheLastSlot)
{
    const Engine::Ref<Ovix::RuntimeInventory> inventory = Ovix::VaraZirizev::GetRuntimeInventory();
    // The notebook, rope and hook are carried at this point. Taking one away and adding three
    // makes the five counted below, in the order rope, hook, wick, coin, lamp.
    inventory->Remove(Notebook);                 // which the toggle would pass by
    for (const int item : {Wick, Coin, OilLamp}) // after the rope and the hook
        inventory->Add(item);
    ASSERT_EQ(inventory->GetNumberOfItemsCarried(false), 5);
    const std::shared_ptr<Ovix::MenuInventoryBox> box =
        Kestrum::OvixMenu::Inventory::Elements::InventoryBox::Instance();
    ASSERT_TRUE(box);
    // Shows that the rewritten count has reached the box.
    ASSERT_EQ(box->GetNumSlots(), 3);

    pad = Device().AttachVirtualPad();
    RunFor(0.5f);
    Press(Engine::PadButton::North);
    RunFrames(3);
    ASSERT_TRUE(Bar()->IsOn());
    // Slot1 holds the rope now that the notebook is gone, so nothing is passed by as it is in the
    // test above.
    ASSERT_EQ(Selected(), "Slot1") << "the toggle puts the pad on the first item";
    // The first two presses go from Slot1 to Slot2 and Slot3. The third finds no slot further on,
    // so the items move instead: the box then shows hook, wick and coin, with the selection still
    // on Slot3.
    for (int press = 0; press < 3; ++press)
        Press(Engine::PadButton::DPadRight);

    EXPECT_EQ(box->GetOffset(), 1) << "the box scrolled by one";
    // Counted from 0, so 2 is the slot named Slot3.
    EXPECT_EQ(Kestrum::InventoryNavigation::LastSelectedSlot(), 2);
    EXPECT_EQ(Selected(), "Slot3") << "the last of the three";
    // Slot index 2 plus the offset of 1 gives item index 3, the fourth of the five.
    EXPECT_EQ(box->GetItem(2)->id, Coin) << "which shows the fourth item, the coin";
    const Engine::Vector3 slot = Find("Slot3")->GetTransform()->Position();
    EXPECT_THAT(Ovix::VaraZirizev::GetPlayerInput()->GetMousePosition(), IsNear(Engine::Vector2(slot), 0.5f))
        << "the cursor sits on it";
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

} // namespace
