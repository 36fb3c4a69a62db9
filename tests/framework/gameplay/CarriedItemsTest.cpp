/*
 * Runs inventory stacks, the item definitions behind them and the labels built from both through a
 * small game whose manager data is patched in as JSON. Most tests call StartGame first, which
 * patches the data, starts the game and then fetches the manager and the runtime inventory that
 * the test bodies share. They then build stacks by item id, sometimes putting them in the player's
 * collection, and check counts, events, labels or selections. Action lists are observed through a
 * shared counter, which is read after a frame has been run. Settings are patched in before the
 * start or changed live through GetSettings.
 */
#include "framework/gameplay/InvInstance.h"

#include "engine/assets/Assets.h"
#include "framework/actionlists/ActionListAsset.h"
#include "framework/characters/PlayerPrefab.h"
#include "framework/core/EventManager.h"
#include "framework/core/InvVar.h"
#include "framework/core/RuntimeLanguages.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/InvCollection.h"
#include "framework/gameplay/InvItem.h"
#include "framework/gameplay/InventoryEventType.h"
#include "framework/gameplay/InventoryManager.h"
#include "framework/gameplay/PlayerInteraction.h"
#include "framework/gameplay/RuntimeInventory.h"
#include "framework/interface/CursorManager.h"
#include "framework/interface/PlayerMenus.h"
#include "tests/framework/actionlists/TestActions.h"
#include "tests/support/GameTest.h"

using namespace Ovix;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace
{

// These must equal the "id" values in the data that StartGame patches in, since stacks are built
// and definitions looked up by them.
constexpr int coin = 1;
constexpr int key = 2;
constexpr int lamp = 3;

/// Coins stack to 10 and are taken one at a time; a key does not stack; a lamp has properties of every kind.
class CarriedItems : public GameTest
{
protected:
    // The patches are written before Start so that the game comes up with them. A test that needs
    // another manager patches it before calling this, as the cycled combination test does with its
    // menus.
    void StartGame(std::string_view settings = {})
    {
        // The lamp's property ids 0, 1, 3 and 5 leave gaps on purpose: the save text tests depend
        // on properties being found by id and not by position. Only the key has a translation
        // line, 40, and an alternative label.
        PatchManager("InventoryManager", R"({"items": [
            {"label": "Coin", "id": 1, "canCarryMultiple": true, "maxCount": 10, "itemStackingMode": "Stack"},
            {"label": "Key", "id": 2, "altLabel": "Rusty key", "lineID": 40, "canBeLowerCase": true},
            {"label": "Lamp", "id": 3, "vars": [
                {"id": 0, "type": "Integer", "val": 5},
                {"id": 1, "type": "String", "textVal": "brass"},
                {"id": 3, "type": "Vector3", "vector3Val": [1, 2.5, 0]},
                {"id": 5, "type": "Float", "floatVal": 0.25}]}],
            "invVars": [{"id": 0, "type": "Integer"}]})");
        PatchManager("SpeechManager", R"({"languages": ["English", "French"],
            "lines": [{"lineID": 40, "text": "Key", "textType": "InventoryItem", "translationText": ["Clef"]},
                      {"lineID": 41, "text": "Use", "textType": "HotspotPrefix", "translationText": ["Utiliser"]}]})");
        // Without settings the manager is left unpatched, so such a test runs on the defaults.
        if (!settings.empty())
            PatchManager("SettingsManager", settings);
        Start();
        Warnings();
        manager = VaraZirizev::GetInventoryManager();
        inventory = VaraZirizev::GetRuntimeInventory();
    }

    /// A list asset that counts its runs.
    static Ref<ActionListAsset> CountingList(std::shared_ptr<int> counter)
    {
        // The action holds a share of the counter, so the test can still read it after the list
        // has run, and one counter can serve several runs.
        const auto asset = Engine::Assets::Create<ActionListAsset>();
        asset->actions = {std::make_shared<TestActions::Count>(std::move(counter))};
        return asset;
    }

    // Both are filled in by StartGame, so a test that does not call it must not use them.
    Ref<InventoryManager> manager;
    Ref<RuntimeInventory> inventory;
};

