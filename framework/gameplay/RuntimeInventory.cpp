/*
 * Holds the active player's items and the crafting area, along with the selected, hovered and
 * highlighted instances, and turns menu clicks into selecting, using or combining. Calls that name
 * a player work on the live collection for the active one; for another player they fetch a
 * collection from the save system and write it back after a change. Selection runs through
 * SelectItem and SetNull, which raise the events and reset the inventory boxes. The highlight is a
 * small state machine that advances as DrawHighlighted is called. The main save data keeps just
 * the selected item's ID and mode, so the player's collection must be in place before LoadMainData
 * runs.
 */
#include "framework/gameplay/RuntimeInventory.h"

#include "framework/characters/Player.h"
#include "framework/core/EventManager.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/Button.h"
#include "framework/gameplay/Highlight.h"
#include "framework/gameplay/HighlightType.h"
#include "framework/gameplay/Hotspot.h"
#include "framework/gameplay/InvInstance.h"
#include "framework/gameplay/InvItem.h"
#include "framework/gameplay/InventoryEventType.h"
#include "framework/gameplay/InventoryManager.h"
#include "framework/gameplay/PlayerInteraction.h"
#include "framework/gameplay/Recipe.h"
#include "framework/interface/CursorManager.h"
#include "framework/interface/Menu.h"
#include "framework/interface/PlayerCursor.h"
#include "framework/interface/PlayerInput.h"
#include "framework/interface/PlayerMenus.h"
#include "framework/interface/menus/MenuCrafting.h"
#include "framework/interface/menus/MenuInventoryBox.h"
#include "framework/save/MainData.h"
#include "framework/save/SaveSystem.h"

#include "engine/core/Time.h"
#include "engine/gui/Gui.h"

#include "framework/interface/PlayerCursor.h"
#include "framework/interface/PlayerMenus.h"
#include <algorithm>
#include <string>

