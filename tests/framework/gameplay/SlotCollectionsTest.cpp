/*
 * Runs moves, deletions and loads on item collections in a started game and compares the outcome
 * as short text. StartGame sets up three items, starts the game, takes hold of the player's
 * collection and listens to the add and remove events, so a test calls it before Carry or anything
 * else that uses the player. Collections are filled from the saved-text form,
 * item:count:properties with a bar between slots, and Slots turns them back into text to check the
 * layout. Totals sums items over several collections, which shows a lost or doubled item wherever
 * it ended up.
 */
#include "framework/gameplay/InvCollection.h"

#include "framework/core/EventManager.h"
#include "framework/core/InvVar.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/Container.h"
#include "framework/gameplay/InvInstance.h"
#include "framework/gameplay/InvItem.h"
#include "framework/gameplay/InventoryManager.h"
#include "framework/gameplay/Recipe.h"
#include "framework/gameplay/RuntimeInventory.h"
#include "tests/support/GameTest.h"

#include <functional>
#include <map>

using namespace Ovix;
using testing::ElementsAre;
using testing::IsEmpty;

namespace
{

// These ids must match the ones in StartGame's item list and those written as digits in the saved
// texts: "1:8" is a stack of eight coins and "1x8" is how Slots prints it.
constexpr int coin = 1;
constexpr int key = 2;
constexpr int gem = 3;

/// Coins stack to 10, a key does not stack, gems stack to 3 and are of category 1. Each has one Integer property.
class SlotCollections : public GameTest
{
protected:
    void StartGame(bool canReorderItems = false)
    {
        // The Integer values are the defaults a stack has when its saved text gives none, so a key
        // loaded from "2:1" is saved as "2:1:0_7". The gem lists no value, and the property totals
        // count 0 for it. Only the gem has a binID, which is what the category cases select by.
        PatchManager("InventoryManager", R"({"items": [
            {"label": "Coin", "id": 1, "canCarryMultiple": true, "maxCount": 10,
             "vars": [{"id": 0, "type": "Integer", "val": 2}]},
            {"label": "Key", "id": 2, "vars": [{"id": 0, "type": "Integer", "val": 7}]},
            {"label": "Gem", "id": 3, "canCarryMultiple": true, "maxCount": 3, "binID": 1}],
            "invVars": [{"id": 0, "type": "Integer"}]})");
        // The settings are patched before Start when the game is to begin with reordering on.
        // Tests that switch it midway write to GetSettings()->canReorderItems instead.
        if (canReorderItems)
            PatchManager("SettingsManager", R"({"canReorderItems": true})");
        Start();
        Warnings();
        // This is the running game's own collection, not a copy. Carry replaces the slots inside
        // it, so the pointer stays valid for the whole test.
        player = VaraZirizev::GetRuntimeInventory()->playerInvCollection;
        changes =
            EventManager::OnInventoryAdd_Alt.Subscribe([this](auto, std::shared_ptr<InvInstance> instance, int amount) {
                // The amount is what this change moved, not the size of the stack: two coins added
                // to a stack of eight give "add 1 2".
                seen.push_back("add " + Text::FromInt(instance->ItemID()) + " " + Text::FromInt(amount));
            });
        removals = EventManager::OnInventoryRemove_Alt.Subscribe(
            [this](auto, std::shared_ptr<InvInstance> instance, int amount) {
                seen.push_back("remove " + Text::FromInt(instance->ItemID()) + " " + Text::FromInt(amount));
            });
    }

    /// Fills the player's collection from a saved text.
    void Carry(std::string_view text) { player->SetInvInstances(InvCollection::LoadData(text)->InvInstances()); }

    // The limits are set after the text is loaded, so they act on a filled collection. A maxSlots
    // of 0 means no limit, as ExpectTidy also reads it.
    static std::shared_ptr<InvCollection> Chest(std::string_view text, int maxSlots = 0,
                                                std::vector<int> categories = {})
    {
        auto chest = InvCollection::LoadData(text);
        chest->SetLimitToCategoryIDs(std::move(categories));
        chest->SetMaxSlots(maxSlots);
        return chest;
    }

    /// Each slot as "item×count", "-" for an empty one.
    static std::string Slots(const InvCollection& collection)
    {
        std::string text;
        for (const auto& slot : collection.InvInstances())
        {
            // Every slot adds at least "-", so the text is empty only before the first slot, and a
            // leading gap still gets its separator.
            if (!text.empty())
                text += " ";
            text += InvInstance::IsValid(slot) ? Text::FromInt(slot->ItemID()) + "x" + Text::FromInt(slot->Count())
                                               : std::string("-");
        }
        return text;
    }

    /// Every item's total, counting each stack in full whether or not its item stacks.
    static std::map<int, int> Totals(const std::vector<const InvCollection*>& collections)
    {
        // An item with no valid stack gets no entry at all, rather than an entry of 0. Code that
        // compares two totals has to drop zeros first. A collection listed twice would be counted
        // twice.
        std::map<int, int> totals;
        for (const InvCollection* collection : collections)
            for (const auto& slot : collection->InvInstances())
                if (InvInstance::IsValid(slot))
                    totals[slot->ItemID()] += slot->Count();
        return totals;
    }

    /// The rules that every change restores.
    static void ExpectTidy(const InvCollection& collection, const std::string& context)
    {
        const auto& slots = collection.InvInstances();
        // Over the limit only when every slot holds a stack, since none is ever cut off.
        if (collection.MaxSlots() > 0 && static_cast<int>(slots.size()) > collection.MaxSlots())
            for (const auto& slot : slots)
            {
                EXPECT_TRUE(InvInstance::IsValid(slot)) << context << ": a gap over the slot limit";
            }
        // The last slot has to hold a stack even when gaps are allowed, so removing the last stack
        // also takes away the gaps before it. The check for an empty list comes first because
        // back() on an empty vector is undefined.
        if (!slots.empty())
        {
            EXPECT_TRUE(InvInstance::IsValid(slots.back())) << context << ": ends with an empty slot";
        }
        // Without reordering no gap may stay anywhere: the stacks behind a removed one move up.
        if (!collection.CanReorder())
            for (const auto& slot : slots)
            {
                EXPECT_TRUE(InvInstance::IsValid(slot)) << context << ": a gap that cannot be reordered";
            }
    }

    std::shared_ptr<InvCollection> player;
    std::vector<std::string> seen;
    // The handlers capture this fixture, so their subscriptions are kept as members beside the
    // list they write to.
    Engine::Subscription changes;
    Engine::Subscription removals;
};

