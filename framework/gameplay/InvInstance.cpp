/*
 * Carries one stack of an item through its life: it is built from a definition, counted, split,
 * selected, used, combined and written to save text. Constructors given an item, label or ID go
 * through Build, which prepares the count, cursor icon and property copies that later calls read.
 * Part of a stack is moved by setting the transfer count first and then calling
 * CreateTransferInstance, which cuts that part off and reports the removal. Using and combining
 * look for an action list in the item definition before falling back on settings and managers, and
 * the inventory event goes out before the list runs. Managers are fetched at the time of the call
 * and tested for null.
 */
#include "framework/gameplay/InvInstance.h"

#include "framework/actionlists/ActionListAsset.h"
#include "framework/core/AdvGame.h"
#include "framework/core/EventManager.h"
#include "framework/core/InvVar.h"
#include "framework/core/RuntimeLanguages.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/Container.h"
#include "framework/gameplay/InvCollection.h"
#include "framework/gameplay/InvItem.h"
#include "framework/gameplay/InventoryEventType.h"
#include "framework/gameplay/InventoryManager.h"
#include "framework/gameplay/MatchingInvInteractionData.h"
#include "framework/gameplay/PlayerInteraction.h"
#include "framework/gameplay/RuntimeInventory.h"
#include "framework/interface/CursorIcon.h"
#include "framework/interface/CursorManager.h"
#include "framework/interface/PlayerCursor.h"
#include "framework/interface/PlayerInput.h"

#include <algorithm>

