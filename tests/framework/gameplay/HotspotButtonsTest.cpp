/*
 * Checks how a hotspot tells its buttons apart, steps through its interactions and builds its
 * labels. Interactions share one index range: the use buttons come first, disabled ones included,
 * and the inventory buttons matching carried items follow. Labels join a prefix, taken from a
 * cursor icon or the walk setting, to the hotspot's name. Most tests start a small scene and then
 * change the hotspot or the live settings between calls, so results must follow the current state.
 */
#include "framework/core/EventManager.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/InvInstance.h"
#include "framework/gameplay/InvItem.h"
#include "framework/interface/CursorManager.h"
#include "tests/framework/gameplay/HotspotGame.h"

using namespace Ovix;
using Type = Hotspot::HotspotInteractionType;

namespace
{

class HotspotButtons : public HotspotGame
{
};

// Makes a fresh item on each call, so a match with an inventory button can rest only on the item
// ID, not on a shared object.
std::shared_ptr<InvInstance> Carried(int itemID)
{
    return std::make_shared<InvInstance>(std::make_shared<InvItem>(itemID), 1);
}

} // namespace

TEST_F(HotspotButtons, AreFoundByIdentity_NotByTheirFields)
{
    // Both use buttons have the same icon, so a comparison by fields would take the second for the
    // first.
    StartWith(R"({"name": "Door", "components": [{"type": "Hotspot", "provideUseInteraction": true,
        "useButtons": [{"iconID": 1}, {"iconID": 1}], "invButtons": [{"invID": 4}]}]})");
    const Ref<Hotspot> hotspot = Find<Hotspot>("Door");
    ASSERT_EQ(hotspot->useButtons.size(), 2u);
    const std::shared_ptr<Button> first = hotspot->useButtons[0];
    const std::shared_ptr<Button> second = hotspot->useButtons[1];

    EXPECT_EQ(hotspot->GetButtonInteractionType(second), Type::Use);
    EXPECT_EQ(hotspot->GetButtonInteractionType(hotspot->invButtons[0]), Type::Inventory);
    EXPECT_EQ(hotspot->GetButtonInteractionType(hotspot->lookButton), Type::Examine);
    EXPECT_EQ(hotspot->GetButtonInteractionType(hotspot->unhandledInvButton), Type::UnhandledInventory);
    EXPECT_EQ(hotspot->GetButtonInteractionType(std::make_shared<Button>(*second)), Type::NotFound)
        << "an equal copy is another button";

    std::vector<std::pair<std::shared_ptr<Button>, bool>> changes;
    const Engine::Subscription watching = EventManager::OnHotspotSetInteractionState.Subscribe(
        [&](Ref<Hotspot>, std::shared_ptr<Button> button, bool state) { changes.emplace_back(button, state); });
    // Only this first call changes anything. The repeat finds the button already disabled, and the
    // last call passes a button the hotspot does not own.
    hotspot->SetButtonState(second, false);
    hotspot->SetButtonState(second, false);
    hotspot->SetButtonState(std::make_shared<Button>(), false);
    ASSERT_EQ(changes.size(), 1u) << "an unchanged state or a foreign button raises nothing";
    EXPECT_EQ(changes[0].first, second);
    EXPECT_TRUE(second->isDisabled);
    EXPECT_FALSE(first->isDisabled);
    EXPECT_EQ(hotspot->GetFirstUseButton(), first);
    EXPECT_EQ(hotspot->GetUseButton(1), first) << "the first with that icon, disabled or not";
}