namespace Ovix
{

namespace
{

constexpr std::string_view noInventoryManager =
    "No Inventory Manager found - please use the Ovix window to create one.";

bool Valid(const std::shared_ptr<InvInstance>& instance)
{
    return InvInstance::IsValid(instance);
}

// Null for an invalid instance, so the item getters below need no check of their own.
std::shared_ptr<InvItem> ItemOf(const std::shared_ptr<InvInstance>& instance)
{
    return Valid(instance) ? instance->GetInvItem() : nullptr;
}

// Selection events carry no collection and an amount of −1, as nothing was added or removed.
void RaiseSelectionChange(const std::shared_ptr<InvInstance>& instance, InventoryEventType type)
{
    if (const Ref<EventManager> events = VaraZirizev::GetEventManager())
        events->Call_OnChangeInventory({}, instance, type, -1);
}

} // namespace

// Both collections exist from the start. The methods below dereference them without a check, so
// neither pointer may ever be set to null.
RuntimeInventory::RuntimeInventory()
    : playerInvCollection(std::make_shared<InvCollection>()), craftingInvCollection(std::make_shared<InvCollection>())
{}

// The container plays no part in the answer; any valid instance may be moved.
bool RuntimeInventory::CanTransferContainerItemsToInventory(const Ref<Container>&,
                                                            const std::shared_ptr<InvInstance>& instance)
{
    return Valid(instance);
}

void RuntimeInventory::OnInitPersistentEngine()
{
    // Runs while the old collections are still in place, so the deselect event goes out before
    // they are replaced.
    SetNull();
    hoverInstance = nullptr;
    showHoverLabel = true;
    craftingInvCollection = std::make_shared<InvCollection>();
    AssignStartingItems();
}

// Starting items.

void RuntimeInventory::AssignStartingItems()
{
    std::shared_ptr<InvCollection> starting = GetItemsOnStart(-1);
    // Null means that there is no inventory manager, and the present collection then stays. A
    // manager without starting items gives an empty collection instead, which does replace it.
    if (!starting)
        return;
    playerInvCollection = std::move(starting);

    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    const Ref<SaveSystem> saveSystem = VaraZirizev::GetSaveSystem();
    // Separate starting items are stored only when players can be switched and do not share one
    // inventory. Otherwise the default set above is all there is.
    if (!settings || !saveSystem || settings->playerSwitching != PlayerSwitching::Allow || settings->shareInventory)
        return;
    // Loops over a copy, so a change to the settings' list during the calls cannot upset the
    // iteration.
    for (const PlayerPrefab& player : std::vector(settings->players))
        if (const std::shared_ptr<InvCollection> items = GetItemsOnStart(player.ID))
            saveSystem->AssignItemsToPlayer(items->GetSaveData(), player.ID);
}

// A negative ID asks for the default set: the items carried on start that are not marked
// carryOnStartNotDefault. Any other ID asks for the items whose carryOnStartIDs name that player,
// so an item listed for players 1 and 2 goes to both.
std::shared_ptr<InvCollection> RuntimeInventory::GetItemsOnStart(int playerID)
{
    const Ref<InventoryManager> manager = VaraZirizev::GetInventoryManager();
    if (!manager)
    {
        OvixDebug::LogError(std::string(noInventoryManager));
        return nullptr;
    }
    std::vector<std::shared_ptr<InvItem>> starting;
    for (const std::shared_ptr<InvItem>& item : manager->items)
    {
        if (!item || !item->carryOnStart)
            continue;
        // This writes to the manager's own item definition, not to a copy. An unstackable item is
        // forced to a count of 1, while a stackable one with a count of 0 or less is not handed
        // out at all.
        if (!item->canCarryMultiple)
            item->count = 1;
        else if (item->count <= 0)
            continue;
        item->Upgrade();
        const bool forPlayer = playerID < 0 ? !item->carryOnStartNotDefault
                                            : std::find(item->carryOnStartIDs.begin(), item->carryOnStartIDs.end(),
                                                        playerID) != item->carryOnStartIDs.end();
        if (forPlayer)
            starting.push_back(item);
    }
    return std::make_shared<InvCollection>(starting);
}

// Selecting.

void RuntimeInventory::SetNull()
{
    if (!selectedInstance)
        return;
    // The selection is already empty when the event goes out, so a handler that reads it finds
    // nothing selected; the old instance travels as the event's argument. lastSelectedInstance is
    // kept, which is what lets ReselectLastItem bring the item back.
    const std::shared_ptr<InvInstance> old = std::move(selectedInstance);
    selectedInstance = nullptr;
    if (Valid(old))
        RaiseSelectionChange(old, InventoryEventType::Deselect);
    highlightInstance = nullptr;
    ResetInventoryBoxes();
}

// An invalid instance deselects. Selecting the instance that is already selected either adds to
// the stack being held or, when it cannot stack further, puts it away again. A different instance
// replaces the old one with a Select event alone, without a Deselect for the one before.
void RuntimeInventory::SelectItem(std::shared_ptr<InvInstance> instance, SelectItemMode mode)
{
    if (!Valid(instance))
    {
        SetNull();
        return;
    }
    if (instance == selectedInstance)
    {
        if (instance->CanStack())
        {
            instance->AddStack();
            return;
        }
        SetNull();
        ResetSelectedCursor();
        return;
    }

    // Mode, selection and transfer count are all set before the event, so its handlers see the
    // finished selection.
    instance->SetSelectItemMode(mode);
    selectedInstance = instance;
    lastSelectedInstance = instance;
    const ItemStackingMode stacking = instance->GetItemStackingMode();
    instance->SetTransferCount(stacking == ItemStackingMode::All ? 0 : 1);
    RaiseSelectionChange(instance, InventoryEventType::Select);
    ResetInventoryBoxes();
    if (const Ref<PlayerInput> playerInput = VaraZirizev::GetPlayerInput())
        playerInput->EnforcePreInventoryDragState();
}

// An ID of −1 deselects without a warning. With `ignoreInventory` a fresh instance of one item is
// made from the definition, so the player need not carry it; otherwise the first carried stack of
// that item is taken.
void RuntimeInventory::SelectItemByID(int itemID, SelectItemMode mode, bool ignoreInventory)
{
    if (itemID == -1)
    {
        SetNull();
        return;
    }
    std::shared_ptr<InvInstance> instance;
    if (ignoreInventory)
    {
        const Ref<InventoryManager> manager = VaraZirizev::GetInventoryManager();
        if (const std::shared_ptr<InvItem> item = manager ? manager->GetItem(itemID) : nullptr)
            instance = std::make_shared<InvInstance>(item, 1);
    }
    else
    {
        instance = playerInvCollection->GetFirstInstance(itemID);
    }
    // A failed search still clears the present selection before it warns, so the previous item
    // does not stay in hand.
    if (!Valid(instance))
    {
        SetNull();
        const Ref<InventoryManager> manager = VaraZirizev::GetInventoryManager();
        OvixDebug::LogWarning("Want to select inventory item " + (manager ? manager->GetLabel(itemID) : "") +
                              " but player is not carrying it.");
        return;
    }
    SelectItem(std::move(instance), mode);
}

// The item may have been used up or given away since it was selected, so it must still be in the
// player's collection. It returns in the mode it was last selected with.
void RuntimeInventory::ReselectLastItem()
{
    if (Valid(lastSelectedInstance) && playerInvCollection->Contains(lastSelectedInstance))
        SelectItem(lastSelectedInstance, lastSelectedInstance->GetSelectItemMode());
}

std::shared_ptr<InvItem> RuntimeInventory::SelectedItem() const
{
    return ItemOf(selectedInstance);
}

std::shared_ptr<InvItem> RuntimeInventory::LastSelectedItem() const
{
    return ItemOf(lastSelectedInstance);
}

std::shared_ptr<InvItem> RuntimeInventory::hoverItem() const
{
    return ItemOf(hoverInstance);
}

std::shared_ptr<InvItem> RuntimeInventory::LastClickedItem() const
{
    return ItemOf(lastClickedInstance);
}

// Null while the cursor itself changes to show the held item, or without a cursor manager; a label
// then has no item to name.
std::shared_ptr<InvInstance> RuntimeInventory::SelectedInstanceForLabels() const
{
    const Ref<CursorManager> cursorManager = VaraZirizev::GetCursorManager();
    if (!Valid(selectedInstance) || !cursorManager ||
        cursorManager->inventoryHandling == InventoryHandling::ChangeCursor)
        return nullptr;
    return selectedInstance;
}

// Carrying.

void RuntimeInventory::Add(int itemID, int amount, bool selectAfter, int playerID, bool addToFront)
{
    Add(std::make_shared<InvInstance>(itemID, amount), selectAfter, playerID, addToFront);
}

void RuntimeInventory::Add(const std::shared_ptr<InvInstance>& instance, bool selectAfter, int playerID,
                           bool addToFront)
{
    if (!Valid(instance))
        return;
    // Items for another player are never selected, whatever `selectAfter` says, since the
    // selection belongs to the active player.
    if (IsOtherPlayer(playerID))
    {
        AddToOtherPlayer(instance, playerID, addToFront);
        return;
    }
    // The instance that the collection returns is the one to select, as it need not be the one
    // passed in. A null result leaves the selection alone.
    const std::shared_ptr<InvInstance> placed =
        addToFront ? playerInvCollection->Insert(instance, 0) : playerInvCollection->AddToEnd(instance);
    if (selectAfter && placed)
        SelectItem(placed, SelectItemMode::Use);
}

void RuntimeInventory::AddToOtherPlayer(const std::shared_ptr<InvInstance>& instance, int playerID, bool addToFront)
{
    if (!Valid(instance))
        return;
    // The fetched collection is changed first and then stored through its save data; without that
    // last step the change would not reach the other player's record.
    const std::shared_ptr<InvCollection> collection = GetPlayerCollection(playerID);
    if (addToFront)
        collection->Insert(instance, 0);
    else
        collection->AddToEnd(instance);
    StoreOtherPlayerCollection(*collection, playerID);
}

// Does nothing when the new item is unknown or already carried. When the old item is not carried,
// the new one is added at the end all the same, so the call can add without removing.
void RuntimeInventory::Replace(int addID, int removeID, int amount)
{
    const Ref<InventoryManager> manager = VaraZirizev::GetInventoryManager();
    const std::shared_ptr<InvItem> item = manager ? manager->GetItem(addID) : nullptr;
    if (!item || playerInvCollection->Contains(addID))
        return;
    if (!item->canCarryMultiple)
        amount = 1;
    const auto instance = std::make_shared<InvInstance>(item, amount);
    const std::shared_ptr<InvInstance> old = playerInvCollection->GetFirstInstance(removeID);
    if (!old)
    {
        playerInvCollection->AddToEnd(instance);
        return;
    }
    // Overwriting the slot of the first stack of the old item keeps the new one in the same place
    // in the menus.
    playerInvCollection->Insert(instance, playerInvCollection->IndexOf(old), OccupiedSlotBehaviour::Overwrite);
}

void RuntimeInventory::Remove(int itemID)
{
    playerInvCollection->DeleteAllOfType(itemID);
}

void RuntimeInventory::Remove(const std::shared_ptr<InvInstance>& instance)
{
    playerInvCollection->Delete(instance);
}

void RuntimeInventory::Remove(int itemID, int amount)
{
    playerInvCollection->Delete(itemID, amount);
}

void RuntimeInventory::Remove(std::string_view label, int amount)
{
    const Ref<InventoryManager> manager = VaraZirizev::GetInventoryManager();
    const std::shared_ptr<InvItem> item = manager ? manager->GetItem(label) : nullptr;
    if (!item)
        return;
    // An amount of 0 or less removes every stack of the item. The overload that takes an ID hands
    // its amount straight to the collection without this rule.
    if (amount > 0)
        playerInvCollection->Delete(item->id, amount);
    else
        playerInvCollection->DeleteAllOfType(item->id);
}

void RuntimeInventory::RemoveAll()
{
    playerInvCollection->DeleteAll();
}

void RuntimeInventory::RemoveFromOtherPlayer(int itemID, int playerID)
{
    RemoveFromOtherPlayer(itemID, 0, playerID);
}

void RuntimeInventory::RemoveFromOtherPlayer(int itemID, int amount, int playerID)
{
    // A negative ID or the active player's own ID means the live collection, which is changed in
    // place and needs no storing afterwards.
    const Ref<Player> player = VaraZirizev::GetPlayer();
    const bool other = playerID >= 0 && (!player || player->id != playerID);
    const std::shared_ptr<InvCollection> collection = other ? GetPlayerCollection(playerID) : playerInvCollection;
    // An amount of 0 stands for every stack here, as the two-argument form does.
    if (amount > 0)
        collection->Delete(itemID, amount);
    else
        collection->DeleteAllOfType(itemID);
    if (other)
        StoreOtherPlayerCollection(*collection, playerID);
}

void RuntimeInventory::AssignPlayerInventory(std::shared_ptr<InvCollection> collection)
{
    // Null becomes an empty collection, which keeps the pointer valid for the other methods.
    playerInvCollection = collection ? std::move(collection) : std::make_shared<InvCollection>();
    ResetInventoryBoxes();
}

std::vector<std::shared_ptr<InvItem>> RuntimeInventory::localItems() const
{
    return playerInvCollection->InvItems();
}

// A negative ID stands for the active player. Without a save system nobody counts as another
// player, so Add falls back to the live collection.
bool RuntimeInventory::IsOtherPlayer(int playerID)
{
    if (playerID < 0)
        return false;
    const Ref<SaveSystem> saveSystem = VaraZirizev::GetSaveSystem();
    return saveSystem && saveSystem->CurrentPlayerID() != playerID;
}

// For the active player this is the live collection, and changes to it take effect at once. For
// another player it comes from the save system, and a caller that changes it must follow with
// StoreOtherPlayerCollection.
std::shared_ptr<InvCollection> RuntimeInventory::GetPlayerCollection(int playerID) const
{
    const Ref<SaveSystem> saveSystem = VaraZirizev::GetSaveSystem();
    if (!saveSystem || saveSystem->CurrentPlayerID() == playerID)
        return playerInvCollection;
    return saveSystem->GetItemsFromPlayer(playerID);
}

void RuntimeInventory::StoreOtherPlayerCollection(const InvCollection& collection, int playerID) const
{
    if (const Ref<SaveSystem> saveSystem = VaraZirizev::GetSaveSystem())
        saveSystem->AssignItemsToPlayer(collection.GetSaveData(), playerID);
}

// Counting and finding.

int RuntimeInventory::GetCount(int itemID) const
{
    return playerInvCollection->GetCount(itemID, true);
}

int RuntimeInventory::GetCount(int itemID, int playerID) const
{
    return GetPlayerCollection(playerID)->GetCount(itemID, true);
}

int RuntimeInventory::GetNumberOfItemsCarried(bool includeMultipleInSameSlot) const
{
    return playerInvCollection->GetCount(includeMultipleInSameSlot);
}

int RuntimeInventory::GetNumberOfItemsCarried(int playerID, bool includeMultipleInSameSlot) const
{
    return GetPlayerCollection(playerID)->GetCount(includeMultipleInSameSlot);
}

int RuntimeInventory::GetNumberOfItemsCarriedInCategory(int categoryID, bool includeMultipleInSameSlot) const
{
    return playerInvCollection->GetCountInCategory(categoryID, includeMultipleInSameSlot);
}

int RuntimeInventory::GetNumberOfItemsCarriedInCategory(int categoryID, int playerID,
                                                        bool includeMultipleInSameSlot) const
{
    return GetPlayerCollection(playerID)->GetCountInCategory(categoryID, includeMultipleInSameSlot);
}

std::shared_ptr<InvInstance> RuntimeInventory::GetInstance(int itemID) const
{
    return playerInvCollection->GetFirstInstance(itemID);
}

std::shared_ptr<InvInstance> RuntimeInventory::GetInstance(std::string_view label) const
{
    return playerInvCollection->GetFirstInstance(label);
}

InvCollection::Instances RuntimeInventory::GetInstances(int itemID) const
{
    return playerInvCollection->GetAllInstances(itemID);
}

InvCollection::Instances RuntimeInventory::GetInstances(std::string_view label) const
{
    return playerInvCollection->GetAllInstances(label);
}

std::shared_ptr<InvItem> RuntimeInventory::GetItem(int itemID) const
{
    return ItemOf(GetInstance(itemID));
}

std::shared_ptr<InvItem> RuntimeInventory::GetItem(std::string_view label) const
{
    return ItemOf(GetInstance(label));
}

bool RuntimeInventory::IsCarryingItem(int itemID) const
{
    return playerInvCollection->Contains(itemID);
}

bool RuntimeInventory::IsCarryingItem(const std::shared_ptr<InvItem>& item) const
{
    return item && IsCarryingItem(item->id);
}

bool RuntimeInventory::IsCarryingItem(const std::shared_ptr<InvInstance>& instance) const
{
    return Valid(instance) && playerInvCollection->Contains(instance);
}

// Menus.

void RuntimeInventory::ShowInteractions(const std::shared_ptr<InvInstance>& instance)
{
    // Set before the settings are checked, so the hovered instance is up to date even when only
    // scripts may open interaction menus.
    hoverInstance = instance;
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (settings && settings->GetSeeInteractions() == SeeInteractions::ViaScriptOnly)
        return;
    if (const Ref<PlayerMenus> menus = VaraZirizev::GetPlayerMenus())
        menus->EnableInteractionMenus(instance);
}

void RuntimeInventory::SetHoverItem(std::shared_ptr<InvInstance> instance, bool labelShowsItem)
{
    hoverInstance = std::move(instance);
    showHoverLabel = labelShowsItem;
}

void RuntimeInventory::SetHoverItem(std::shared_ptr<InvInstance> instance, const MenuInventoryBox& box)
{
    // A text-only box ignores its own setting: the label shows the item unless the box is a
    // container and an item is selected. With an item in hand over such a container, the label
    // does not show the hovered one.
    bool labelShowsItem = box.updateHotspotLabelWhenHover;
    if (box.displayType == ConversationDisplayType::TextOnly)
        labelShowsItem = !(box.inventoryBoxType == Ovix_InventoryBoxType::Container && Valid(selectedInstance));
    SetHoverItem(std::move(instance), labelShowsItem);
}

void RuntimeInventory::SetHoverItem(std::shared_ptr<InvInstance> instance, const MenuCrafting& crafting)
{
    SetHoverItem(std::move(instance), crafting.displayType == ConversationDisplayType::TextOnly);
}

// Routes a click by the type of box. False means that the box or the settings are missing, or that
// the box itself answered false; the remaining types and the hotspot-based one answer true even
// when nothing came of the click. The settings check here also covers ProcessDefaultBoxClick,
// which uses them unchecked.
bool RuntimeInventory::ProcessInventoryBoxClick(const std::shared_ptr<Menu>& menu,
                                                const std::shared_ptr<MenuInventoryBox>& box, int slot,
                                                MouseState mouseState)
{
    if (!box)
        return false;
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (!settings)
        return false;
    const std::shared_ptr<InvInstance> clicked = box->GetInstance(slot);
    switch (box->inventoryBoxType)
    {
    case Ovix_InventoryBoxType::Default:
    case Ovix_InventoryBoxType::DisplayLastSelected:
    {
        const bool result = ProcessDefaultBoxClick(*box, clicked, slot, mouseState);
        // The click may have changed what the box shows, so the menu is laid out again before the
        // result goes back.
        if (menu)
            menu->Recalculate();
        return result;
    }
    case Ovix_InventoryBoxType::HotspotBased:
        if (settings->interactionMethod != Ovix_InteractionMethod::ChooseHotspotThenInteraction)
        {
            OvixDebug::LogWarning(
                "This type of InventoryBox only works with the Choose Hotspot Then Interaction method of interaction.");
            return true;
        }
        // An inventory item as the menu's target goes before a hotspot: the clicked item is
        // combined with it, and the hotspot is not considered.
        if (menu && Valid(menu->TargetInvInstance()))
            menu->TargetInvInstance()->Combine(clicked, true);
        else if (const Ref<Hotspot> hotspot = menu ? menu->TargetHotspot() : Ref<Hotspot>())
        {
            if (Valid(clicked))
            {
                // The target hotspot is already held in a local, so the menu can be turned off
                // before the item is used on it.
                menu->TurnOff(false);
                if (const Ref<PlayerInteraction> interaction = VaraZirizev::GetPlayerInteraction())
                    interaction->UseInventoryOnHotspot(hotspot, clicked, true);
                ResetSelectedCursor();
            }
        }
        else
            OvixDebug::LogWarning("Cannot handle inventory click since there is no active Hotspot.");
        return true;
    case Ovix_InventoryBoxType::Container:
    {
        const bool result = box->ClickContainer(mouseState, slot);
        if (menu)
            menu->Recalculate();
        return result;
    }
    default: return true;
    }
}

// Tries three cases in order. An open interaction menu is closed and the click runs the current
// interaction on the item. With cycling cursors the click runs that interaction too, unless an
// item is held that the cycle does not include. Anything else goes to the box's own handling.
bool RuntimeInventory::ProcessDefaultBoxClick(MenuInventoryBox& box, const std::shared_ptr<InvInstance>& clicked,
                                              int slot, MouseState mouseState)
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    const Ref<PlayerMenus> playerMenus = VaraZirizev::GetPlayerMenus();
    const bool multiple = settings->GetInventoryInteractions() == InventoryInteractions::Multiple;
    if (multiple && playerMenus && playerMenus->IsInteractionMenuOn())
    {
        playerMenus->SetInteractionMenus(false, {}, nullptr);
        ClickInvItemToInteract(clicked);
        return true;
    }
    if (multiple && settings->SelectInteractionMethod() == SelectInteractions::CyclingCursorAndClickingHotspot)
    {
        const bool autoCycle = mouseState == MouseState::SingleClick && settings->autoCycleWhenInteract;
        const bool holdsItem = Valid(selectedInstance);
        // The cycle is prepared only when the click will run an interaction. If an item is held
        // and cycleInventoryCursors is off, the click goes to the box instead and the cycle must
        // not move.
        if (autoCycle && !(holdsItem && !settings->cycleInventoryCursors))
            if (const Ref<PlayerInteraction> interaction = VaraZirizev::GetPlayerInteraction())
                interaction->PreAutoCycle();
        if (!settings->cycleInventoryCursors && holdsItem)
            return box.HandleDefaultClick(mouseState, slot, settings->interactionMethod);
        // A right click in this mode is taken, since true is returned, but runs nothing.
        if (mouseState != MouseState::RightClick)
        {
            if (playerMenus)
                playerMenus->SetInteractionMenus(false, {}, nullptr);
            ClickInvItemToInteract(clicked);
        }
        // Comes after the click, so the interaction that was just run is not changed underneath
        // it.
        if (autoCycle && Valid(hoverInstance))
            hoverInstance->RestoreInteraction();
        return true;
    }
    // With single interactions the box acts as context-sensitive, whatever interaction method the
    // settings name.
    return box.HandleDefaultClick(mouseState, slot,
                                  multiple ? settings->interactionMethod : Ovix_InteractionMethod::ContextSensitive);
}