namespace Ovix
{

namespace
{

// Saving and loading of property text share these two characters, so changing either one makes
// text that was saved earlier unreadable to LoadPropertyData.
constexpr char propertySeparator = '#';
constexpr char propertyValueSeparator = '_';
constexpr std::string_view emptySlotRecord = "-1:0:_|";

std::shared_ptr<InvItem> ItemOfID(int itemID)
{
    // Without an inventory manager the lookup gives null, and the instance built from it is then
    // invalid instead of the call failing.
    const Ref<InventoryManager> manager = VaraZirizev::GetInventoryManager();
    return manager ? manager->GetItem(itemID) : nullptr;
}

std::shared_ptr<InvItem> ItemOfLabel(std::string_view label)
{
    const Ref<InventoryManager> manager = VaraZirizev::GetInventoryManager();
    return manager ? manager->GetItem(label) : nullptr;
}

void RunList(const Ref<ActionListAsset>& list)
{
    if (list)
        AdvGame::RunActionListAsset(list);
}

void ClearSelection()
{
    if (const Ref<RuntimeInventory> inventory = VaraZirizev::GetRuntimeInventory())
        inventory->SetNull();
}

/// Whether the runtime inventory's selected instance is this one.
bool IsSelected(const InvInstance& instance)
{
    // Compares addresses, not item IDs: another stack of the same item, or a copy of this one,
    // does not count as selected.
    const Ref<RuntimeInventory> inventory = VaraZirizev::GetRuntimeInventory();
    return inventory && inventory->SelectedInstance().get() == &instance;
}

void ResetSelectedCursor()
{
    if (const Ref<PlayerCursor> cursor = VaraZirizev::GetPlayerCursor())
        cursor->ResetSelectedCursor();
}

std::string PropertyValueText(const InvVar& var)
{
    switch (var.type)
    {
    case VariableType::Integer:
    case VariableType::Boolean:
    case VariableType::PopUp: return Text::FromInt(var.val);
    case VariableType::Float: return Text::FromFloat(var.floatVal);
    case VariableType::Vector3:
        // The components are joined by commas because "#" and "_" already divide the property
        // text; the vector thus stays a single value when it is split again.
        return Text::FromFloat(var.vector3Val.x) + "," + Text::FromFloat(var.vector3Val.y) + "," +
               Text::FromFloat(var.vector3Val.z);
    case VariableType::String: return {};
    }
    return {};
}

} // namespace

// Construction.

InvInstance::InvInstance(int itemID, int count) : itemID(itemID)
{
    // The requested ID stays in itemID even when no such item is found. The missing definition
    // alone is enough to make IsValid reject the instance.
    Build(ItemOfID(itemID), count);
}

InvInstance::InvInstance(std::string_view itemLabel, int count)
{
    auto item = ItemOfLabel(itemLabel);
    itemID = item ? item->id : -1;
    Build(std::move(item), count);
}

InvInstance::InvInstance(std::shared_ptr<InvItem> item, int count)
{
    // The ID is read before the pointer is moved into Build; after the move, item would be null.
    itemID = item ? item->id : -1;
    Build(std::move(item), count);
}

InvInstance::InvInstance(int itemID, int count, std::string_view propertyData) : InvInstance(itemID, count)
{
    // The delegated constructor has already created the default properties, which loading needs
    // because it only fills in properties that exist.
    LoadPropertyData(propertyData);
}

// Copying the shared-from-this base does not copy ownership, so the new instance belongs to
// whichever pointer is made for it. The property pointers are copied, not the properties, so both
// stacks refer to the same values. Transfer count and select mode are not taken over and start at
// 0 and Use.
InvInstance::InvInstance(const InvInstance& other) : std::enable_shared_from_this<InvInstance>(other)
{
    // Copying an empty slot leaves the defaults in place: ID -1, count 0 and no definition.
    if (!IsValid(&other))
        return;
    itemID = other.itemID;
    invItem = other.invItem;
    invVars = other.invVars;
    cursorIcon = other.cursorIcon;
    matchingInvInteractionData = other.matchingInvInteractionData;
    lastInteractionIndex = other.lastInteractionIndex;
    canBeAnimated = other.canBeAnimated;
    SetCount(other.count);
}

// The order matters. Upgrade may change maxCount, which SetCount then uses as its limit, and
// canBeAnimated is worked out from the icon made just before it. The icon is a copy, so this stack
// does not share its icon object with the definition. A null item is accepted and gives an invalid
// instance.
void InvInstance::Build(std::shared_ptr<InvItem> item, int amount)
{
    invItem = std::move(item);
    if (invItem)
        invItem->Upgrade();
    SetCount(amount);
    cursorIcon = invItem ? std::make_shared<CursorIcon>(invItem->cursorIcon) : nullptr;
    matchingInvInteractionData.reset();
    lastInteractionIndex = 0;
    GenerateDefaultProperties();
    canBeAnimated = (cursorIcon && cursorIcon->texture && cursorIcon->isAnimated) || (invItem && invItem->activeTex);
}

std::shared_ptr<InvInstance> InvInstance::Shared()
{
    // Locking the weak pointer gives null for an instance on the stack or inside another object,
    // where shared_from_this would throw.
    return weak_from_this().lock();
}

// Counts.

void InvInstance::SetCount(int value)
{
    // With maxCount 5, a value of 8 becomes 5 and -2 becomes 0. The inner max keeps the upper
    // bound from dropping below the lower one, which std::clamp does not allow. For an item that
    // cannot be carried in multiples, 8 stays 8.
    if (invItem && invItem->canCarryMultiple)
        count = std::clamp(value, 0, std::max(0, invItem->maxCount));
    else
        count = std::max(0, value);
}

void InvInstance::SetTransferCount(int value)
{
    // The count is never below 0, so the range is valid. Lowering the count later does not adjust
    // this value, which is why CreateTransferInstance limits it again.
    transferCount = std::clamp(value, 0, count);
}

int InvInstance::Capacity() const
{
    // A stack of 3 with maxCount 5 has room for 2 more.
    return invItem ? invItem->maxCount - count : 0;
}

ItemStackingMode InvInstance::GetItemStackingMode() const
{
    // The item's own mode matters only when there is something to divide. A single unit, or an
    // item limited to one per stack, reports All.
    if (count > 1 && invItem && invItem->canCarryMultiple && invItem->maxCount > 1)
        return invItem->itemStackingMode;
    return ItemStackingMode::All;
}

void InvInstance::SetSelectItemMode(SelectItemMode mode)
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    // Missing settings count as not being able to give, so the mode falls back to Use.
    selectItemMode = settings && settings->CanGiveItems() ? mode : SelectItemMode::Use;
}