// Each case loads two collections, makes one move and checks three things: the totals over both,
// the exact slots of each, and the general slot rules for the player. A case that destroys items
// on purpose must list them in removed, or the totals will not match.
TEST_F(SlotCollections, NoMoveBetweenCollectionsLosesOrDoublesAnItem)
{
    using Collection = std::shared_ptr<InvCollection>;
    struct Case
    {
        const char* name;
        // Decides whether gaps survive, both when the two texts are loaded and after the move.
        bool canReorder;
        const char* carried;
        const char* chest;
        std::function<void(const Collection& player, const Collection& chest)> move;
        /// What the move may remove on purpose, by item.
        std::map<int, int> removed;
        // Both results are in the form Slots prints, with "-" for a gap, not in the saved-text
        // form of the two starting texts.
        const char* playerAfter;
        const char* chestAfter;
    };
    // Looks the stack up when the move runs, because the collections are filled anew for each
    // case. With several stacks of an item it gives the foremost one.
    const auto first = [](const Collection& collection, int item) { return collection->GetFirstInstance(item); };
    // Stacks are filled and emptied from the front. Transferring coins 5 and 6 onto a stack of 9
    // gives 10 and 10, and deleting 5 from "1:2|2:1|1:10" uses up the 2 and takes 3 from the 10,
    // leaving 7. An insert past the end pads with gaps only when reordering is on and the slot is
    // within the limit or, with no limit, not absurdly far.
    const Case cases[] = {
        {"add tops up a stack and leaves the rest",
         false,
         "1:8",
         "1:5",
         [&](auto p, auto c) { p->Add(first(c, coin)); },
         {},
         "1x10",
         "1x3"},
        {"add all places the rest in a new stack",
         false,
         "1:8",
         "1:5",
         [&](auto p, auto c) { p->AddAll(first(c, coin)); },
         {},
         "1x10 1x3",
         ""},
        {"add all stops when nothing more fits",
         false,
         "1:8|2:1",
         "1:5",
         [&](auto p, auto c) {
             // Two slots are already in use, so 2 of the 5 coins fill the stack of 8 and the other
             // 3 must stay in the chest.
             p->SetMaxSlots(2);
             p->AddAll(first(c, coin));
         },
         {},
         "1x10 2x1",
         "1x3"},
        {"a second key is refused",
         false,
         "2:1",
         "2:1",
         [&](auto p, auto c) { p->Add(first(c, key)); },
         {},
         "2x1",
         "2x1"},
        {"a stack taken in part moves only that part",
         false,
         "",
         "1:5",
         [&](auto p, auto c) {
             // The transfer count limits the move to 2 of the 5 coins. The source stays in the
             // chest with the other 3.
             first(c, coin)->SetTransferCount(2);
             p->Insert(first(c, coin), 0);
         },
         {},
         "1x2",
         "1x3"},
        {"shift inserts before the occupant",
         false,
         "2:1",
         "1:4",
         [&](auto p, auto c) { p->Insert(first(c, coin), 0, OccupiedSlotBehaviour::ShiftItems); },
         {},
         "1x4 2x1",
         ""},
        {"overwrite removes only the occupant",
         false,
         "2:1",
         "1:4",
         [&](auto p, auto c) { p->Insert(first(c, coin), 0, OccupiedSlotBehaviour::Overwrite); },
         {{key, 1}},
         "1x4",
         ""},
        {"fail transfer keeps both",
         false,
         "2:1",
         "1:4",
         [&](auto p, auto c) { p->Insert(first(c, coin), 0, OccupiedSlotBehaviour::FailTransfer); },
         {},
         "2x1",
         "1x4"},
        {"a slot past the limit takes the first free place",
         true,
         "2:1",
         "1:4",
         [&](auto p, auto c) {
             // Slot 5 lies outside a limit of 3, so the list is not padded up to it and the coins
             // go to index 1, the first free place.
             p->SetMaxSlots(3);
             p->Insert(first(c, coin), 5);
         },
         {},
         "2x1 1x4",
         ""},
        {"a slot far past any list takes the first free place",
         true,
         "2:1|-1:0:_|3:1",
         "1:4",
         [&](auto p, auto c) { p->Insert(first(c, coin), 2000000000); },
         {},
         "2x1 1x4 3x1",
         ""},
        {"a lower limit closes gaps but keeps every stack, and then refuses more",
         true,
         "1:4|-1:0:_|2:1",
         "3:1",
         [&](auto p, auto c) {
             // Lowering the limit to 1 drops the gap but leaves two stacks, one over the limit.
             // The gem would need a new slot, so it is refused.
             p->SetMaxSlots(1);
             p->Add(first(c, gem));
         },
         {},
         "1x4 2x1",
         "3x1"},
        {"padding up to a slot inside the limit",
         true,
         "2:1",
         "1:4",
         [&](auto p, auto c) { p->Insert(first(c, coin), 3); },
         {},
         "2x1 - - 1x4",
         ""},
        {"a swap within the collection trades places",
         true,
         "2:1|1:4",
         "",
         [&](auto p, auto) { p->Insert(first(p, coin), 0, OccupiedSlotBehaviour::SwapItems); },
         {},
         "1x4 2x1",
         ""},
        {"a swap into another collection trades with the slot it leaves",
         true,
         "2:1|1:4",
         "3:2",
         [&](auto p, auto c) { c->Insert(first(p, coin), 0, OccupiedSlotBehaviour::SwapItems); },
         {},
         "2x1 3x2",
         "1x4"},
        {"a partial stack does not swap",
         true,
         "2:1|1:4",
         "3:2",
         [&](auto p, auto c) {
             // Moving 2 of 4 coins would leave the source slot occupied, with no room for the gems
             // coming back, so nothing moves.
             first(p, coin)->SetTransferCount(2);
             c->Insert(first(p, coin), 0, OccupiedSlotBehaviour::SwapItems);
         },
         {},
         "2x1 1x4",
         "3x2"},
        {"a swap with no source moves nothing",
         true,
         "",
         "3:2",
         [&](auto, auto c) { c->Insert(std::make_shared<InvInstance>(coin, 4), 0, OccupiedSlotBehaviour::SwapItems); },
         {},
         "",
         "3x2"},
        {"transfer takes every stack of the item",
         false,
         "1:9",
         "1:5|2:1|1:6",
         [&](auto p, auto c) { p->Transfer(coin, c); },
         {},
         "1x10 1x10",
         "2x1"},
        {"transfer of an amount takes stack by stack",
         false,
         "",
         "1:3|1:6",
         [&](auto p, auto c) { p->Transfer(coin, c, 5); },
         {},
         "1x5",
         "1x4"},
        {"transfer of nothing moves nothing",
         false,
         "",
         "1:3",
         [&](auto p, auto c) { p->Transfer(coin, c, 0); },
         {},
         "",
         "1x3"},
        {"transfer of a negative amount moves nothing",
         false,
         "",
         "1:3",
         [&](auto p, auto c) { p->Transfer(coin, c, -4); },
         {},
         "",
         "1x3"},
        {"transfer of more than there is takes it all",
         false,
         "",
         "1:3|1:2",
         [&](auto p, auto c) { p->Transfer(coin, c, 1000); },
         {},
         "1x5",
         ""},
        {"transfer all into a full collection leaves the rest",
         false,
         "2:1",
         "1:4|3:2|1:9",
         [&](auto p, auto c) {
             // The first 4 coins take the second slot, and the gems are refused. That refusal does
             // not end the transfer: 6 of the last 9 coins still fill the stack to 10, and 3 stay
             // behind.
             p->SetMaxSlots(2);
             p->TransferAll(c);
         },
         {},
         "2x1 1x10",
         "3x2 1x3"},
        {"a collection limited to a category refuses others",
         false,
         "1:4|3:2",
         "",
         [&](auto p, auto c) {
             // Coins have no category, so they stay with the player while the gems of category 1
             // move.
             c->SetLimitToCategoryIDs({1});
             c->TransferAll(p);
         },
         {},
         "1x4",
         "3x2"},
        {"delete an amount across stacks",
         false,
         "1:2|2:1|1:10",
         "",
         [&](auto p, auto) { p->Delete(coin, 5); },
         {{coin, 5}},
         "2x1 1x7",
         ""},
        {"delete none", false, "1:2|2:1", "", [&](auto p, auto) { p->Delete(coin, 0); }, {}, "1x2 2x1", ""},
        {"delete a negative amount",
         false,
         "1:2|2:1",
         "",
         [&](auto p, auto) { p->Delete(coin, -3); },
         {},
         "1x2 2x1",
         ""},
        {"delete none of an item that does not stack",
         false,
         "2:1",
         "",
         [&](auto p, auto) { p->Delete(key, 0); },
         {},
         "2x1",
         ""},
        {"delete an item that does not stack, whatever the amount",
         false,
         "2:1",
         "",
         [&](auto p, auto) { p->Delete(key, 5); },
         {{key, 1}},
         "",
         ""},
        {"delete an instance in part",
         false,
         "1:6",
         "",
         [&](auto p, auto) { p->Delete(first(p, coin), 2); },
         {{coin, 2}},
         "1x4",
         ""},
        {"delete an instance it does not hold",
         false,
         "1:6",
         "1:3",
         [&](auto p, auto c) { p->Delete(first(c, coin)); },
         {},
         "1x6",
         "1x3"},
        {"delete at an index",
         true,
         "2:1|-1:0:_|1:6",
         "",
         [&](auto p, auto) { p->DeleteAtIndex(2, 6); },
         {{coin, 6}},
         "2x1",
         ""},
        {"delete at an index outside", false, "1:6", "", [&](auto p, auto) { p->DeleteAtIndex(4, 1); }, {}, "1x6", ""},
        {"delete all of a type",
         false,
         "1:6|2:1|1:1",
         "",
         [&](auto p, auto) { p->DeleteAllOfType(coin); },
         {{coin, 7}},
         "2x1",
         ""},
        {"delete all in a category",
         false,
         "3:2|1:6|3:1",
         "",
         [&](auto p, auto) { p->DeleteAllInCategory(1); },
         {{gem, 3}},
         "1x6",
         ""},
        {"delete unknown items",
         false,
         "1:6",
         "",
         [&](auto p, auto) {
             // 42 is not an item in the list, and -1 is the id that a gap has in the saved text.
             // Neither may remove anything.
             p->Delete(42, 1);
             p->DeleteAllOfType(-1);
         },
         {},
         "1x6",
         ""},
    };

    StartGame();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The three resets are needed because all cases share one game and one player collection.
        // The setting comes before loading, since it decides whether gaps in the text are kept,
        // and the limit of an earlier case is lifted before the new slots go in.
        GetSettings()->canReorderItems = c.canReorder;
        player->SetMaxSlots(0);
        Carry(c.carried);
        const auto chest = Chest(c.chest);
        // Counted from the loaded collections, not from the texts, so anything dropped while
        // loading is not blamed on the move.
        const auto before = Totals({player.get(), chest.get()});

        c.move(player, chest);

        auto expected = before;
        for (const auto& [item, amount] : c.removed)
            expected[item] -= amount;
        // An item removed completely ends at 0 here but has no entry in Totals. In the overwrite
        // case the key goes from 1 to 0, and the maps would differ without this step.
        std::erase_if(expected, [](const auto& entry) { return entry.second == 0; });
        EXPECT_EQ(Totals({player.get(), chest.get()}), expected);
        EXPECT_EQ(Slots(*player), c.playerAfter);
        // A move may leave gaps in the chest, so it is tidied before its slots are compared. The
        // totals are checked earlier, so cleaning cannot affect them, and the player is not
        // cleaned because the move itself must leave it in order.
        chest->Clean();
        EXPECT_EQ(Slots(*chest), c.chestAfter);
        ExpectTidy(*player, c.name);
    }
}