// Works on bare items, so no game is started. Each case writes one legacy setting to a fresh item,
// upgrades it and reads back both the field that replaces the setting and the setting itself,
// which must be reset so that it has no further say.
TEST_F(CarriedItems, UpgradingBringsLegacyFieldsUpToDate)
{
    const struct
    {
        const char* name;
        std::function<void(InvItem&)> set;
        std::function<void(const InvItem&)> check;
    } cases[] = {
        {"an unset largest stack", [](InvItem& item) { item.maxCount = 0; },
         [](const InvItem& item) { EXPECT_EQ(item.maxCount, 999); }},
        {"a single starting player", [](InvItem& item) { item.carryOnStartID = 2; },
         [](const InvItem& item) {
             EXPECT_THAT(item.carryOnStartIDs, ElementsAre(2));
             EXPECT_EQ(item.carryOnStartID, -1);
         }},
        {"a single starting player beside a list",
         [](InvItem& item) {
             // The list wins over the single value: 2 is dropped and not appended to {4}, yet the
             // single field still goes back to -1.
             item.carryOnStartID = 2;
             item.carryOnStartIDs = {4};
         },
         [](const InvItem& item) {
             EXPECT_THAT(item.carryOnStartIDs, ElementsAre(4));
             EXPECT_EQ(item.carryOnStartID, -1);
         }},
        {"separate slots",
         [](InvItem& item) {
             // One item to a slot is the same as a stack limit of 1, so the flag is cleared once
             // maxCount expresses it.
             item.canCarryMultiple = true;
             item.useSeparateSlots = true;
         },
         [](const InvItem& item) {
             EXPECT_FALSE(item.useSeparateSlots);
             EXPECT_EQ(item.maxCount, 1);
         }},
        {"selecting one", [](InvItem& item) { item.selectSingle = true; },
         [](const InvItem& item) {
             EXPECT_FALSE(item.selectSingle);
             EXPECT_EQ(item.itemStackingMode, ItemStackingMode::Single);
         }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        InvItem item(0);
        c.set(item);
        item.Upgrade();
        c.check(item);
    }
}

TEST_F(CarriedItems, NewItemsAndCategoriesTakeTheLowestFreeIDWhateverTheOrder)
{
    // The ids are unsorted on purpose, because a single pass that compares each id with a running
    // candidate would stop too early. Here 0, 1 and 2 are taken and 3 is the first gap, although 5
    // is in use. The label shows the id plus one, hence 4.
    const InvItem item(std::vector<int>{2, 0, 1, 5});
    EXPECT_EQ(item.id, 3);
    EXPECT_EQ(item.label, "Inventory item 4");
    const InvBin bin(std::vector<int>{1, 0, 3});
    EXPECT_EQ(bin.id, 2);
    EXPECT_EQ(bin.label, "Category 3");
    EXPECT_EQ(InvItem(std::vector<int>{0, 1, 2}).id, 3) << "a sorted list gives the same answer";
    EXPECT_EQ(PlayerPrefab(std::vector<int>{1, 0}).ID, 2) << "so do the players of the roster";
}

TEST_F(CarriedItems, CountsAreClampedToTheStackOnlyForItemsThatStack)
{
    StartGame();
    // Twelve coins are cut to the limit of 10, while four keys stay four because a key has no
    // stack to fill. A negative count becomes 0. Validity needs a known item as well as a count
    // above zero: item 42 keeps its count of 3 and is still invalid.
    const struct
    {
        int item;
        int count;
        int held;
        bool valid;
    } cases[] = {
        {coin, 4, 4, true},  {coin, 12, 10, true}, {coin, -3, 0, false}, {key, 4, 4, true},
        {key, -1, 0, false}, {42, 3, 3, false},    {-1, 3, 3, false},
    };
    for (const auto& c : cases)
    {
        const auto instance = std::make_shared<InvInstance>(c.item, c.count);
        EXPECT_EQ(instance->Count(), c.held) << "item " << c.item << " count " << c.count;
        EXPECT_EQ(InvInstance::IsValid(instance), c.valid) << "item " << c.item << " count " << c.count;
    }
    // A stack can also be made from a label; one that matches no item gives the id -1.
    EXPECT_EQ(std::make_shared<InvInstance>("Key", 1)->ItemID(), key);
    EXPECT_EQ(std::make_shared<InvInstance>("Nothing", 1)->ItemID(), -1);
    // Capacity is the room left in the stack and not its limit: 10 - 7 = 3.
    EXPECT_EQ(std::make_shared<InvInstance>(coin, 7)->Capacity(), 3);
}

TEST_F(CarriedItems, TakingOneMoreAtATimeSplitsOffWhatWasTaken)
{
    StartGame();
    int selections = 0;
    const auto selected = EventManager::OnInventorySelect.Subscribe([&](auto) { ++selections; });
    const auto stack = std::make_shared<InvInstance>(coin, 5);
    EXPECT_EQ(stack->GetItemStackingMode(), ItemStackingMode::Stack);

    // Each call marks one more coin for moving without taking it out yet. After three calls 3 of
    // the 5 are marked, the inventory shows the other 2, and more can still be marked. Each call
    // also raises the select event, hence three selections.
    for (int i = 0; i < 3; ++i)
        stack->AddStack();
    EXPECT_EQ(stack->TransferCount(), 3);
    EXPECT_EQ(stack->GetInventoryDisplayCount(), 2);
    EXPECT_TRUE(stack->CanStack());
    EXPECT_EQ(selections, 3);

    // Only here do the marked coins leave the stack: 3 go to the new instance, 2 stay, and the
    // marks are cleared.
    const auto taken = stack->CreateTransferInstance();
    EXPECT_EQ(taken->Count(), 3);
    EXPECT_EQ(stack->Count(), 2);
    // With nothing marked, the transfer count is the whole stack, now 2, and not zero. Taking an
    // untouched stack therefore moves all of it, as the test of the emptied stack does.
    EXPECT_EQ(stack->TransferCount(), 2) << "nothing is being moved any more";

    // The mode depends on the count as well as on the definition: the coin is set to Stack, but a
    // single coin reports All because there is nothing to split.
    EXPECT_EQ(std::make_shared<InvInstance>(coin, 1)->GetItemStackingMode(), ItemStackingMode::All)
        << "one alone is taken whole";
}

TEST_F(CarriedItems, ClearingNoneTakesNothing)
{
    StartGame();
    const auto stack = std::make_shared<InvInstance>(coin, 5);
    // An amount of zero or less is ignored and does not mean "everything"; only the call without
    // an argument empties the stack. An amount above the count stops at zero, so 99 from 3 leaves
    // 0.
    stack->Clear(0);
    stack->Clear(-2);
    EXPECT_EQ(stack->Count(), 5);
    stack->Clear(2);
    EXPECT_EQ(stack->Count(), 3);
    stack->Clear(99);
    EXPECT_EQ(stack->Count(), 0);

    const auto whole = std::make_shared<InvInstance>(coin, 4);
    whole->Clear();
    EXPECT_EQ(whole->Count(), 0);
}

TEST_F(CarriedItems, AnEmptiedStackStillNamesItsItemAndItsCollection)
{
    StartGame();
    inventory->playerInvCollection->Add(std::make_shared<InvInstance>(coin, 5));
    // Fetched from the collection, so that the test acts on the stack held there, whose source is
    // the player's inventory. The removal event and the source check below depend on that.
    const auto carried = inventory->playerInvCollection->GetFirstInstance(coin);
    ASSERT_TRUE(carried);
    std::vector<std::string> removed;
    // A null item is written as "none", so a missing definition shows up as a failed comparison
    // instead of a crash in the callback.
    const auto removals = EventManager::OnInventoryRemove.Subscribe([&](std::shared_ptr<InvItem> item, int amount) {
        removed.push_back((item ? item->label : "none") + " " + Text::FromInt(amount));
    });

    // Nothing was marked with AddStack, so the transfer takes all 5.
    const auto taken = carried->CreateTransferInstance();
    EXPECT_EQ(carried->Count(), 0);
    // An id other than -1 does not prove that a stack holds something. Code that keeps hold of an
    // emptied stack can still tell what it was, but must look at the count to see that it is
    // empty.
    EXPECT_EQ(carried->ItemID(), coin);
    EXPECT_TRUE(carried->GetInvItem());
    EXPECT_EQ(carried->GetSource(), inventory->playerInvCollection) << "until its collection is cleaned";
    EXPECT_THAT(removed, ElementsAre("Coin 5")) << "reported as a removal from the player's inventory";
    EXPECT_EQ(taken->ItemID(), coin);
    EXPECT_EQ(taken->Count(), 5);
}

TEST_F(CarriedItems, ACopySharesPropertiesAndIconWhereANewStackHasItsOwn)
{
    StartGame();
    const auto original = std::make_shared<InvInstance>(lamp, 1);
    // The copy points at the same property objects and the same cursor icon, so a value written
    // through one instance is seen through the other.
    const InvInstance copy(*original);
    EXPECT_EQ(copy.GetProperty(0), original->GetProperty(0));
    EXPECT_EQ(copy.GetCursorIcon(), original->GetCursorIcon());

    // A stack built from an id gets property objects of its own, filled from the definition.
    // Writing 9 to this one leaves the first lamp at 5, and the definition is a separate object
    // too.
    const auto fresh = std::make_shared<InvInstance>(lamp, 1);
    ASSERT_TRUE(fresh->GetProperty(0));
    EXPECT_NE(fresh->GetProperty(0), original->GetProperty(0));
    EXPECT_NE(fresh->GetProperty(0), manager->GetItem(lamp)->GetProperty(0)) << "not the definition's either";
    fresh->GetProperty(0)->val = 9;
    EXPECT_EQ(original->GetProperty(0)->val, 5);

    const InvInstance ofNothing(InvInstance{});
    EXPECT_EQ(ofNothing.ItemID(), -1);
    EXPECT_FALSE(ofNothing.GetInvItem());
}

TEST_F(CarriedItems, PropertiesAreWrittenByKindAndReadBackPieceByPiece)
{
    StartGame();
    const auto lampStack = std::make_shared<InvInstance>(lamp, 1);
    // Each property becomes "id_value" and the pieces are joined by "#". The text property, id 1,
    // leaves an empty piece, which is why two "#" stand between 0_5 and 3_1. An item without
    // properties is written as a lone "#".
    EXPECT_EQ(lampStack->GetPropertySaveData(), "0_5##3_1,2.5,0#5_0.25") << "a text property writes an empty piece";
    EXPECT_EQ(std::make_shared<InvInstance>(key, 1)->GetPropertySaveData(), "#");

    // Pieces that cannot be used are skipped without stopping the rest: "x" is no number, 9 and -1
    // match no property, and 0_1_2 has one part too many, so property 0 keeps the 7 from the first
    // piece. The vector in the middle is still read.
    lampStack->LoadPropertyData("0_7#x_3#5_#3_4,5,6#9_1#0_1_2#-1_4");
    EXPECT_EQ(lampStack->GetProperty(0)->val, 7);
    EXPECT_FLOAT_EQ(lampStack->GetProperty(5)->floatVal, 0.25f) << "an empty value leaves a number as it was";
    EXPECT_EQ(lampStack->GetProperty(3)->vector3Val, Vector3(4, 5, 6));

    // Saved text is laid over the definition's values: only property 0 is named, so the vector and
    // the float keep theirs and turn up again when the stack is saved.
    const auto loaded = std::make_shared<InvInstance>(lamp, 1, "0_2#");
    EXPECT_EQ(loaded->GetProperty(0)->val, 2) << "a text that ends in # reads the same";
    // A saved stack is id, count and properties joined by ":" and closed by "|"; a null stack
    // writes nothing at all.
    EXPECT_EQ(InvInstance::GetSaveData(loaded), "3:1:0_2##3_1,2.5,0#5_0.25|");
    EXPECT_EQ(InvInstance::GetSaveData(nullptr), "");
}

TEST_F(CarriedItems, TheLabelIsTheAlternativeInTheOriginalLanguageAndTheLabelsTranslationInAnother)
{
    StartGame();
    const auto item = manager->GetItem(key);
    EXPECT_EQ(item->GetLabel(0), "Rusty key");
    EXPECT_EQ(item->GetLabel(1), "Clef");
    EXPECT_EQ(item->GetTranslatableString(0), "Rusty key");
    // The manager's lookup by id gives the plain label and ignores the alternative. An unknown id
    // gives an empty text.
    EXPECT_EQ(manager->GetLabel(key), "Key");
    EXPECT_EQ(manager->GetLabel(42), "");
}

TEST_F(CarriedItems, TheHotspotPrefixPutsTheLowerCasedLabelBetweenTheTwoWords)
{
    StartGame();
    const auto item = manager->GetItem(key);
    // Without the alternative the label is "Key", which canBeLowerCase allows to become "key"
    // inside a sentence.
    item->altLabel.clear();
    const auto stack = std::make_shared<InvInstance>(key, 1);
    EXPECT_EQ(stack->GetHotspotPrefixLabel(0, false), "Use key on") << "the cursor's words";
    // The words for giving need the Give mode and a true second argument together. With false the
    // same stack still reads "Use key on", although its mode is Give.
    GetSettings()->interactionMethod = Ovix_InteractionMethod::ChooseInteractionThenHotspot;
    stack->SetSelectItemMode(SelectItemMode::Give);
    EXPECT_EQ(stack->GetHotspotPrefixLabel(0, true), "Give key to");
    EXPECT_EQ(stack->GetHotspotPrefixLabel(0, false), "Use key on");
    stack->SetSelectItemMode(SelectItemMode::Use);

    // Now the item's own two words replace the cursor's. Only the first is set here, so "on" is
    // what the item's second word already held.
    item->overrideUseSyntax = true;
    item->hotspotPrefix1.label = "Try";
    EXPECT_EQ(stack->GetHotspotPrefixLabel(0, false), "Try key on") << "the item's own words";
    item->hotspotPrefix1.label = "Use";
    item->hotspotPrefix1.lineID = 41;
    VaraZirizev::GetRuntimeLanguages()->languageIsRightToLeft = {0, 1};
    EXPECT_EQ(stack->GetHotspotPrefixLabel(1, false), "on clef Utiliser") << "read from the right";

    item->hotspotPrefix2.label.clear();
    EXPECT_EQ(stack->GetHotspotPrefixLabel(0, false), "Use key");
    // The label keeps its capital when no visible word stands before it. Blank and empty differ: a
    // first word of " " gives "Key on", while an empty one leaves only "on", without the label.
    item->hotspotPrefix1.label = " ";
    item->hotspotPrefix2.label = "on";
    EXPECT_EQ(stack->GetHotspotPrefixLabel(0, false), "Key on") << "a blank first word drops out";
    item->hotspotPrefix1.label.clear();
    EXPECT_EQ(stack->GetHotspotPrefixLabel(0, false), "on");
}

TEST_F(CarriedItems, AnItemsFullLabelSaysWhatTheSelectedItemOrTheCursorWouldDoWithIt)
{
    StartGame(R"({"interactionMethod": "ChooseInteractionThenHotspot"})");
    const Ref<CursorManager> cursors = VaraZirizev::GetCursorManager();
    cursors->addHotspotPrefix = true;
    CursorIcon look;
    look.id = 3;
    look.label = "Look at";
    cursors->cursorIcons = {look};
    const auto coinItem = manager->GetItem(coin);

    // The second argument is an icon id, looked up in cursorIcons; it does not depend on which
    // icon the player has chosen.
    EXPECT_EQ(coinItem->GetLabelPrefix(0, 3), "Look at");
    EXPECT_EQ(coinItem->GetFullLabel(0), "Coin") << "no icon is chosen";

    manager->GetItem(key)->altLabel.clear();
    // With this handling a selected item changes the label of whatever is hovered: the prefix
    // comes from the selected stack and the name from the hovered item, giving "Use key on" and
    // "Coin". The selected item gets no prefix towards itself.
    cursors->inventoryHandling = InventoryHandling::ChangeHotspotLabel;
    inventory->SelectItem(std::make_shared<InvInstance>(key, 1), SelectItemMode::Use);
    EXPECT_EQ(coinItem->GetFullLabel(0), "Use key on Coin");
    EXPECT_EQ(manager->GetItem(key)->GetFullLabel(0), "Key") << "the selected item itself";

    // Hiding hover labels empties the text even while an item is selected.
    inventory->showHoverLabel = false;
    EXPECT_EQ(coinItem->GetFullLabel(0), "");
}

TEST_F(CarriedItems, ACycledCombinationIsLabelledWithTheCarriedItemThatTheIndexCounts)
{
    // An interaction menu must exist for EnableInteractionMenus to turn on, and the patch has to
    // be in place before the game starts.
    PatchManager("MenuManager", R"({"hasUpgraded": true, "menus": [
        {"type": "Menu", "id": 0, "title": "Icons", "appearType": "OnInteraction"}]})");
    StartGame(R"({"interactionMethod": "ChooseHotspotThenInteraction",
                  "selectInteractions": "CyclingMenuAndClickingHotspot"})");
    VaraZirizev::GetCursorManager()->addHotspotPrefix = true;
    const auto coinItem = manager->GetItem(coin);
    coinItem->combineID = {key, lamp};
    inventory->PlayerInvCollection()->Add(std::make_shared<InvInstance>(lamp, 1));
    VaraZirizev::GetPlayerMenus()->EnableInteractionMenus(Ref<Hotspot>{});
    RunFrames(1);
    ASSERT_TRUE(VaraZirizev::GetPlayerMenus()->IsInteractionMenuOn());

    // The key is not carried, so the first cycled combination is the lamp's.
    const Ref<PlayerInteraction> interaction = VaraZirizev::GetPlayerInteraction();
    // The coin has no interactions of its own, so index 0 is already the first carried
    // combination. That is the lamp, though it stands second in combineID, and the lamp is the
    // only one, so index 1 names nothing.
    interaction->SetInteractionIndex(0);
    EXPECT_EQ(coinItem->GetLabelPrefix(0, -1), "Use Lamp on");
    interaction->SetInteractionIndex(1);
    EXPECT_EQ(coinItem->GetLabelPrefix(0, -1), "") << "past the carried combinations";
}

