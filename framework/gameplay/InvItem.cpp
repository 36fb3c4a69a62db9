/*
 * Holds an item's definition and answers for it: its labels, the prefix shown before them, its
 * properties and its translatable texts. Upgrade turns older settings into the current ones, and
 * InvInstance calls it whenever a stack is built. The script entry points do no work on the item
 * themselves: they wrap it in a temporary stack of one and pass the call to InvInstance, whose
 * validity check makes them do nothing if no definition was found. Label building depends on the
 * current selection, the cursor and the interaction settings, so the same item can read
 * differently from one call to the next.
 */
#include "framework/gameplay/InvItem.h"

#include "framework/actionlists/ActionListAsset.h"
#include "framework/core/AdvGame.h"
#include "framework/core/FreeID.h"
#include "framework/core/InvVar.h"
#include "framework/core/Ovix_TextType.h"
#include "framework/core/RuntimeLanguages.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/InvCollection.h"
#include "framework/gameplay/InvInstance.h"
#include "framework/gameplay/InventoryManager.h"
#include "framework/gameplay/PlayerInteraction.h"
#include "framework/gameplay/RuntimeInventory.h"
#include "framework/interface/CursorManager.h"
#include "framework/interface/Menu.h"
#include "framework/interface/PlayerCursor.h"
#include "framework/interface/PlayerInput.h"
#include "framework/interface/PlayerMenus.h"

#include "engine/render/Texture.h"