void RuntimeInventory::ClickInvItemToInteract(const std::shared_ptr<InvInstance>& instance)
{
    if (!Valid(instance))
        return;
    // −1 means that no combine interaction is active, and the item is used with the current cursor
    // icon. Any other value is the ID of the item to combine with, for which a temporary instance
    // of one is made, so the player's collection supplies nothing.
    const int combineID = instance->GetActiveInvButtonID();
    if (combineID != -1)
    {
        instance->Combine(std::make_shared<InvInstance>(combineID, 1), true);
        return;
    }
    const Ref<PlayerInteraction> playerInteraction = VaraZirizev::GetPlayerInteraction();
    instance->Use(playerInteraction ? playerInteraction->GetActiveUseButtonIconID() : 0);
}

// Trims the end alone and edits the list it is given: A, empty, B, empty, empty becomes A, empty,
// B. The gap in the middle stays, so later items keep their index.
InvCollection::Instances& RuntimeInventory::RemoveEmptySlots(InvCollection::Instances& instances)
{
    while (!instances.empty() && !Valid(instances.back()))
        instances.pop_back();
    return instances;
}

// When items can be reordered, gaps are part of the player's own layout and stay. Otherwise, or
// without settings, they are closed: A, empty, B becomes A, B.
InvCollection::Instances& RuntimeInventory::ReorderItems(InvCollection::Instances& instances)
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (!settings || !settings->canReorderItems)
        std::erase_if(instances, [](const std::shared_ptr<InvInstance>& instance) { return !Valid(instance); });
    return instances;
}