TEST_F(CarriedItems, CombiningRunsTheOtherItemsListForThisOneElseTheUsedItemsUnhandledList)
{
    StartGame(R"({"inventoryDisableDefined": false})");
    const auto combined = std::make_shared<int>(0);
    const auto ownUnhandled = std::make_shared<int>(0);
    const auto fallback = std::make_shared<int>(0);
    // The two lists run in parallel: the coin's entry has no action list and the key's entry has
    // the counting one.
    manager->GetItem(lamp)->combineID = {coin, key};
    manager->GetItem(lamp)->combineActionList = {Ref<ActionListAsset>(), CountingList(combined)};
    manager->GetItem(coin)->unhandledCombineActionList = CountingList(ownUnhandled);
    manager->unhandledCombine = CountingList(fallback);
    // The first item is the one in hand and the second the one it is used on, so the lists are
    // looked up on the second.
    const auto use = [](int item, int on) {
        std::make_shared<InvInstance>(item, 1)->Combine(std::make_shared<InvInstance>(on, 1));
    };

    use(key, lamp);
    RunFrames(1);
    EXPECT_EQ(*combined, 1) << "the lamp's entry for the key";

    use(coin, lamp);
    RunFrames(1);
    EXPECT_EQ(*ownUnhandled, 1) << "the lamp's entry for coins has no list, so the coin's own unhandled list runs";
    EXPECT_EQ(*fallback, 0);

    // Neither the key's entries nor an unhandled list of the lamp's own can answer, so the
    // manager's list comes last in line.
    use(lamp, key);
    RunFrames(1);
    EXPECT_EQ(*combined, 1) << "the key lists no combination, and reversing is off";
    EXPECT_EQ(*fallback, 1);

    // The key still lists nothing, but the pair is now tried the other way round and finds the
    // lamp's entry for the key, which raises the counter to 2.
    GetSettings()->reverseInventoryCombinations = true;
    use(lamp, key);
    RunFrames(1);
    EXPECT_EQ(*combined, 2);
}

