/*
 * Checks how a container fills itself from its starting entries and how it then accepts, refuses,
 * moves and gives up stacks. StartWith writes the item definitions and a scene with one object for
 * each container, starts the game, and the tests find containers by object name. Contents are
 * compared through Stacks, which lists item and count pairs in slot order. Slot limit, category
 * filter and stack size meet in the same insertions, so several cases isolate one rule by making
 * sure that the others would allow the item.
 */
#include "framework/gameplay/Container.h"
#include "framework/core/EventManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/InvCollection.h"
#include "framework/gameplay/InvInstance.h"
#include "framework/gameplay/RuntimeInventory.h"
#include "framework/interface/PlayerInput.h"
#include "tests/support/GameTest.h"

#include <gmock/gmock.h>

using namespace Ovix;
using testing::ElementsAre;
using testing::HasSubstr;

namespace
{

/// Coins stack to 5; keys and ropes do not stack; the rope is a tool (category 1), the rest are in category 0. Beads
/// and nails are written as older content was: no stack limit, and one nail to a slot.
constexpr std::string_view items = R"({"items": [
    {"label": "Key", "id": 4, "binID": 0},
    {"label": "Coin", "id": 5, "binID": 0, "canCarryMultiple": true, "maxCount": 5},
    {"label": "Rope", "id": 3, "binID": 1},
    {"label": "Bead", "id": 6, "canCarryMultiple": true, "maxCount": 0},
    {"label": "Nail", "id": 7, "canCarryMultiple": true, "maxCount": 3, "useSeparateSlots": true}]})";

class ContainerTest : public GameTest
{
protected:
    /// Each container is an object of that name with the given fields.
    void StartWith(std::initializer_list<std::pair<std::string_view, std::string_view>> containers)
    {
        // Builds the scene's objects as JSON text, with a comma only between containers and,
        // inside one, only when it has fields. A container given as "" is therefore a plain one
        // with the default rules.
        std::string objects;
        for (const auto& [name, fields] : containers)
        {
            if (!objects.empty())
                objects += ", ";
            objects += R"({"name": ")" + std::string(name) + R"(", "components": [{"type": "Container")" +
                       (fields.empty() ? "" : ", " + std::string(fields)) + "}]}";
        }
        // The items are patched in before the start, because the starting entries are split and
        // checked against them.
        PatchManager("InventoryManager", items);
        WriteGameScene("Main", objects);
        Start();
        Warnings();
    }

    Engine::Ref<Container> Get(std::string_view name) { return Find<Container>(std::string(name)); }

    static std::vector<std::pair<int, int>> Stacks(const Container& container)
    {
        std::vector<std::pair<int, int>> stacks;
        // Empty or invalid slots are left out, so a position in the result is not a slot number.
        for (const auto& instance : container.GetInvCollection()->InvInstances())
            if (InvInstance::IsValid(instance))
                stacks.emplace_back(instance->ItemID(), instance->Count());
        return stacks;
    }
};

using Stack = std::pair<int, int>;