TEST_F(HotspotButtons, CycleOverEnabledUseButtonsThenTheMatchingItems)
{
    StartWith(R"({"name": "Door", "components": [{"type": "Hotspot", "provideUseInteraction": true,
        "useButtons": [{"iconID": 0}, {"iconID": 1, "isDisabled": true}, {"iconID": 2}]}]})");
    const Ref<Hotspot> hotspot = Find<Hotspot>("Door");
    // n = 3 use buttons, the middle one disabled.
    struct Case
    {
        // Here i is the current interaction index and m the number of matching items, which occupy
        // indices 3 to 3 + m - 1.
        int i, m, next, previous;
    } cases[] = {
        {0, 0, 2, 2}, {2, 0, 0, 0}, {0, 2, 2, 4}, {2, 2, 3, 0}, {3, 2, 4, 2}, {4, 2, 0, 3},
    };
    for (const Case& c : cases)
    {
        // From 0 with m = 2, next skips the disabled 1 and gives 2, while previous wraps round to
        // 3 + 2 - 1 = 4. From 4, next wraps to 0.
        EXPECT_EQ(hotspot->GetNextInteraction(c.i, c.m), c.next) << "next from " << c.i << " with m " << c.m;
        EXPECT_EQ(hotspot->GetPreviousInteraction(c.i, c.m), c.previous)
            << "previous from " << c.i << " with m " << c.m;
    }
    // Two enabled use buttons plus two matching items; the disabled button keeps its index but is
    // not counted.
    EXPECT_EQ(hotspot->GetNumInteractions(2), 4);

    // The braces copy the pointer before the old list is replaced, so the disabled button survives
    // as the only one.
    hotspot->useButtons = {hotspot->useButtons[1]};
    hotspot->oneClick = true;
    EXPECT_FALSE(hotspot->IsSingleInteraction()) << "its only use button is disabled";
    EXPECT_FALSE(hotspot->HasContextUse());
    // Index 0 is also the answer when no use button is enabled, so it does not prove that one is.
    EXPECT_EQ(hotspot->FindFirstEnabledInteraction(), 0);
}

TEST_F(HotspotButtons, AnInventoryInteractionIndexCountsOnlyCarriedMatches)
{
    StartWith(R"({"name": "Door", "components": [{"type": "Hotspot", "provideInvInteraction": true,
        "useButtons": [{"iconID": 0}, {"iconID": 1}],
        "invButtons": [{"invID": 10}, {"invID": 11}, {"invID": 13, "isDisabled": true}, {"invID": 12}]}]})");
    const Ref<Hotspot> hotspot = Find<Hotspot>("Door");
    // The items are carried in the order 12, 13, 11, but matches follow the order of the hotspot's
    // buttons: 11 becomes interaction 2 and 12 becomes interaction 3.
    const MatchingInvInteractionData matching(*hotspot, {Carried(12), Carried(13), Carried(11)});
    ASSERT_EQ(matching.NumMatchingInteractions(), 2) << "item 10 is not carried, and item 13's button is disabled";

    // Interaction 2 is the first carried match, item 11, not inventory button 0 (item 10, which is not carried).
    EXPECT_EQ(hotspot->GetInvButtonAtInteraction(2, matching), hotspot->invButtons[1]);
    EXPECT_EQ(hotspot->GetInvButtonAtInteraction(3, matching), hotspot->invButtons[3]);
    // Two use buttons and two matches fill indices 0 to 3, so 4 is past the end.
    EXPECT_FALSE(hotspot->GetInvButtonAtInteraction(4, matching));
    EXPECT_FALSE(hotspot->GetInvButtonAtInteraction(1, matching)) << "a use button";
    EXPECT_EQ(matching.GetInvInteractionIndex(-1), -1);
}