bool InvInstance::CanStack() const
{
    // With 5 held and 2 in transfer this is true. It is false at 5 of 5, and also when no transfer
    // is set, because TransferCount then reports the whole stack.
    return GetItemStackingMode() == ItemStackingMode::Stack && TransferCount() != Count();
}

void InvInstance::AddStack()
{
    if (!IsValid(this))
        return;
    // The old value is kept so that no event goes out when nothing changed: with 3 held, going
    // from 2 to 3 is reported, while a further call stays at 3 and returns silently.
    const int before = transferCount;
    transferCount = std::min(transferCount + 1, count);
    if (transferCount == before)
        return;
    if (const Ref<EventManager> events = VaraZirizev::GetEventManager())
        events->Call_OnChangeInventory(nullptr, Shared(), InventoryEventType::Select, -1);
}

void InvInstance::RemoveStack()
{
    if (!IsValid(this))
        return;
    transferCount = std::max(0, transferCount - 1);
    // Giving back the last unit of the selected stack ends the selection, and no Select event is
    // sent from here. A stack that is not selected still reports the change, even at 0.
    if (transferCount < 1 && IsSelected(*this))
    {
        ClearSelection();
        return;
    }
    if (const Ref<EventManager> events = VaraZirizev::GetEventManager())
        events->Call_OnChangeInventory(nullptr, Shared(), InventoryEventType::Select, -1);
}

int InvInstance::GetInventoryDisplayCount() const
{
    // Reads the field and not TransferCount(), which stands for the whole stack when nothing is
    // set and would make the display show 0. With 5 held, a transfer of 2 shows 3 and a transfer
    // of 0 shows 5.
    return transferCount > 0 ? count - transferCount : count;
}

// With 5 held and a transfer count of 2, the new instance gets 2, this one keeps 3 and its
// transfer count returns to 0. Without a transfer count all 5 move. The amount never exceeds the
// count, so the remainder cannot become negative.
std::shared_ptr<InvInstance> InvInstance::CreateTransferInstance()
{
    auto moved = std::make_shared<InvInstance>(*this);
    const int amount = transferCount >= 1 ? std::min(transferCount, count) : count;
    moved->count = amount;
    count -= amount;
    transferCount = 0;
    // The emptied instance keeps its item and slot until its collection is cleaned, so that the removal is
    // reported against the right collection.
    if (const Ref<EventManager> events = VaraZirizev::GetEventManager())
        if (auto self = Shared())
            events->Call_OnChangeInventory(GetSource(), std::move(self), InventoryEventType::Remove, amount);
    return moved;
}

void InvInstance::Clear()
{
    if (!IsValid(this))
        return;
    // A transfer count left from a selection would limit the removal to that part; resetting it
    // makes the split take everything. The split-off instance is not kept.
    transferCount = 0;
    CreateTransferInstance();
}

void InvInstance::Clear(int amount)
{
    if (!IsValid(this) || amount <= 0)
        return;
    // The setter limits the amount to what is held, so asking for 7 out of 5 removes 5 and the
    // event reports 5.
    SetTransferCount(amount);
    CreateTransferInstance();
}

// Where it is.

std::shared_ptr<InvCollection> InvInstance::GetSource() const
{
    // Collections are searched by shared pointer, so an instance without an owner has no source.
    // The cast is needed because a const method only obtains a pointer to const. The player's
    // collection is tried first, then crafting, then containers.
    auto self = std::const_pointer_cast<InvInstance>(weak_from_this().lock());
    if (!self)
        return nullptr;
    if (const Ref<RuntimeInventory> inventory = VaraZirizev::GetRuntimeInventory())
    {
        if (inventory->PlayerInvCollection()->Contains(self))
            return inventory->PlayerInvCollection();
        if (inventory->CraftingInvCollection()->Contains(self))
            return inventory->CraftingInvCollection();
    }
    if (const Ref<Container> container = GetSourceContainer())
        return container->GetInvCollection();
    return nullptr;
}

Ref<Container> InvInstance::GetSourceContainer() const
{
    auto self = std::const_pointer_cast<InvInstance>(weak_from_this().lock());
    return self ? InvCollection::GetSourceContainer(self) : Ref<Container>();
}