TEST_F(ContainerTest, StartingEntriesBecomeStacksThatTheContainersRulesAccept)
{
    // Twelve coins at 5 to a stack give 5, 5 and 2. An entry without a count stands for one item.
    // The third entry of Small finds both slots taken, and item 99 of Twice has no definition, so
    // neither becomes a stack.
    StartWith({{"Big", R"("items": [{"linkedID": 5, "count": 12}])"},
               {"Exact", R"("items": [{"linkedID": 5, "count": 5}, {"linkedID": 5, "count": 0}])"},
               {"Small", R"("maxSlots": 2, "items": [{"linkedID": 4}, {"linkedID": 3}, {"linkedID": 5}])"},
               {"Twice", R"("items": [{"linkedID": 4}, {"linkedID": 4}, {"linkedID": 99}])"},
               {"Tools", R"("limitToCategory": true, "categoryIDs": [1], "items": [{"linkedID": 4}, {"linkedID": 3}])"},
               {"Open", R"("limitToCategory": true, "items": [{"linkedID": 4}, {"linkedID": 3}])"},
               {"Old", R"("items": [{"linkedID": 6, "count": 12}, {"linkedID": 7, "count": 2}])"}});
    EXPECT_THAT(Stacks(*Get("Big")), ElementsAre(Stack{5, 5}, Stack{5, 5}, Stack{5, 2}));
    EXPECT_THAT(Stacks(*Get("Exact")), ElementsAre(Stack{5, 5})) << "an entry of 0 is no stack";
    EXPECT_THAT(Stacks(*Get("Small")), ElementsAre(Stack{4, 1}, Stack{3, 1}));
    EXPECT_THAT(Stacks(*Get("Twice")), ElementsAre(Stack{4, 1})) << "one stack of an item that does not stack";
    EXPECT_THAT(Stacks(*Get("Tools")), ElementsAre(Stack{3, 1}));
    EXPECT_THAT(Stacks(*Get("Open")), ElementsAre(Stack{4, 1}, Stack{3, 1})) << "no categories listed: any item";
    // The bead's limit of 0 is upgraded to a large one, so 12 fit in one stack. The nail's
    // separate slots become a limit of 1 in spite of its maxCount of 3, so two nails take two
    // slots.
    EXPECT_THAT(Stacks(*Get("Old")), ElementsAre(Stack{6, 12}, Stack{7, 1}, Stack{7, 1}))
        << "older definitions are brought up to date before the entries are split";
    TakeWarnings();
}

TEST_F(ContainerTest, CountsSlotsAndFullness)
{
    StartWith({{"Box", R"("items": [{"linkedID": 5, "count": 7}, {"linkedID": 4}])"},
               {"Pair", R"("maxSlots": 2, "items": [{"linkedID": 4}, {"linkedID": 3}])"}});
    // Count adds up items and FilledSlots counts stacks: 7 coins and a key are 8 items, held as 5,
    // 2 and 1 in three slots.
    EXPECT_EQ(Get("Box")->Count(), 8);
    EXPECT_EQ(Get("Box")->FilledSlots(), 3);
    EXPECT_EQ(Get("Box")->GetCount(5), 7);
    EXPECT_FALSE(Get("Box")->IsFull()) << "no slot limit, never full";
    EXPECT_TRUE(Get("Pair")->IsFull());
    // Removing without an amount takes the key away and frees its slot, so the container is no
    // longer full.
    Get("Pair")->Remove(4);
    EXPECT_FALSE(Get("Pair")->IsFull());
}

TEST_F(ContainerTest, AddingAnAmountTopsUpAStackAndPutsTheRestInANewOne_UntilNothingMoreFits)
{
    StartWith({{"Box", R"("items": [{"linkedID": 5, "count": 3}])"},
               {"Pair", R"("maxSlots": 2, "items": [{"linkedID": 5, "count": 4}, {"linkedID": 4}])"}});
    // Of the 4 coins, 2 bring the stack from 3 to 5 and the other 2 start a new one.
    Get("Box")->Add(5, 4);
    EXPECT_THAT(Stacks(*Get("Box")), ElementsAre(Stack{5, 5}, Stack{5, 2}));
    // The 50 are cut to one stack's limit of 5 before they are merged, so the total goes from 7 to
    // 12 and not to 57. A caller that wants more has to add again.
    Get("Box")->Add(5, 50);
    EXPECT_EQ(Get("Box")->GetCount(5), 12) << "a new stack holds no more than the item's limit";

    // One coin tops up the stack from 4 to 5; the other two would need a third slot, and the limit
    // is 2.
    Get("Pair")->Add(5, 3);
    EXPECT_THAT(Stacks(*Get("Pair")), ElementsAre(Stack{5, 5}, Stack{4, 1})) << "what does not fit is refused";

    // The amount may span stacks: no stack holds more than 5, yet 6 are removed.
    Get("Box")->Remove(5, 6);
    EXPECT_EQ(Get("Box")->GetCount(5), 6);
    Get("Box")->RemoveAll();
    EXPECT_EQ(Get("Box")->Count(), 0);
}

