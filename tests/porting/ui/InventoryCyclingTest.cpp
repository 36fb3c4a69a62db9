/*
 * Steps through the carried items with "next" and "previous" and opens or closes the inventory,
 * all with that menu closed or showing as a bar. One fixture sets up the items and records what
 * repeated presses pick; the other takes the menu's appear type from the test. Items are added
 * after Start, since they go into the run-time inventory.
 */
#include "tests/support/PortingTest.h"

#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/InvItem.h"
#include "framework/gameplay/RuntimeInventory.h"
#include "framework/interface/Menu.h"
#include "framework/interface/PlayerMenus.h"
#include "porting/ui/pad/InventoryNavigation.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace Kestrum
{
namespace
{

/// A coin, the map (3), a rope, the notebook (4) and a lamp, carried in that order, with the inventory closed.
class InventoryCycling : public PortingTest
{
protected:
    InventoryCycling()
    {
        PatchManager("SettingsManager", R"({"movementMethod": "None"})");
        // The shell stacks to 1 at most, so carrying two of them takes two slots.
        PatchManager("InventoryManager", R"({"items": [{"label": "Coin", "id": 1}, {"label": "Map", "id": 3},
            {"label": "Rope", "id": 5}, {"label": "Notebook", "id": 4}, {"label": "Lamp", "id": 6},
            {"label": "Shell", "id": 7, "canCarryMultiple": true, "maxCount": 1, "itemStackingMode": "Stack"}]})");
        PatchManager("MenuManager",
                     R"({"hasUpgraded": true, "menus": [{"type": "Menu", "id": 0, "title": "Inventory"}]})");
    }

    // The order of the ids is the order in which the items are carried, and so the order of the
    // steps.
    void Carry(std::initializer_list<int> ids)
    {
        for (const int id : ids)
            Ovix::VaraZirizev::GetRuntimeInventory()->Add(id);
    }

    /// The items "next" or "previous" picks in turn, each selected before the next press.
    std::vector<std::string> Steps(int direction, int presses)
    {
        std::vector<std::string> picked;
        for (int i = 0; i < presses; ++i)
        {
            // Past an end the result is null, noted as "none". Selecting that null clears the
            // selection, so the following press starts afresh.
            const std::shared_ptr<Ovix::InvItem> item = InventoryNavigation::FindNextItem(direction);
            picked.push_back(item ? item->label : "none");
            InventoryNavigation::SelectItem(item);
        }
        return picked;
    }
};

TEST_F(InventoryCycling, ClosedItStepsOverTheMapAndNotebookAndPastTheEndSelectsNothing)
{
    Start();
    Carry({1, 3, 5, 4, 6});
    EXPECT_THAT(Steps(1, 5), testing::ElementsAre("Coin", "Rope", "Lamp", "none", "Coin"));
    // The fifth press left the coin selected. With nothing selected, "previous" begins at the last
    // item.
    InventoryNavigation::UnselectActiveItem();
    EXPECT_THAT(Steps(-1, 2), testing::ElementsAre("Lamp", "Rope"));
}

TEST_F(InventoryCycling, WithoutCyclingItStopsAtTheEnds)
{
    // Changed before Start, like the other settings.
    PatchSettings(R"({"_input": {"_inventoryNavigationCycleIfClosed": false}})");
    Start();
    Carry({1, 3, 5, 4, 6});
    // On the last item "next" returns the same item again instead of null.
    EXPECT_THAT(Steps(1, 4), testing::ElementsAre("Coin", "Rope", "Lamp", "Lamp"));
}

TEST_F(InventoryCycling, AnItemInTwoSlotsIsSteppedPast)
{
    Start();
    Carry({7, 7, 6});
    ASSERT_EQ(Ovix::VaraZirizev::GetRuntimeInventory()->localItems().size(), 3u);
    // From the first shell the next slot holds a shell too. Stopping there would select the same
    // item for ever, so the step goes on to the lamp.
    EXPECT_THAT(Steps(1, 3), testing::ElementsAre("Shell", "Lamp", "none"));
}

/// The toggle opens the inventory as a manual menu and gives it back the appear type it had; a bar that shows during
/// play is never turned into a mouse-over menu.
class InventoryToggle : public PortingTest
{
protected:
    void StartWithAnInventoryThat(std::string_view appearType)
    {
        PatchManager("SettingsManager", R"({"movementMethod": "None"})");
        PatchManager("InventoryManager", R"({"items": [{"label": "Coin", "id": 1}]})");
        PatchManager("MenuManager", fmt::format(R"({{"hasUpgraded": true, "menus": [
            {{"type": "Menu", "id": 0, "title": "Inventory", "appearType": "{}"}}]}})",
                                                appearType));
        Start();
        // Gives the bar an item to show; the frames after it let the menu turn itself on.
        Ovix::VaraZirizev::GetRuntimeInventory()->Add(1);
        RunFrames(3);
    }

    static std::shared_ptr<Ovix::Menu> Inventory() { return Ovix::PlayerMenus::GetMenuWithName("Inventory"); }
};

TEST_F(InventoryToggle, ABarThatShowsDuringPlayKeepsShowingAfterItTurnsOnAndAfterTheToggleClosesIt)
{
    StartWithAnInventoryThat("DuringGameplay");
    ASSERT_TRUE(Inventory()->IsOn());
    EXPECT_EQ(Inventory()->appearType, Ovix::AppearType::DuringGameplay);
    // The bar is on, so this press closes it. Three frames are enough for its appear type to bring
    // it back.
    InventoryNavigation::ToggleInventory();
    RunFrames(3);
    EXPECT_EQ(Inventory()->appearType, Ovix::AppearType::DuringGameplay);
    EXPECT_TRUE(Inventory()->IsOn()) << "during play the bar comes back";
}

} // namespace
} // namespace Kestrum