// Using.

void InvInstance::Select(SelectItemMode mode)
{
    if (!IsValid(this))
        return;
    SetSelectItemMode(mode);
    if (const Ref<RuntimeInventory> inventory = VaraZirizev::GetRuntimeInventory())
        inventory->SelectItem(Shared(), mode);
}

void InvInstance::Deselect()
{
    // The check keeps a call on one stack from dropping a selection that belongs to another.
    if (IsSelected(*this))
        ClearSelection();
}

void InvInstance::Use(bool selectIfUnhandled)
{
    if (!IsValid(this) || InvItem::ConversationBlocksItems())
        return;
    // An item with its own use list runs it and is never selected by this call. The selection is
    // cleared before the event and the list, so clearing cannot undo a selection made by either of
    // them.
    if (invItem->useActionList)
    {
        ClearSelection();
        if (const Ref<EventManager> events = VaraZirizev::GetEventManager())
            events->Call_OnUseInventory(Shared(), 0);
        AdvGame::RunActionListAsset(invItem->useActionList, -1, 0);
        return;
    }
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (settings && settings->CanSelectItems(true) && selectIfUnhandled)
        Select(SelectItemMode::Use);
}

void InvInstance::Use(int iconID)
{
    if (!IsValid(this) || InvItem::ConversationBlocksItems())
        return;
    const Ref<EventManager> events = VaraZirizev::GetEventManager();
    // An entry whose icon matches but which has no list is passed over, so a later entry with the
    // same icon can still answer. The first one with a list ends the call.
    for (const InvInteraction& interaction : invItem->interactions)
        if (interaction.icon.id == iconID && interaction.actionList)
        {
            if (events)
                events->Call_OnUseInventory(Shared(), iconID);
            AdvGame::RunActionListAsset(interaction.actionList);
            return;
        }

    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (settings && settings->GetInventoryInteractions() == InventoryInteractions::Multiple &&
        settings->CanSelectItems(false))
    {
        // Selecting is tested before giving, so if both settings name the same icon, the item is
        // selected for use. Neither branch raises the use event here.
        if (settings->selectInvWithUnhandled && settings->selectInvWithIconID == iconID)
        {
            Select(SelectItemMode::Use);
            return;
        }
        if (settings->giveInvWithUnhandled && settings->giveInvWithIconID == iconID)
        {
            Select(SelectItemMode::Give);
            return;
        }
    }
    // Nothing claimed the icon. The event is still raised, and then the cursor manager's list for
    // that icon runs if there is one.
    if (events)
        events->Call_OnUseInventory(Shared(), iconID);
    if (const Ref<CursorManager> cursorManager = VaraZirizev::GetCursorManager())
        RunList(cursorManager->GetUnhandledInteraction(iconID));
}

void InvInstance::Examine()
{
    if (!IsValid(this) || !invItem->lookActionList)
        return;
    const Ref<CursorManager> cursorManager = VaraZirizev::GetCursorManager();
    // Listeners see an examine as a use with the look cursor's ID, or 0 when there is no cursor
    // manager.
    if (const Ref<EventManager> events = VaraZirizev::GetEventManager())
        events->Call_OnUseInventory(Shared(), cursorManager ? cursorManager->lookCursor_ID : 0);
    AdvGame::RunActionListAsset(invItem->lookActionList);
}