TEST_F(ContainerTest, InsertingPartOfAStackMovesThatPartAndLeavesTheRestWithTheSource)
{
    StartWith({{"Box", ""}});
    const Engine::Ref<RuntimeInventory> inventory = VaraZirizev::GetRuntimeInventory();
    inventory->Add(5, 5);
    const auto coins = inventory->GetInstance(5);
    // The second argument is the slot and the third how many to move. The source stack is reduced
    // by the same 2, so 3 stay with the player.
    Get("Box")->InsertAt(coins, 0, 2);
    EXPECT_EQ(Get("Box")->GetCount(5), 2);
    EXPECT_EQ(inventory->GetCount(5), 3);

    // The stack is looked up afresh after the first move, and the remaining 3 go in full.
    Get("Box")->InsertAt(inventory->GetInstance(5), -1, -1);
    EXPECT_EQ(Get("Box")->GetCount(5), 5) << "a negative override moves the whole stack";
    EXPECT_FALSE(inventory->IsCarryingItem(5));
    EXPECT_EQ(Get("Box")->Count() + inventory->GetCount(5), 5) << "nothing is lost or doubled";
}

TEST_F(ContainerTest, AGivenCollectionTakesTheContainersRulesAndKeepsItsItems)
{
    StartWith({{"Pair", R"("maxSlots": 2, "limitToCategory": true, "categoryIDs": [0])"}});
    // The text holds three stacks for a container of two slots: limits are applied when something
    // is inserted and do not throw out what a given collection already holds.
    Get("Pair")->SetInvCollection(InvCollection::LoadData("4:1:#|5:3:#|5:4:#"));
    EXPECT_THAT(Stacks(*Get("Pair")), ElementsAre(Stack{4, 1}, Stack{5, 3}, Stack{5, 4})) << "stored stacks stay";
    EXPECT_EQ(Get("Pair")->GetInvCollection()->MaxSlots(), 2);
    EXPECT_FALSE(Get("Pair")->GetInvCollection()->Insert(std::make_shared<InvInstance>(3, 1), -1));
    // Makes room, so that the slot limit can no longer be the reason for refusing the rope. The
    // key that is accepted at the end shows that there is room, which leaves the category as the
    // only cause.
    Get("Pair")->Remove(4);
    Get("Pair")->Remove(5);
    EXPECT_FALSE(Get("Pair")->GetInvCollection()->Insert(std::make_shared<InvInstance>(3, 1), -1))
        << "the rope is of a category that the container does not take";
    EXPECT_TRUE(Get("Pair")->GetInvCollection()->Insert(std::make_shared<InvInstance>(4, 1), -1));
}

TEST_F(ContainerTest, OpeningMakesItThePlayersContainer_UnlessItsObjectIsInactive)
{
    StartWith({{"Box", ""}, {"Shut", ""}});
    Get("Box")->Interact();
    EXPECT_EQ(VaraZirizev::GetPlayerInput()->activeContainer, Get("Box"));
    const Engine::Ref<Container> shut = Get("Shut");
    // Opening is refused with a warning, and the refusal must not clear the container that is
    // already open, so Box stays active.
    shut->GetGameObject()->SetActive(false);
    shut->Interact();
    EXPECT_THAT(TakeWarnings(),
                ElementsAre(HasSubstr("Cannot open the Container Shut because its GameObject is disabled")));
    EXPECT_EQ(VaraZirizev::GetPlayerInput()->activeContainer, Get("Box"));
}

TEST(ContainerItems, ANewEntryTakesTheLowestIDThatTheOthersLeaveFree)
{
    // The ids are out of order and leave a gap at 1. The new entry must take that gap and not the
    // next id after the highest, 4. The first argument, 7, is the linked item, and the count
    // starts at 1.
    std::vector<ContainerItem> entries;
    for (int id : {2, 0, 3})
    {
        ContainerItem entry;
        entry.id = id;
        entries.push_back(entry);
    }
    const ContainerItem added(7, entries);
    EXPECT_EQ(added.id, 1);
    EXPECT_EQ(added.ItemID(), 7);
    EXPECT_EQ(added.Count(), 1);
}

} // namespace