// Needs no game, because JoinLabel is static. Only the name is lowered, and only behind a prefix:
// with an empty prefix "Door" keeps its capital. ASCII-only lowering would leave the Ö of "ÖLFASS"
// as it is. An empty name adds no trailing space.
TEST(HotspotLabels, APrefixLowerCasesTheNameByCodePoint)
{
    struct Case
    {
        const char *prefix, *name;
        bool lowerCase;
        const char* label;
    } cases[] = {
        {"Use", "Door", true, "Use door"},         {"Use", "Door", false, "Use Door"}, {"", "Door", true, "Door"},
        {"Öffne", "ÖLFASS", true, "Öffne ölfass"}, {"Use", "", true, "Use"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Hotspot::JoinLabel(c.prefix, c.name, c.lowerCase, 0), c.label) << c.prefix << " + " << c.name;
}

TEST_F(HotspotButtons, TheNameIsTheObjectsUnlessSet_AndTheLabelHasNoPrefixWithoutOne)
{
    // Lower case is allowed here, yet the label stays "Door" because there is no prefix in front
    // of it.
    StartWith(R"({"name": "Door", "components": [{"type": "Hotspot", "canBeLowerCase": true, "lineID": 3}]})");
    const Ref<Hotspot> hotspot = Find<Hotspot>("Door");
    EXPECT_EQ(hotspot->GetName(0), "Door");
    EXPECT_EQ(hotspot->GetFullLabel(0), "Door");
    EXPECT_EQ(hotspot->displayLineID, 3);

    hotspot->SetName("Gate", -1);
    EXPECT_EQ(hotspot->GetName(0), "Gate");
    // The name changes even when the line does not: -1 leaves 3 in place, while 8 replaces it.
    EXPECT_EQ(hotspot->displayLineID, 3) << "a negative line keeps the hotspot's own";
    hotspot->SetName("Gate", 8);
    EXPECT_EQ(hotspot->displayLineID, 8);
}

TEST_F(HotspotButtons, LabelsTakeTheCursorIconsLabelAsPrefix_OrTheWalkPrefixWithoutOne)
{
    // Icon 1 doubles as the look cursor, which is where the look button gets "Look at" without
    // naming an icon itself.
    PatchManager("CursorManager", R"({"addHotspotPrefix": true, "addWalkPrefix": true, "lookCursor_ID": 1,
        "cursorIcons": [{"id": 0, "label": "Use"}, {"id": 1, "label": "Look at"}]})");
    StartWith(R"({"name": "Door", "components": [{"type": "Hotspot", "canBeLowerCase": true,
                  "provideUseInteraction": true, "useButtons": [{"iconID": 0}]}]},
                 {"name": "Gate", "components": [{"type": "Hotspot", "canBeLowerCase": true}]},
                 {"name": "Sign", "components": [{"type": "Hotspot", "provideUseInteraction": true,
                  "useButtons": [{"iconID": 0}]}]})");
    const Ref<Hotspot> door = Find<Hotspot>("Door");
    const Ref<SettingsManager> settings = GetSettings();

    EXPECT_EQ(door->GetFullLabel(0), "Use door") << "context-sensitive: the first use button's icon";
    EXPECT_EQ(Find<Hotspot>("Gate")->GetFullLabel(0), "Walk to gate") << "nothing to use";
    EXPECT_EQ(Find<Hotspot>("Sign")->GetFullLabel(0), "Use Sign") << "a name that keeps its case";
    EXPECT_EQ(door->lookButton->GetFullLabel(door.Get(), {}, 0), "Look at door");
    EXPECT_EQ(door->useButtons[0]->GetFullLabel(door.Get(), {}, 0), "Use door");
    EXPECT_EQ(std::make_shared<Button>()->GetFullLabel(door.Get(), {}, 0), "") << "not the door's button";

    // The method is changed on the running game, and the next label already follows it.
    settings->interactionMethod = Ovix_InteractionMethod::ChooseInteractionThenHotspot;
    EXPECT_EQ(door->GetFullLabel(0, 1), "Look at door") << "the chosen icon";
    // No icon and an unknown icon differ: the first falls back to the walk prefix, the second gets
    // no prefix at all and so keeps the name's capital.
    EXPECT_EQ(door->GetFullLabel(0), "Walk to door") << "no icon chosen";
    EXPECT_EQ(door->GetFullLabel(0, 5), "Door") << "an icon that does not exist";

    settings->interactionMethod = Ovix_InteractionMethod::ChooseHotspotThenInteraction;
    settings->selectInteractions = SelectInteractions::CyclingMenuAndClickingHotspot;
    settings->inputMethod = InputMethod::TouchScreen;
    EXPECT_EQ(door->GetFullLabel(0, 1), "Look at door") << "a touch screen clicks the menu, whatever a mouse would do";

    // With both prefixes switched off, even a chosen icon leaves just the bare name.
    VaraZirizev::GetCursorManager()->addHotspotPrefix = false;
    VaraZirizev::GetCursorManager()->addWalkPrefix = false;
    EXPECT_EQ(door->GetFullLabel(0, 1), "Door");
}