void InvInstance::Combine(const std::shared_ptr<InvInstance>& other, bool allowSelfCombining)
{
    if (!IsValid(this) || !IsValid(other))
        return;
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    const Ref<EventManager> events = VaraZirizev::GetEventManager();
    const auto self = Shared();

    // Two separate stacks with the same item ID count as the same item and take the
    // dropped-on-itself path below, unless self combining is allowed.
    const bool differentItems = other.get() != this && other->itemID != itemID;
    if (differentItems || allowSelfCombining)
    {
        if (events)
            events->Call_OnCombineInventory(self, other);

        // The combinations of `item` with `partnerID`: the first position whose list is set runs.
        const auto runCombination = [&](const InvItem& item, int partnerID) {
            // The two vectors are matched by position, and the list vector may be shorter. With
            // IDs 4, 9, 9 and lists set only at positions 0 and 2, partner 9 skips position 1 and
            // runs the list at 2.
            for (int position = 0; position < Engine::Count(item.combineID); ++position)
                if (item.combineID[position] == partnerID && Engine::HasIndex(item.combineActionList, position) &&
                    item.combineActionList[position])
                {
                    if (settings && settings->inventoryDisableDefined)
                        ClearSelection();
                    AdvGame::RunActionListAsset(item.combineActionList[position]);
                    return true;
                }
            return false;
        };
        // The target's combinations come first. Using item 3 on item 7 searches item 7 for partner
        // 3; only if that fails, and the settings ask for it, is item 3 searched for partner 7.
        if (runCombination(*other->invItem, itemID))
            return;
        const bool alsoOwnList =
            settings && (settings->reverseInventoryCombinations ||
                         (settings->SelectInteractionMethod() == SelectInteractions::CyclingCursorAndClickingHotspot &&
                          settings->GetInventoryInteractions() == InventoryInteractions::Multiple));
        if (alsoOwnList && runCombination(*invItem, other->itemID))
            return;

        if (settings && settings->inventoryDisableUnhandled)
            ClearSelection();
        // The item being used answers for an unhandled combination, before the manager's fallback.
        if (invItem->unhandledCombineActionList)
            RunList(invItem->unhandledCombineActionList);
        else if (const Ref<InventoryManager> manager = VaraZirizev::GetInventoryManager())
            RunList(manager->unhandledCombine);
        ResetSelectedCursor();
        return;
    }

    // An item dropped on itself.
    if (settings && settings->inventoryDragDrop)
    {
        const Ref<PlayerInput> playerInput = VaraZirizev::GetPlayerInput();
        // With a threshold of 0 or less each drop counts as a drag. Otherwise the input must be in
        // the inventory drag state, which tells a drag from a plain click.
        const bool realDrag =
            settings->dragDropThreshold <= 0 || (playerInput && playerInput->GetDragState() == DragState::Inventory);
        if (settings->interactionMethod == Ovix_InteractionMethod::ChooseHotspotThenInteraction &&
            settings->GetInventoryInteractions() == InventoryInteractions::Multiple)
        {
            // A plain click opens the interactions and returns early, so the selection is not
            // cleared and no combine event is sent.
            if (!realDrag && settings->inventoryDropLookNoDrag)
            {
                if (const Ref<RuntimeInventory> inventory = VaraZirizev::GetRuntimeInventory())
                    inventory->ShowInteractions(self);
                return;
            }
        }
        else if ((settings->inventoryDropLook && realDrag) || (settings->inventoryDropLookNoDrag && !realDrag))
            other->Examine();
    }
    // Clicking the selected stack again takes one more unit instead of deselecting. With 5 held
    // and 2 selected it goes to 3; once all 5 are taken, the call falls through and clears the
    // selection.
    if (IsSelected(*this) && GetItemStackingMode() == ItemStackingMode::Stack && count != TransferCount())
    {
        AddStack();
        return;
    }
    ClearSelection();
    if (events)
        events->Call_OnCombineInventory(self, other);
    ResetSelectedCursor();
}

// Properties.

std::shared_ptr<InvVar> InvInstance::GetProperty(int propertyID) const
{
    return InvItem::FindProperty(invVars, propertyID);
}

std::string InvInstance::GetPropertySaveData() const
{
    if (invVars.empty())
        return std::string(1, propertySeparator);
    std::string text;
    // An integer 5 under ID 0, a string property and an integer 7 under ID 2 give "0_5##2_7". The
    // string leaves an empty piece between its separators.
    for (const auto& var : invVars)
    {
        if (var && var->type != VariableType::String)
        {
            text += Text::FromInt(var->id);
            text += propertyValueSeparator;
            text += PropertyValueText(*var);
        }
        text += propertySeparator;
    }
    // Each property, saved or not, added a separator, so there is always a last one to remove.
    text.pop_back();
    return text;
}