TEST_F(SlotCollections, TakingFromAContainerNamesItAndKeepsEveryItem)
{
    StartGame();
    const Ref<Container> chest = Add<Container>("Chest");
    RunFrames(1);
    chest->GetInvCollection()->SetInvInstances(InvCollection::LoadData("1:6|2:1")->InvInstances());
    Carry("2:1");
    std::vector<std::string> heard;
    const auto removed =
        EventManager::OnContainerRemove.Subscribe([&](Ref<Container> from, std::shared_ptr<InvInstance> instance) {
            // An event that names another container, or none, would show up as "? lost", so the
            // text checks the sender as well as the item.
            heard.push_back((from == chest ? "chest lost " : "? lost ") + Text::FromInt(instance->ItemID()));
        });
    const auto refused =
        EventManager::OnContainerRemoveFail.Subscribe([&](Ref<Container> from, std::shared_ptr<InvInstance> instance) {
            heard.push_back((from == chest ? "chest kept " : "? kept ") + Text::FromInt(instance->ItemID()));
        });
    const auto before = Totals({player.get(), chest->GetInvCollection().get()});

    // Four of the six coins leave the chest. The player already holds a key, so the chest's key is
    // refused, which must raise the fail event and leave the key where it was.
    player->Transfer(coin, chest->GetInvCollection(), 4);
    player->Add(chest->GetInvCollection()->GetFirstInstance(key));

    EXPECT_EQ(Totals({player.get(), chest->GetInvCollection().get()}), before);
    EXPECT_EQ(Slots(*player), "2x1 1x4");
    EXPECT_EQ(Slots(*chest->GetInvCollection()), "1x2 2x1");
    EXPECT_THAT(heard, ElementsAre("chest lost 1", "chest kept 2"));
}