// Highlighting and drawing.

void RuntimeInventory::HighlightItem(int itemID, HighlightType type)
{
    HighlightItem(playerInvCollection->GetFirstInstance(itemID), type);
}

void RuntimeInventory::HighlightItem(const std::shared_ptr<InvInstance>& instance, HighlightType type)
{
    // Stored even when invalid, which ends the highlight before it: DrawHighlighted finds no item
    // and draws nothing. No event is raised in that case.
    highlightInstance = instance;
    if (!Valid(instance))
        return;
    // Normal fades one way and stops, Flash goes up and down once, and Pulse keeps turning round.
    // `pulse` is not reset, so a Disable in the middle of a fade starts from the level reached
    // rather than jumping to full.
    switch (type)
    {
    case HighlightType::Enable:
        highlightState = HighlightState::Normal;
        pulseDirection = 1;
        break;
    case HighlightType::Disable:
        highlightState = HighlightState::Normal;
        pulseDirection = -1;
        break;
    case HighlightType::PulseOnce:
        highlightState = HighlightState::Flash;
        pulseDirection = 1;
        break;
    case HighlightType::PulseContinually:
        highlightState = HighlightState::Pulse;
        pulseDirection = 1;
        break;
    }
    if (const Ref<EventManager> events = VaraZirizev::GetEventManager())
        events->Call_OnInventoryHighlight(instance, type);
}