void InvInstance::LoadPropertyData(std::string_view data)
{
    if (data.empty())
        return;
    // Values are matched by property ID and not by position. Pieces without exactly one ID and one
    // value, and IDs the item no longer has, are skipped; properties that are not mentioned keep
    // their present values.
    for (const std::string_view piece : Text::Split(data, propertySeparator))
    {
        const auto parts = Text::Split(piece, propertyValueSeparator);
        if (parts.size() != 2)
            continue;
        const auto propertyID = Text::ParseInt(parts[0]);
        if (!propertyID || *propertyID < 0)
            continue;
        if (const auto var = GetProperty(*propertyID))
            var->LoadData(parts[1]);
    }
}

void InvInstance::GenerateDefaultProperties()
{
    invVars.clear();
    if (!invItem)
        return;
    invVars.reserve(invItem->vars.size());
    // Each property is copied so that changing a value on this stack leaves the definition and
    // other newly built stacks alone. Null entries are dropped.
    for (const auto& var : invItem->vars)
        if (var)
            invVars.push_back(std::make_shared<InvVar>(*var));
}

// Interactions for cycling.

std::shared_ptr<MatchingInvInteractionData> InvInstance::GetMatchingInvInteractionData(bool rebuild)
{
    // The result is cached and goes stale when the player's items change, so callers that need the
    // current state pass true. Without a runtime inventory it is built from an empty list and is
    // still not null.
    if (rebuild || !matchingInvInteractionData)
    {
        const Ref<RuntimeInventory> inventory = VaraZirizev::GetRuntimeInventory();
        const std::vector<std::shared_ptr<InvInstance>> carried =
            inventory ? inventory->PlayerInvCollection()->InvInstances() : std::vector<std::shared_ptr<InvInstance>>();
        matchingInvInteractionData =
            std::make_shared<MatchingInvInteractionData>(invItem ? invItem->combineID : std::vector<int>(), carried);
    }
    return matchingInvInteractionData;
}

int InvInstance::NumInteractions() const
{
    return invItem ? Engine::Count(invItem->interactions) : 0;
}

int InvInstance::NumMatchingCombinations()
{
    // Counting rebuilds the cached data each time, so stepping through the interactions also
    // refreshes what GetActiveInvButtonID reads.
    return GetMatchingInvInteractionData(true)->NumMatchingInteractions();
}

int InvInstance::GetNextInteraction(int index)
{
    if (!invItem)
        return index;
    // Indices below n are the item's own interactions, and the matching combinations follow. With
    // n = 2 and one combination, last is 2 and the cycle runs 0, 1, 2, 0.
    const int n = NumInteractions();
    const int last = n + NumMatchingCombinations() - 1;
    if (index < n)
        return index + 1 > last ? 0 : index + 1;
    return index == last ? 0 : index + 1;
}

int InvInstance::GetPreviousInteraction(int index)
{
    // Going back from 0, or from -1, wraps to the last entry: with two interactions and one
    // combination, that is 2.
    if (index >= 1)
        return index - 1;
    return NumInteractions() + NumMatchingCombinations() - 1;
}

int InvInstance::GetActiveInvButtonID() const
{
    // Reads the cached matches without building them, so the answer is -1 until
    // GetMatchingInvInteractionData has run.
    const Ref<PlayerInteraction> playerInteraction = VaraZirizev::GetPlayerInteraction();
    if (!playerInteraction || !invItem || !matchingInvInteractionData)
        return -1;
    // With two interactions, index 3 means combination 1. The matching data turns that into a
    // position in combineID, since combinations that do not match take up no index.
    const int combination = playerInteraction->InteractionIndex() - NumInteractions();
    if (combination < 0 || matchingInvInteractionData->NumMatchingInteractions() == 0)
        return -1;
    const int position = matchingInvInteractionData->GetInvInteractionIndex(combination);
    return Engine::HasIndex(invItem->combineID, position) ? invItem->combineID[position] : -1;
}