TEST_F(SlotCollections, AChangeIsAnnouncedWithWhatItMoved)
{
    StartGame();
    Carry("1:8|2:1");
    // Starts the list afresh, so that it holds only what the Add below announces.
    seen.clear();
    const auto source = std::make_shared<InvInstance>(coin, 5);

    player->Add(source);
    EXPECT_EQ(source->Count(), 3) << "the rest stays with the instance given";
    EXPECT_THAT(seen, ElementsAre("add 1 2"));

    seen.clear();
    // Overwriting is announced as two changes in a fixed order: the key leaves slot 1 first, then
    // the gem arrives.
    player->Insert(std::make_shared<InvInstance>(gem, 1), 1, OccupiedSlotBehaviour::Overwrite);
    EXPECT_THAT(seen, ElementsAre("remove 2 1", "add 3 1"));
    EXPECT_EQ(Slots(*player), "1x10 3x1");
}

TEST_F(SlotCollections, AHandlerThatChangesTheSlotsMidwayDoesNotLoseTheMovedStack)
{
    StartGame(true);
    Carry("2:1|-1:0:_|3:2");
    const auto crafting = VaraZirizev::GetRuntimeInventory()->CraftingInvCollection();
    crafting->SetInvInstances(InvCollection::LoadData("1:4")->InvInstances());
    // The crafting area's removal is announced before the coin arrives; its handler empties the player's gap.
    const auto removed =
        EventManager::OnInventoryRemove_Alt.Subscribe([&](std::shared_ptr<InvCollection> from, auto, int) {
            // The check on the sender keeps the handler from acting again on removals from the
            // player that its own deletion causes.
            if (from == crafting)
                player->DeleteAllOfType(gem);
        });

    // When the gems go, the gap at index 1 becomes the last slot and is trimmed, so the player
    // shrinks from three slots to one while the coins are on their way to index 1. They must still
    // arrive there.
    ASSERT_TRUE(player->Insert(crafting->GetFirstInstance(coin), 1));
    EXPECT_EQ(Slots(*player), "2x1 1x4");
    EXPECT_EQ(Slots(*crafting), "");
}