void RuntimeInventory::HighlightItemOnInstant(int itemID)
{
    highlightInstance = playerInvCollection->GetFirstInstance(itemID);
    // State None draws the active texture at full strength. With `pulse` at 1, a later Disable
    // fades down from there; no highlight event is raised.
    highlightState = HighlightState::None;
    pulse = 1;
}

void RuntimeInventory::HighlightItemOffInstant()
{
    highlightInstance = nullptr;
    highlightState = HighlightState::None;
    pulse = 0;
}

// Each call both draws and advances the fade by one frame's time, so two calls in one frame would
// double its speed. With a pulse speed of 1 and frames of 0.02 seconds, `pulse` moves by 0.02 and
// a full fade takes about 50 frames.
void RuntimeInventory::DrawHighlighted(Rect rect)
{
    const std::shared_ptr<InvItem> item = ItemOf(highlightInstance);
    if (!item || !item->activeTex)
        return;
    const auto drawActive = [&] {
        Engine::Gui::DrawTexture(rect, item->activeTex, Engine::ScaleMode::StretchToFill, true);
    };
    if (highlightState == HighlightState::None)
    {
        drawActive();
        return;
    }

    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    const float step = (settings ? settings->inventoryPulseSpeed : 1.0f) * Engine::Time::DeltaTime();
    if (pulseDirection == 1)
        pulse += step;
    else if (pulseDirection == -1)
        pulse -= step;
    else
    {
        // Any direction other than 1 or −1 restarts the fade from nothing, going up.
        pulse = 0;
        pulseDirection = 1;
    }

    // The top of the fade, as when 0.99 plus 0.02 gives 1.01. An Enable is finished and settles
    // into the steady state, while Flash and Pulse turn downward.
    if (pulse > 1)
    {
        pulse = 1;
        if (highlightState == HighlightState::Normal)
        {
            highlightState = HighlightState::None;
            drawActive();
            return;
        }
        pulseDirection = -1;
    }
    else if (pulse < 0)
    {
        pulse = 0;
        // The bottom of the fade. A continual pulse turns upward again; Disable and a single flash
        // end here, draw the plain texture once more and let go of the instance.
        if (highlightState == HighlightState::Pulse)
            pulseDirection = 1;
        else
        {
            highlightState = HighlightState::None;
            Engine::Gui::DrawTexture(rect, item->tex, Engine::ScaleMode::StretchToFill, true);
            highlightInstance = nullptr;
            return;
        }
    }

    const Color colour = Engine::Gui::GetColor();
    Color faded = colour;
    // The active texture is drawn first at the faded strength and the plain one over it in full.
    // The colour is put back in between, or the plain texture and whatever the GUI draws next
    // would fade as well.
    faded.a = pulse;
    Engine::Gui::SetColor(faded);
    drawActive();
    Engine::Gui::SetColor(colour);
    Engine::Gui::DrawTexture(rect, item->tex, Engine::ScaleMode::StretchToFill, true);
}