void InvInstance::RestoreInteraction()
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    const Ref<RuntimeInventory> inventory = VaraZirizev::GetRuntimeInventory();
    if (!settings ||
        (inventory && InvInstance::IsValid(inventory->SelectedInstance()) && settings->CanSelectItems(false)))
        return;
    if (settings->SelectInteractionMethod() != SelectInteractions::CyclingCursorAndClickingHotspot)
        return;
    // The carried items may have changed since the index was stored, and GetActiveInvButtonID
    // further down needs this data to be present.
    GetMatchingInvInteractionData(true);
    const Ref<PlayerInteraction> playerInteraction = VaraZirizev::GetPlayerInteraction();
    if (!playerInteraction)
        return;
    if (settings->whenReselectHotspot == WhenReselectHotspot::ResetIcon)
    {
        lastInteractionIndex = 0;
        playerInteraction->SetInteractionIndex(0);
        return;
    }
    // With two interactions, a stored index of 2 or more points at a combination. If inventory
    // items are not part of the cycle, such an index is replaced by -1, meaning no interaction.
    const bool designatesCombination = lastInteractionIndex >= NumInteractions();
    if (!settings->cycleInventoryCursors && designatesCombination)
    {
        playerInteraction->SetInteractionIndex(-1);
        return;
    }
    // The index first, since the combination is read at it.
    playerInteraction->SetInteractionIndex(lastInteractionIndex);
    if (!inventory)
        return;
    if (designatesCombination)
        inventory->SelectItemByID(GetActiveInvButtonID(), SelectItemMode::Use);
    else if (settings->cycleInventoryCursors && settings->GetInventoryInteractions() == InventoryInteractions::Multiple)
        inventory->SetNull();
}

// Labels.

std::string InvInstance::GetHotspotPrefixLabel(int language, bool canGive) const
{
    if (!invItem || !VaraZirizev::GetRuntimeInventory())
        return {};
    const std::string itemLabel = invItem->GetLabel(language);
    const std::string shownLabel = invItem->canBeLowerCase ? Text::ToLower(itemLabel) : itemLabel;

    const Ref<CursorManager> cursorManager = VaraZirizev::GetCursorManager();
    const HotspotPrefix* firstPrefix = &invItem->hotspotPrefix1;
    const HotspotPrefix* secondPrefix = &invItem->hotspotPrefix2;
    // Giving takes the manager's give prefixes even when the item overrides the use syntax. The
    // item's own prefixes remain in force if it overrides, or if there is no cursor manager.
    if (cursorManager && canGive && selectItemMode == SelectItemMode::Give)
    {
        firstPrefix = &cursorManager->hotspotPrefix3;
        secondPrefix = &cursorManager->hotspotPrefix4;
    }
    else if (cursorManager && !invItem->overrideUseSyntax)
    {
        firstPrefix = &cursorManager->hotspotPrefix1;
        secondPrefix = &cursorManager->hotspotPrefix2;
    }
    const std::string first = firstPrefix->GetLabel(language);
    std::string second = secondPrefix->GetLabel(language);

    // A second prefix on its own forms the whole text, without the item's label.
    if (first.empty() && !second.empty())
        return second;
    if (!first.empty() && second.empty())
        return AdvGame::CombineLanguageString(first, shownLabel, language);
    // A single space marks a deliberately blank first prefix. The label then opens the text, so it
    // keeps its original case.
    if (first == " " && !second.empty())
        return AdvGame::CombineLanguageString(itemLabel, second, language);
    const Ref<RuntimeLanguages> languages = VaraZirizev::GetRuntimeLanguages();
    // With "Use", "on" and the label "Key" set to lower case, the result is "Use key on", or "on
    // key Use" for a right-to-left language.
    if (languages && languages->LanguageReadsRightToLeft(language))
        return second + " " + shownLabel + " " + first;
    return first + " " + shownLabel + " " + second;
}

std::string InvInstance::GetSaveData(const std::shared_ptr<InvInstance>& instance)
{
    // Two units of item 4 whose property 0 holds 5 become "4:2:0_5|". Transfer count, select mode
    // and interaction index are not part of the record.
    if (IsValid(instance))
        return Text::FromInt(instance->itemID) + ":" + Text::FromInt(instance->count) + ":" +
               instance->GetPropertySaveData() + "|";
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    return settings && settings->canReorderItems ? std::string(emptySlotRecord) : std::string();
}

} // namespace Ovix