TEST_F(SlotCollections, AFullCollectionRefusesANewStackButStillTopsUpOne)
{
    StartGame();
    Carry("1:4|2:1");
    player->SetMaxSlots(2);

    EXPECT_FALSE(player->Add(std::make_shared<InvInstance>(gem, 1)));
    // Shifting would need a third slot, so it is refused just like a plain Add.
    EXPECT_FALSE(player->Insert(std::make_shared<InvInstance>(gem, 1), 0, OccupiedSlotBehaviour::ShiftItems));
    // When everything fits on an existing stack, Add returns that stack and not the instance it
    // was given. 4 and 3 coins make 7.
    EXPECT_EQ(player->Add(std::make_shared<InvInstance>(coin, 3)), player->GetFirstInstance(coin));
    EXPECT_EQ(Slots(*player), "1x7 2x1");
}

TEST_F(SlotCollections, ReorderedSlotsKeepTheirGapsUntilTheEndEmpties)
{
    StartGame(true);
    Carry("1:1|2:1|3:1");
    // Index 6 is past the three stacks and there is no limit, so indexes 3 to 5 are filled with
    // gaps.
    const auto placed = player->Insert(std::make_shared<InvInstance>(coin, 2), 6);
    ASSERT_TRUE(placed);
    EXPECT_EQ(Slots(*player), "1x1 2x1 3x1 - - - 1x2");

    // Removing the last stack takes the three gaps before it away too, while removing the middle
    // one below leaves a gap, because a stack still follows it.
    player->Delete(placed);
    EXPECT_EQ(Slots(*player), "1x1 2x1 3x1");
    player->DeleteAtIndex(1, 1);
    EXPECT_EQ(Slots(*player), "1x1 - 3x1");
}