void RuntimeInventory::DrawSelectedInventoryCount()
{
    // A count is drawn from 2 upward; a single item shows no number beside the cursor.
    if (!Valid(selectedInstance) || selectedInstance->TransferCount() < 2)
        return;
    const Ref<PlayerInput> playerInput = VaraZirizev::GetPlayerInput();
    const Ref<CursorManager> cursorManager = VaraZirizev::GetCursorManager();
    if (!playerInput || !cursorManager)
        return;
    const std::string text = std::to_string(selectedInstance->TransferCount());
    const Rect box = AdvGame::GUIBox(playerInput->GetMousePosition(), cursorManager->inventoryCursorSize);
    if (countTextEffects != TextEffects::None)
        AdvGame::DrawTextEffect(box, text, countStyle, Color::black, countStyle.textColor, 2, countTextEffects);
    else
        Engine::Gui::Label(box, text, countStyle);
}

// Crafting.

void RuntimeInventory::RemoveRecipes()
{
    playerInvCollection->TransferAll(craftingInvCollection);
}

std::shared_ptr<Recipe> RuntimeInventory::CalculateRecipe() const
{
    const Ref<InventoryManager> manager = VaraZirizev::GetInventoryManager();
    if (!manager)
        return nullptr;
    // The first recipe that fits wins, so the order of the manager's list decides when the same
    // ingredients satisfy more than one.
    for (const std::shared_ptr<Recipe>& recipe : manager->recipes)
        if (recipe && recipe->CanBeCrafted(*craftingInvCollection))
            return recipe;
    return nullptr;
}