TEST_F(CarriedItems, UsingAnItemWithoutAListSelectsIt)
{
    StartGame();
    const auto used = std::make_shared<int>(0);
    int interactions = 0;
    const auto heard = EventManager::OnInventoryInteract.Subscribe([&](auto, int) { ++interactions; });
    const auto coins = std::make_shared<InvInstance>(coin, 2);

    // The coin has no list yet, so the argument decides whether using it selects it.
    coins->Use(false);
    EXPECT_FALSE(inventory->SelectedInstance());
    coins->Use(true);
    EXPECT_EQ(inventory->SelectedInstance(), coins);
    coins->Deselect();
    EXPECT_FALSE(inventory->SelectedInstance());

    manager->GetItem(coin)->useActionList = CountingList(used);
    coins->Select();
    coins->Use(true);
    RunFrames(1);
    EXPECT_EQ(*used, 1);
    // Three uses raise a single interact event in all.
    EXPECT_EQ(interactions, 1);
    EXPECT_FALSE(inventory->SelectedInstance()) << "a use that runs a list clears the selection";
}

TEST_F(CarriedItems, CyclingRunsOverTheExtraInteractionsAndThenTheCarriedCombinations)
{
    StartGame();
    const auto lampItem = manager->GetItem(lamp);
    lampItem->interactions = {InvInteraction(CursorIcon()), InvInteraction(CursorIcon())};
    lampItem->combineID = {key, 42, coin};
    const auto lampStack = std::make_shared<InvInstance>(lamp, 1);
    // Only the two interactions count, at positions 0 and 1, so the one after 1 wraps to 0.
    EXPECT_EQ(lampStack->GetNextInteraction(1), 0) << "nothing carried to combine with";

    // The coin is added before the key, yet the positions follow the order of combineID and not
    // that of the inventory: the key is at 2 and the coin at 3.
    inventory->PlayerInvCollection()->Add(std::make_shared<InvInstance>(coin, 2));
    inventory->PlayerInvCollection()->Add(std::make_shared<InvInstance>(key, 1));
    // Two interactions, then the key and the coin: positions 0 to 3.
    const int next[] = {1, 2, 3, 0};
    const int previous[] = {3, 0, 1, 2};
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ(lampStack->GetNextInteraction(i), next[i]) << i;
        EXPECT_EQ(lampStack->GetPreviousInteraction(i), previous[i]) << i;
    }

    const Ref<PlayerInteraction> interaction = VaraZirizev::GetPlayerInteraction();
    // Index 3 less the two interactions is 1, the second of the carried combinations. Index 1
    // still lies among the interactions, so there is no item to combine with and the id is -1.
    interaction->SetInteractionIndex(3);
    EXPECT_EQ(lampStack->GetActiveInvButtonID(), coin) << "the second match, past the uncarried item 42";
    interaction->SetInteractionIndex(1);
    EXPECT_EQ(lampStack->GetActiveInvButtonID(), -1);
}