TEST_F(SlotCollections, SavedTextWritesEachSlotAndItsProperties)
{
    StartGame(true);
    Carry("1:3|-1:0:_|2:1");
    // Only this coin stack changes: its saved value becomes 5, while the key keeps its default of
    // 7. A gap is written as "-1:0:_".
    player->GetFirstInstance(coin)->GetProperty(0)->val = 5;
    EXPECT_EQ(player->GetSaveData(), "1:3:0_5|-1:0:_|2:1:0_7");

    // Gaps that are already there are dropped by the Clean that follows the change of setting.
    GetSettings()->canReorderItems = false;
    player->Clean();
    EXPECT_EQ(player->GetSaveData(), "1:3:0_5|2:1:0_7");
    player->DeleteAll();
    EXPECT_EQ(player->GetSaveData(), "");
}

TEST_F(SlotCollections, LoadingKeepsGapsOnlyWhenItemsCanBeReordered)
{
    StartGame();
    EXPECT_EQ(Slots(*InvCollection::LoadData("1:1:#|-1:0:_|3:3:0_4")), "1x1 3x3");

    GetSettings()->canReorderItems = true;
    const auto loaded = InvCollection::LoadData("1:1:#|-1:0:_|3:3:0_4");
    EXPECT_EQ(Slots(*loaded), "1x1 - 3x3");
    // Saving what was loaded and loading it again must give the same text, gap included.
    EXPECT_EQ(InvCollection::LoadData(loaded->GetSaveData())->GetSaveData(), loaded->GetSaveData());
}