// Does not check the recipe again, so the caller must pass one that the crafting area satisfies,
// such as the result of CalculateRecipe. One item is made per call, and the ingredients go before
// the result is added.
void RuntimeInventory::PerformCrafting(const Recipe& recipe, bool selectAfter)
{
    craftingInvCollection->DeleteRecipeIngredients(recipe);
    const std::shared_ptr<InvInstance> placed =
        playerInvCollection->AddToEnd(std::make_shared<InvInstance>(recipe.resultID, 1));
    if (selectAfter && placed)
        SelectItem(placed, SelectItemMode::Use);
}

// Saving.

MainData RuntimeInventory::SaveMainData(MainData mainData) const
{
    const bool selected = Valid(selectedInstance);
    // −1 stands for no selection. Only the item's ID is kept, so after loading, the first stack of
    // that item is selected, even if another stack was in hand.
    mainData.selectedInventoryID = selected ? selectedInstance->ItemID() : -1;
    mainData.isGivingItem = selected && selectedInstance->GetSelectItemMode() == SelectItemMode::Give;
    return mainData;
}

void RuntimeInventory::LoadMainData(const MainData& mainData)
{
    // Selecting searches the player's collection, which must therefore be restored before this
    // runs; otherwise the search fails and the selection is cleared with a warning.
    if (mainData.selectedInventoryID < 0)
        SetNull();
    else
        SelectItemByID(mainData.selectedInventoryID,
                       mainData.isGivingItem ? SelectItemMode::Give : SelectItemMode::Use);
    RemoveRecipes();
}