namespace Ovix
{

namespace
{

// Makes new property objects instead of sharing pointers, and leaves out null entries, so the
// result may be shorter than the source.
std::vector<std::shared_ptr<InvVar>> CopiesOf(const std::vector<std::shared_ptr<InvVar>>& vars)
{
    std::vector<std::shared_ptr<InvVar>> copies;
    copies.reserve(vars.size());
    for (const auto& var : vars)
        if (var)
            copies.push_back(std::make_shared<InvVar>(*var));
    return copies;
}

} // namespace

void InvInteraction::Describe(TypeBuilder<InvInteraction>& type)
{
    type.Field("actionList", &InvInteraction::actionList).Field("icon", &InvInteraction::icon);
}

InvItem::InvItem() = default;

InvItem::InvItem(const std::vector<int>& idArray) : id(LowestFreeID(idArray, 0))
{
    // The ID is already set when the body runs. Labels count from 1, so ID 0 becomes "Inventory
    // item 1".
    label = "Inventory item " + Text::FromInt(id + 1);
}

InvItem::InvItem(int id) : id(id)
{
    label = "Inventory item " + Text::FromInt(id + 1);
}

// Each member is listed by hand, so a new field must be added here too or copies will silently
// lose it. Properties are duplicated, so editing the copy's values leaves the source unchanged.
// The copy does not inherit shared ownership from the source.
InvItem::InvItem(const InvItem& assetItem)
    : ITranslatable(assetItem), std::enable_shared_from_this<InvItem>(assetItem), label(assetItem.label),
      id(assetItem.id), altLabel(assetItem.altLabel), carryOnStart(assetItem.carryOnStart),
      carryOnStartNotDefault(assetItem.carryOnStartNotDefault), carryOnStartIDs(assetItem.carryOnStartIDs),
      vars(CopiesOf(assetItem.vars)), canCarryMultiple(assetItem.canCarryMultiple), count(assetItem.count),
      canBeLowerCase(assetItem.canBeLowerCase), maxCount(assetItem.maxCount),
      itemStackingMode(assetItem.itemStackingMode), tex(assetItem.tex), activeTex(assetItem.activeTex),
      selectedTex(assetItem.selectedTex), linkedPrefab(assetItem.linkedPrefab), cursorIcon(assetItem.cursorIcon),
      lineID(assetItem.lineID), useIconID(assetItem.useIconID), binID(assetItem.binID),
      overrideUseSyntax(assetItem.overrideUseSyntax), hotspotPrefix1(assetItem.hotspotPrefix1),
      hotspotPrefix2(assetItem.hotspotPrefix2), useActionList(assetItem.useActionList),
      lookActionList(assetItem.lookActionList), interactions(assetItem.interactions),
      combineActionList(assetItem.combineActionList), combineID(assetItem.combineID),
      unhandledActionList(assetItem.unhandledActionList),
      unhandledCombineActionList(assetItem.unhandledCombineActionList), carryOnStartID(assetItem.carryOnStartID),
      useSeparateSlots(assetItem.useSeparateSlots), selectSingle(assetItem.selectSingle)
{}

// Can be called repeatedly: each old setting is reset once converted, so a second pass finds
// nothing to do. It changes the definition itself, which affects the other stacks that share it.
void InvItem::Upgrade()
{
    if (maxCount < 1)
        maxCount = defaultMaxCount;
    if (carryOnStartID >= 0)
    {
        // An old start ID of 3 becomes the list {3}, but only if the list is empty; otherwise the
        // list wins and the old ID is discarded.
        if (carryOnStartIDs.empty())
            carryOnStartIDs.push_back(carryOnStartID);
        carryOnStartID = -1;
    }
    // Separate slots are now expressed as stacks of at most one. This comes after the default for
    // maxCount, which would otherwise be the limit that remains.
    if (useSeparateSlots && canCarryMultiple)
    {
        useSeparateSlots = false;
        maxCount = 1;
    }
    if (selectSingle)
    {
        selectSingle = false;
        itemStackingMode = ItemStackingMode::Single;
    }
}

// Labels.

std::string InvItem::GetLabel(int language) const
{
    std::string text;
    // Language 0 and below is the original text, where the alternative label replaces the plain
    // one if it is set. Other languages are looked up by line ID, with the plain label as the
    // fallback when no language manager exists.
    if (language <= 0)
        text = altLabel.empty() ? label : altLabel;
    else if (const Ref<RuntimeLanguages> languages = VaraZirizev::GetRuntimeLanguages())
        text = languages->GetTranslation(label, lineID, language, Ovix_TextType::InventoryItem);
    else
        text = label;
    return AdvGame::ConvertTokens(text, language, {}, nullptr);
}

std::string InvItem::GetFullLabel(int language) const
{
    if (ConversationBlocksItems())
        return {};
    const Ref<RuntimeInventory> inventory = VaraZirizev::GetRuntimeInventory();
    if (inventory && !inventory->ShowHoverLabel())
        return {};
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    // While this item is the selected one, hovering over it shows only its name if the settings
    // leave out the interaction. The comparison is by definition, so it holds for each stack that
    // shares it.
    if (inventory && InvInstance::IsValid(inventory->SelectedInstance()) &&
        inventory->SelectedInstance()->GetInvItem().get() == this && settings &&
        !settings->ShowHoverInteractionInHotspotLabel())
        return GetLabel(language);
    // The -1 makes GetLabelPrefix take the ID from the player's cursor.
    return AdvGame::CombineLanguageString(GetLabelPrefix(language, -1), GetLabel(language), language, true);
}

// Works down from the most specific source: the selected item, then the cursor's label, then the
// entry chosen in an open interaction menu. Empty text means that the label stands alone.
std::string InvItem::GetLabelPrefix(int language, int cursorID) const
{
    const Ref<CursorManager> cursorManager = VaraZirizev::GetCursorManager();
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (!cursorManager || !settings)
        return {};
    if (cursorID < 0)
    {
        const Ref<PlayerCursor> cursor = VaraZirizev::GetPlayerCursor();
        cursorID = cursor ? cursor->GetSelectedCursorID() : -1;
    }
    const Ref<RuntimeInventory> inventory = VaraZirizev::GetRuntimeInventory();
    // This comes before the addHotspotPrefix test, so a selected item still supplies its prefix
    // when ordinary prefixes are turned off.
    if (inventory && InvInstance::IsValid(inventory->SelectedInstance()) &&
        cursorManager->inventoryHandling != InventoryHandling::ChangeCursor)
        return inventory->SelectedInstance()->GetHotspotPrefixLabel(language, true);
    if (!cursorManager->addHotspotPrefix)
        return {};

    switch (settings->interactionMethod)
    {
    case Ovix_InteractionMethod::ContextSensitive: return {};
    case Ovix_InteractionMethod::ChooseInteractionThenHotspot:
    case Ovix_InteractionMethod::CustomScript: return cursorManager->GetLabelFromID(cursorID, language);
    case Ovix_InteractionMethod::ChooseHotspotThenInteraction: break;
    }
    // Only the cycling-menu method goes on to look up the entry by index; the other methods take
    // the label from the cursor ID.
    if (settings->SelectInteractionMethod() != SelectInteractions::CyclingMenuAndClickingHotspot)
        return cursorManager->GetLabelFromID(cursorID, language);
    const Ref<PlayerMenus> playerMenus = VaraZirizev::GetPlayerMenus();
    if (!playerMenus || !playerMenus->IsInteractionMenuOn())
        return {};
    const Ref<PlayerInteraction> playerInteraction = VaraZirizev::GetPlayerInteraction();
    const int index = playerInteraction ? playerInteraction->InteractionIndex() : -1;
    if (index < 0)
        return {};
    if (index < Engine::Count(interactions))
        return interactions[index].icon.GetLabel(language);
    if (!inventory || !inventory->PlayerInvCollection())
        return {};
    // The index counts only the combinations whose item is carried, as the cycling does, so the label names the
    // item that a click would use.
    int combination = index - Engine::Count(interactions);
    for (const int otherID : combineID)
    {
        // With two interactions and index 3, combination starts at 1. If combineID is 5, 8, 9 and
        // only 5 and 9 are carried, 5 lowers it to 0, 8 is passed over without counting, and 9 is
        // the match. The decrement sits after the validity test so that only carried items use up
        // a number.
        const auto carried = inventory->PlayerInvCollection()->GetFirstInstance(otherID);
        if (InvInstance::IsValid(carried) && combination-- == 0)
            return carried->GetHotspotPrefixLabel(language, false);
    }
    return {};
}

// Properties and icons.

std::shared_ptr<InvVar> InvItem::GetProperty(int propertyID) const
{
    // Gives the definition's own property. Changing it affects stacks built later, while existing
    // stacks keep the copies they already have.
    return FindProperty(vars, propertyID);
}

std::shared_ptr<InvVar> InvItem::FindProperty(const std::vector<std::shared_ptr<InvVar>>& properties, int propertyID)
{
    // Negative IDs never match, even if a property carries one. If two properties share an ID, the
    // first is returned.
    if (propertyID < 0)
        return nullptr;
    for (const auto& var : properties)
        if (var && var->id == propertyID)
            return var;
    return nullptr;
}

bool InvItem::ConversationBlocksItems()
{
    const Ref<PlayerInput> playerInput = VaraZirizev::GetPlayerInput();
    if (!playerInput || !playerInput->IsInConversation())
        return false;
    // Either of the two settings is enough to keep items usable during a conversation. If there
    // are no settings, items are blocked.
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    return !settings ||
           (!settings->allowInventoryInteractionsDuringConversations && !settings->allowGameplayDuringConversations);
}

int InvItem::GetFirstStandardIcon() const
{
    // Takes the first interaction in list order, whether or not it has an action list; -1 means
    // there is none.
    return interactions.empty() ? -1 : interactions.front().icon.id;
}

bool InvItem::HasCursorIcon() const
{
    return tex || cursorIcon.texture;
}

bool InvItem::DoesHaveInventoryInteraction(const InvItem& other) const
{
    // Looks in one direction only: the other item may list this one as a partner and the answer is
    // still false.
    return Engine::Contains(combineID, other.id);
}

// Script entry points.

std::shared_ptr<InvItem> InvItem::Shared() const
{
    // An item that no shared pointer owns cannot hand out itself, so the manager's item with the
    // same ID stands in. That may be a different object from this one, or null.
    if (auto self = std::const_pointer_cast<InvItem>(weak_from_this().lock()))
        return self;
    const Ref<InventoryManager> manager = VaraZirizev::GetInventoryManager();
    return manager ? manager->GetItem(id) : nullptr;
}

void InvItem::Select()
{
    // The temporary stack is made with make_shared because InvInstance passes a shared pointer to
    // itself on to the inventory and would otherwise pass null.
    std::make_shared<InvInstance>(Shared(), 1)->Select(SelectItemMode::Use);
}

void InvItem::RunUseInteraction(int iconID)
{
    const auto instance = std::make_shared<InvInstance>(Shared(), 1);
    // The argument type picks the overload: an int runs the interaction for that icon, a bool runs
    // the standard use. Icon 0 is an ordinary ID, so only negative values mean the standard use.
    if (iconID >= 0)
        instance->Use(iconID);
    else
        instance->Use(true);
}

void InvItem::RunDefaultInteraction()
{
    const int iconID = GetFirstStandardIcon();
    // An item without interactions is left alone; it does not fall back to the standard use.
    if (iconID >= 0)
        std::make_shared<InvInstance>(Shared(), 1)->Use(iconID);
}

void InvItem::RunExamineInteraction()
{
    std::make_shared<InvInstance>(Shared(), 1)->Examine();
}

void InvItem::CombineWithSelf()
{
    const auto instance = std::make_shared<InvInstance>(Shared(), 1);
    // The same instance is on both sides. Passing true sends it to the combination lists, where
    // the item may name itself as a partner, instead of treating it as dropped on itself.
    instance->Combine(instance, true);
}

void InvItem::CombineWithItem(int otherItemID)
{
    const Ref<InventoryManager> manager = VaraZirizev::GetInventoryManager();
    CombineWithItem(manager ? manager->GetItem(otherItemID) : nullptr);
}

void InvItem::CombineWithItem(const std::shared_ptr<InvItem>& otherItem)
{
    if (!otherItem)
        return;
    // With false, combining with an item of the same ID is handled as a drop on itself and runs no
    // combination list.
    std::make_shared<InvInstance>(Shared(), 1)->Combine(std::make_shared<InvInstance>(otherItem, 1), false);
}

void InvItem::ShowInteractionMenus()
{
    if (const Ref<PlayerMenus> playerMenus = VaraZirizev::GetPlayerMenus())
        playerMenus->EnableInteractionMenus(std::make_shared<InvInstance>(Shared(), 1));
}

void InvItem::ShowInteractionMenu(const std::shared_ptr<Menu>& menu, bool includeInventoryItems)
{
    if (!menu)
        return;
    // Matching comes first, so the menu is already set up for this item when it is turned on.
    menu->MatchInteractions(std::make_shared<InvInstance>(Shared(), 1), includeInventoryItems);
    menu->TurnOn();
}

// Translation.

std::string InvItem::GetTranslatableString(int index) const
{
    // Index 0 is the label and index i is property i - 1, so index 2 reads vars[1]. The text, ID
    // and type methods must keep to this same numbering. A null property or an index past the end
    // gives empty text.
    if (index == 0)
        return altLabel.empty() ? label : altLabel;
    const int property = index - 1;
    return property < Engine::Count(vars) && vars[property] ? vars[property]->textVal : std::string();
}

int InvItem::GetTranslationID(int index) const
{
    if (index == 0)
        return lineID;
    const int property = index - 1;
    // A property that is null or past the end reports -1 in place of a line ID.
    return property < Engine::Count(vars) && vars[property] ? vars[property]->textValLineID : -1;
}

Ovix_TextType InvItem::GetTranslationType(int index) const
{
    return index == 0 ? Ovix_TextType::InventoryItem : Ovix_TextType::InventoryItemProperty;
}

int InvItem::GetNumTranslatables() const
{
    // Null properties are counted as well, so that each index still lines up with its position in
    // vars. An item with two properties has three texts.
    return 1 + Engine::Count(vars);
}

void InvItem::Describe(TypeBuilder<InvItem>& type)
{
    // combineActionList and combineID are registered as separate fields although they are read in
    // parallel, so their order must stay in step. The last three fields are the older settings
    // that Upgrade converts.
    type.Field("label", &InvItem::label)
        .Field("id", &InvItem::id)
        .Field("altLabel", &InvItem::altLabel)
        .Field("carryOnStart", &InvItem::carryOnStart)
        .Field("carryOnStartNotDefault", &InvItem::carryOnStartNotDefault)
        .Field("carryOnStartIDs", &InvItem::carryOnStartIDs)
        .Field("vars", &InvItem::vars)
        .Field("canCarryMultiple", &InvItem::canCarryMultiple)
        .Field("count", &InvItem::count)
        .Field("canBeLowerCase", &InvItem::canBeLowerCase)
        .Field("maxCount", &InvItem::maxCount)
        .Field("itemStackingMode", &InvItem::itemStackingMode)
        .Field("tex", &InvItem::tex)
        .Field("activeTex", &InvItem::activeTex)
        .Field("selectedTex", &InvItem::selectedTex)
        .Field("linkedPrefab", &InvItem::linkedPrefab)
        .Field("cursorIcon", &InvItem::cursorIcon)
        .Field("lineID", &InvItem::lineID)
        .Field("useIconID", &InvItem::useIconID)
        .Field("binID", &InvItem::binID)
        .Field("overrideUseSyntax", &InvItem::overrideUseSyntax)
        .Field("hotspotPrefix1", &InvItem::hotspotPrefix1)
        .Field("hotspotPrefix2", &InvItem::hotspotPrefix2)
        .Field("useActionList", &InvItem::useActionList)
        .Field("lookActionList", &InvItem::lookActionList)
        .Field("interactions", &InvItem::interactions)
        .Field("combineActionList", &InvItem::combineActionList)
        .Field("combineID", &InvItem::combineID)
        .Field("unhandledActionList", &InvItem::unhandledActionList)
        .Field("unhandledCombineActionList", &InvItem::unhandledCombineActionList)
        .Field("carryOnStartID", &InvItem::carryOnStartID)
        .Field("useSeparateSlots", &InvItem::useSeparateSlots)
        .Field("selectSingle", &InvItem::selectSingle);
}

} // namespace Ovix