TEST_F(SlotCollections, MalformedSavedTextIsDroppedRecordByRecord)
{
    StartGame();
    // A record with an unknown item or an unusable count is dropped and its neighbours are kept. A
    // count above the stack size is cut down, so 2147483647 coins become 10, but one too large for
    // an int drops the record. Broken property text costs only the property, not the stack. A key
    // may load with a count of 4, yet a second key is refused.
    const struct
    {
        const char* text;
        const char* slots;
    } cases[] = {
        {"", ""},
        {"|||", ""},
        {"::", ""},
        {"x:3", ""},
        {"1", ""},
        {"1:x", ""},
        {"42:3", ""},
        {"-7:3|1:2", "1x2"},
        {"1:-5", ""},
        {"1:99999999999999", ""},
        {"1:2147483647", "1x10"},
        {"2:4", "2x4"},
        {"2:1|2:1", "2x1"},
        {"1:2:0_x#0_|1:3:junk:more", "1x2 1x3"},
        {"1:2:0_2147483648", "1x2"},
        {" 1:2", "1x2"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Slots(*InvCollection::LoadData(c.text)), c.slots) << '"' << c.text << '"';
    EXPECT_THAT(Warnings(), IsEmpty());
}

TEST_F(SlotCollections, CountsAndPropertyTotalsReadTheValidStacks)
{
    StartGame();
    Carry("1:4:0_3|2:1|1:6:0_1|3:2");

    // With true the stack sizes are added, 4 and 6. With false the stacks themselves are counted,
    // which gives 2.
    EXPECT_EQ(player->GetCount(coin, true), 10);
    EXPECT_EQ(player->GetCount(coin, false), 2);
    EXPECT_EQ(player->GetCount(true), 13);
    EXPECT_EQ(player->GetCountInCategory(1, true), 2);
    // The sum is 3 and 1 from the coin stacks plus the key's default 7, one value for each stack.
    EXPECT_EQ(player->GetTotalIntProperty(0), 11) << "counts do not multiply the values";
    const auto totals = player->GetPropertyTotals(0);
    ASSERT_TRUE(totals);
    EXPECT_EQ(totals->val, 11);
    EXPECT_FALSE(player->GetPropertyTotals(9));
    EXPECT_EQ(player->GetAllInstances("Coin").size(), 2u);
    // Four slots have indexes 0 to 3, so -1 and 4 lie just outside and give no instance.
    EXPECT_FALSE(player->GetInstanceAtIndex(-1));
    EXPECT_FALSE(player->GetInstanceAtIndex(4));
}

TEST_F(SlotCollections, IngredientsInGivenSlotsComeOutOfThoseSlots)
{
    StartGame(true);
    Recipe recipe;
    recipe.useSpecificSlots = true;
    // Listed out of slot order, with slot 2 left empty.
    recipe.ingredients = {{gem, 2, 3}, {coin, 4, 1}};
    const auto crafting = InvCollection::LoadData("1:5|-1:0:_|3:3|2:1");

    // Recipe slots count from 1: slot 3 is the gem stack at index 2, which goes from 3 to 1, and
    // slot 1 is the coin stack, which goes from 5 to 1.
    crafting->DeleteRecipeIngredients(recipe);
    EXPECT_EQ(Slots(*crafting), "1x1 - 3x1 2x1");

    // The slot numbers are now ignored. Both ingredients name slot 1, yet the key is taken from
    // the fourth slot. That slot was the last and disappears, while the coin's place at the front
    // stays as a gap.
    recipe.useSpecificSlots = false;
    recipe.ingredients = {{coin, 1, 1}, {key, 3, 1}};
    crafting->DeleteRecipeIngredients(recipe);
    EXPECT_EQ(Slots(*crafting), "- - 3x1") << "an item that does not stack loses one, whatever the amount";
}

TEST_F(SlotCollections, SlotsGivenAtOnceKeepTheRulesAndNameNoCollectionBeforeItHasAnOwner)
{
    StartGame();
    std::vector<bool> named;
    const auto added = EventManager::OnInventoryAdd_Alt.Subscribe(
        [&](std::shared_ptr<InvCollection> collection, auto, int) { named.push_back(collection != nullptr); });

    // This collection is a local object that no shared pointer owns, so there is none to hand to
    // an event. The second key and the null are left out as the slots are taken in.
    const InvCollection built({std::make_shared<InvInstance>(coin, 3), std::make_shared<InvInstance>(key, 1),
                               std::make_shared<InvInstance>(key, 1), nullptr});
    EXPECT_EQ(Slots(built), "1x3 2x1");

    const auto twice = std::make_shared<InvInstance>(coin, 3);
    // The same instance is given twice. Keeping both would let one stack of 3 count as 6 coins.
    player->SetInvInstances({twice, twice});
    EXPECT_EQ(Slots(*player), "1x3") << "one stack fills one slot";
    EXPECT_THAT(named, IsEmpty()) << "a change that names no collection raises no collection event";
}

} // namespace