// Events.

void RuntimeInventory::OnEnable()
{
    Listen(EventManager::OnInitialiseScene, &RuntimeInventory::OnInitialiseScene);
    // Using an item and combining two lead to the same handler, which needs neither the items nor
    // the number.
    Listen(EventManager::OnInventoryInteract, [this](std::shared_ptr<InvItem>, int) { OnInventoryInteract(); });
    Listen(EventManager::OnInventoryCombine,
           [this](std::shared_ptr<InvItem>, std::shared_ptr<InvItem>) { OnInventoryInteract(); });
    Listen(EventManager::OnUpdatePlayableScreenArea, &RuntimeInventory::OnUpdatePlayableScreenArea);
}

void RuntimeInventory::OnInitialiseScene()
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    // A loading scene lies between two real ones, so the selection is left alone there and cleared
    // once a scene with its own settings starts.
    if ((settings && settings->IsInLoadingScene()) || !VaraZirizev::GetSceneSettings())
        return;
    SetNull();
    // SetNull keeps the last selection, so it has to be cleared separately; otherwise
    // ReselectLastItem could bring back an item from the previous scene.
    lastSelectedInstance = nullptr;
}

void RuntimeInventory::OnInventoryInteract()
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    // The cursor returns to its default only when the interaction is chosen before the hotspot and
    // no item is in hand. A held item keeps its cursor.
    if (settings && settings->autoCycleWhenInteract &&
        settings->interactionMethod == Ovix_InteractionMethod::ChooseInteractionThenHotspot &&
        settings->GetInventoryInteractions() == InventoryInteractions::Multiple && !Valid(selectedInstance))
        ResetSelectedCursor();
}

void RuntimeInventory::OnUpdatePlayableScreenArea()
{
    const Ref<CursorManager> cursorManager = VaraZirizev::GetCursorManager();
    if (!cursorManager)
        return;
    // The style is kept here so that DrawSelectedInventoryCount need not build it on each draw. A
    // change to the cursor manager's settings shows up at the next such event.
    countStyle = cursorManager->GetDisplayCountStyle();
    countTextEffects = cursorManager->displayCountTextEffects;
}

void RuntimeInventory::OnApplicationQuit()
{
    const Ref<InventoryManager> manager = VaraZirizev::GetInventoryManager();
    if (!manager)
        return;
    // The icons belong to the manager's shared item definitions, which this component does not
    // own, so their caches are cleared explicitly.
    for (const std::shared_ptr<InvItem>& item : manager->items)
        if (item)
            item->cursorIcon.ClearCache();
}

void RuntimeInventory::ResetInventoryBoxes()
{
    PlayerMenus::ResetInventoryBoxes();
}

void RuntimeInventory::ResetSelectedCursor()
{
    if (const Ref<PlayerCursor> cursor = VaraZirizev::GetPlayerCursor())
        cursor->ResetSelectedCursor();
}

void RuntimeInventory::Describe(TypeBuilder<RuntimeInventory>& type)
{
    // Only the label and count display fields are listed. The collections and the selected,
    // hovered and highlighted instances are left out of the table.
    type.Field("showHoverLabel", &RuntimeInventory::showHoverLabel)
        .Field("countStyle", &RuntimeInventory::countStyle)
        .Field("countTextEffects", &RuntimeInventory::countTextEffects);
}
ENGINE_REGISTER(RuntimeInventory);

} // namespace Ovix