TEST_F(CarriedItems, AnUnknownObjectiveIsReportedAndNotPerPlayer)
{
    StartGame(R"({"playerSwitching": "Allow"})");
    EXPECT_FALSE(manager->ObjectiveIsPerPlayer(12));
    // False is also a valid answer for an objective that exists, so the warning is what tells an
    // unknown id apart.
    EXPECT_THAT(Warnings(), ElementsAre(HasSubstr("An Objective with ID=12 could not be found.")));
}

} // namespace

// The fixture sits in the unnamed namespace above and can be used here because this is the same
// translation unit.
TEST_F(CarriedItems, UnderContextSensitiveTheItemSettingsOfTheOtherMethodsHaveNoSay)
{
    // Left over from a switch of interaction method: choices that only choosing a hotspot first can read.
    StartGame(R"({"interactionMethod": "ContextSensitive", "selectInteractions": "CyclingCursorAndClickingHotspot",
                  "inventoryInteractions": "Multiple", "selectInvWithUnhandled": true, "selectInvWithIconID": 4})");
    const auto combined = std::make_shared<int>(0);
    // The entry is on the lamp, the item in hand, so only a reversed lookup could find it.
    manager->GetItem(lamp)->combineID = {key};
    manager->GetItem(lamp)->combineActionList = {CountingList(combined)};

    std::make_shared<InvInstance>(lamp, 1)->Combine(std::make_shared<InvInstance>(key, 1));
    RunFrames(1);
    EXPECT_EQ(*combined, 0) << "the key lists no combination, and combinations are not reversed";

    // The 4 equals selectInvWithIconID, so this use would select the key if that setting were
    // still read.
    std::make_shared<InvInstance>(key, 1)->Use(4);
    EXPECT_FALSE(inventory->SelectedInstance()) << "one interaction for each item, so no icon selects it";
}

TEST_F(CarriedItems, OnATouchScreenAChosenHotspotsMenuIsClickedSoTheCursorsIconNamesTheUse)
{
    // A touch screen cycles nothing, whatever the settings say for a mouse.
    StartGame(R"({"interactionMethod": "ChooseHotspotThenInteraction", "inputMethod": "TouchScreen",
                  "selectInteractions": "CyclingMenuAndClickingHotspot"})");
    const Ref<CursorManager> cursors = VaraZirizev::GetCursorManager();
    cursors->addHotspotPrefix = true;
    CursorIcon look;
    look.id = 3;
    look.label = "Look at";
    cursors->cursorIcons = {look};

    // If the menu were taken as cycling, the prefix would come from the interaction index and not
    // from icon 3.
    EXPECT_EQ(manager->GetItem(coin)->GetLabelPrefix(0, 3), "Look at");
}
