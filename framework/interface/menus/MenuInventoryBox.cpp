/*
 * Shows one page of a list of inventory items, objectives or documents, picked by
 * `inventoryBoxType`, and decides what a click on it does. RecalculateSize takes the item list
 * into `invInstances`, which lookups, labels and drawing then read, so it has to run again after
 * the items change; objectives and documents are queried anew, with the page's titles and pictures
 * kept per slot. A slot counts from the top of the page, so its entry is at `offset + slot`.
 * ProcessClick passes item clicks to the runtime inventory together with this box, and
 * HandleDefaultClick and ClickContainer hold the rules for carried items and for containers.
 */
#include "framework/interface/menus/MenuInventoryBox.h"

#include "engine/gui/Gui.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "framework/actionlists/ActionListAsset.h"
#include "framework/core/AdvGame.h"
#include "framework/core/EventManager.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/SceneSettings.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/Container.h"
#include "framework/gameplay/Document.h"
#include "framework/gameplay/Hotspot.h"
#include "framework/gameplay/InvCollection.h"
#include "framework/gameplay/InvInstance.h"
#include "framework/gameplay/InvItem.h"
#include "framework/gameplay/InventoryManager.h"
#include "framework/gameplay/MatchingInvInteractionData.h"
#include "framework/gameplay/Objective.h"
#include "framework/gameplay/ObjectiveInstance.h"
#include "framework/gameplay/ObjectiveState.h"
#include "framework/gameplay/RuntimeDocuments.h"
#include "framework/gameplay/RuntimeInventory.h"
#include "framework/gameplay/RuntimeObjectives.h"
#include "framework/interface/CursorManager.h"
#include "framework/interface/Menu.h"
#include "framework/interface/MenuSystem.h"
#include "framework/interface/Ovix_ShiftInventory.h"
#include "framework/interface/PlayerCursor.h"
#include "framework/interface/PlayerInput.h"
#include "framework/interface/PlayerMenus.h"
#include "framework/interface/menus/ItemSlots.h"
#include "framework/interface/menus/UISlot.h"
#include "framework/save/Options.h"

#include <algorithm>

namespace Ovix
{

namespace
{

using Instances = std::vector<std::shared_ptr<InvInstance>>;

/// The selected cursor that stands for the selected item rather than an icon.
constexpr int itemCursor = -2;

// Lists can hold null entries as padding, and EntryAt gives null beyond the list, so an entry goes
// through this test before its item is read.
bool Valid(const std::shared_ptr<InvInstance>& instance)
{
    return InvInstance::IsValid(instance);
}

bool InCutscene()
{
    const Ref<StateHandler> state = VaraZirizev::GetStateHandler();
    return state && state->IsInCutscene();
}

// Without a player cursor the answer is -1, which HandleDefaultClick treats as no interaction
// being chosen.
int SelectedCursor()
{
    const Ref<PlayerCursor> cursor = VaraZirizev::GetPlayerCursor();
    return cursor ? cursor->GetSelectedCursor() : -1;
}

bool DragDropOn()
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    return settings && settings->InventoryDragDrop();
}

/// The selected item comes from a collection other than the player's.
bool FromOtherCollection(const RuntimeInventory& inventory, const std::shared_ptr<InvInstance>& selected)
{
    return Valid(selected) && !inventory.PlayerInvCollection()->Contains(selected);
}

} // namespace

void MenuInventoryBox::Declare()
{
    // The base goes first, so that the values below win over the ones it sets.
    MenuElement::Declare();
    isVisible = true;
    isClickable = true;
    inventoryBoxType = Ovix_InventoryBoxType::Default;
    maxSlots = 10;
    numSlots = 10;
    // Negative means that no single category is waiting for Upgrade to move it into `categoryIDs`.
    categoryID = -1;
    categoryIDs.clear();
    limitToDefinedInteractions = true;
    limitMaxScroll = true;
    hoverSoundOverEmptySlots = true;
    autoOpenDocument = true;
    containerSelectMode = ContainerSelectMode::MoveToInventoryAndSelect;
    displayType = ConversationDisplayType::IconOnly;
    anchor = Engine::TextAnchor::MiddleCenter;
    outlineSize = 2;
    SetSize({6, 10});
}

std::shared_ptr<MenuElement> MenuInventoryBox::DuplicateSelf(bool /*fromEditor*/, bool ignoreEngineUI)
{
    auto copy = std::make_shared<MenuInventoryBox>();
    // The defaults come first and CopyInventoryBox then writes over them; the other way round,
    // they would wipe out what was copied.
    copy->Declare();
    copy->CopyInventoryBox(*this, ignoreEngineUI);
    return copy;
}

void MenuInventoryBox::CopyInventoryBox(const MenuInventoryBox& _element, bool ignoreEngineUI)
{
    Copy(_element);
    // The slots stay and just their buttons are dropped, for LoadEngineUI to link again.
    if (ignoreEngineUI)
        for (const std::shared_ptr<UISlot>& slot : uiSlots)
            if (slot)
                slot->uiButton = {};
    // New lists of the same entries: the box never writes into the collection that it shows.
    invInstances = _element.invInstances;
    categoryIDs = _element.categoryIDs;
    textures = _element.textures;
    labels = _element.labels;
    numDocuments = _element.numDocuments;
    // Has to follow the copying of `categoryIDs`: Upgrade may append to that list, and a later
    // copy would lose the entry.
    Upgrade();
}

void MenuInventoryBox::LoadEngineUI(std::shared_ptr<Menu> menu, Ref<Engine::Canvas> canvas)
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    // With single interactions, a default box reacts to a full click, whatever pointer state was
    // set for it. The element's own field is overwritten, before LinkSlots reads it.
    if (inventoryBoxType == Ovix_InventoryBoxType::Default && settings &&
        settings->GetInventoryInteractions() == InventoryInteractions::Single)
        uiPointerState = UIPointerState::PointerClick;
    // A left click on a slot is always a single click: the live pointer state has moved on by the time it arrives.
    LinkSlots(menu, canvas, uiPointerState, false, true, emptySlotTexture);
}

// Which list

bool MenuInventoryBox::ForceLimitByReference()
{
    // When this holds, a hotspot-based box lists just the matching items even with
    // `limitToDefinedInteractions` off, and CanBeLimitedByCategory exempts it from the category
    // filter.
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    return settings && settings->interactionMethod == Ovix_InteractionMethod::ChooseHotspotThenInteraction &&
           settings->cycleInventoryCursors &&
           (settings->selectInteractions == SelectInteractions::CyclingMenuAndClickingHotspot ||
            settings->selectInteractions == SelectInteractions::CyclingCursorAndClickingHotspot);
}

// Tells which box types the category filter may touch. Containers and objectives are never
// filtered.
bool MenuInventoryBox::CanBeLimitedByCategory() const
{
    switch (inventoryBoxType)
    {
    case Ovix_InventoryBoxType::Default:
    case Ovix_InventoryBoxType::CustomScript:
    case Ovix_InventoryBoxType::DisplaySelected:
    case Ovix_InventoryBoxType::DisplayLastSelected:
    // Documents get their filter in ListedDocumentIDs; GetItemList isn't used for them.
    case Ovix_InventoryBoxType::CollectedDocuments: return true;
    case Ovix_InventoryBoxType::HotspotBased: return !ForceLimitByReference();
    default: return false;
    }
}

// A container set on the box wins over the one the player has open. The result is empty when there
// is neither.
Ref<Container> MenuInventoryBox::ShownContainer() const
{
    if (overrideContainer)
        return overrideContainer;
    const Ref<PlayerInput> input = VaraZirizev::GetPlayerInput();
    return input ? input->activeContainer : Ref<Container>();
}

// Builds the list anew at each call and leaves `invInstances` alone. With `doLimit` false the
// category filter is skipped.
Instances MenuInventoryBox::GetItemList(bool doLimit) const
{
    const Ref<RuntimeInventory> inventory = VaraZirizev::GetRuntimeInventory();
    Instances list;
    if (!inventory)
    {
        // The designer's preview: one of each item.
        if (const Ref<InventoryManager> manager = VaraZirizev::GetInventoryManager())
            for (const std::shared_ptr<InvItem>& item : manager->items)
                if (item)
                    list.push_back(std::make_shared<InvInstance>(item, 1));
        return list;
    }

    switch (inventoryBoxType)
    {
    case Ovix_InventoryBoxType::HotspotBased:
        if (limitToDefinedInteractions || ForceLimitByReference())
        {
            const std::shared_ptr<Menu> menu = ParentMenu();
            const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
            const std::shared_ptr<InvInstance> item = menu ? menu->TargetInvInstance() : nullptr;
            // A target item comes before the target hotspot, but just when items have multiple
            // interactions; otherwise the hotspot is tried even though an item is set. With
            // neither, or with no matching data, the list stays empty.
            if (Valid(item) && settings && settings->GetInventoryInteractions() == InventoryInteractions::Multiple)
            {
                if (const std::shared_ptr<MatchingInvInteractionData> matching =
                        item->GetMatchingInvInteractionData(true))
                    list = matching->InvInstances();
            }
            else if (const Ref<Hotspot> hotspot = menu ? menu->TargetHotspot() : Ref<Hotspot>())
                list = hotspot->GetMatchingInvInteractionData(true).InvInstances();
        }
        else
            list = AddExtraNulls(inventory->PlayerInvCollection()->InvInstances());
        break;
    case Ovix_InventoryBoxType::DisplaySelected:
        if (Valid(inventory->SelectedInstance()))
            list.push_back(inventory->SelectedInstance());
        break;
    case Ovix_InventoryBoxType::DisplayLastSelected:
        // An item that has left the player's collection since it was selected is no longer shown.
        if (Valid(inventory->LastSelectedInstance()) &&
            inventory->PlayerInvCollection()->Contains(inventory->LastSelectedInstance()))
            list.push_back(inventory->LastSelectedInstance());
        break;
    case Ovix_InventoryBoxType::Container:
        if (const Ref<Container> container = ShownContainer(); container && container->GetInvCollection())
            list = AddExtraNulls(container->GetInvCollection()->InvInstances());
        break;
    // Default and custom-script boxes both list what the player carries.
    default: list = AddExtraNulls(inventory->PlayerInvCollection()->InvInstances()); break;
    }

    if (doLimit && CanBeLimitedByCategory())
        return LimitByCategory(list, 0).LimitedInvInstances;
    return list;
}

// Fills up the last page with nulls, so that scrolling by whole pages ends on a full one: with
// `maxSlots` 4, 6 entries become 8. The test for `maxSlots` above zero also keeps the remainder
// below from dividing by zero.
Instances MenuInventoryBox::AddExtraNulls(Instances instances) const
{
    if (inventoryBoxType == Ovix_InventoryBoxType::DisplaySelected ||
        inventoryBoxType == Ovix_InventoryBoxType::DisplayLastSelected || limitMaxScroll || instances.empty() ||
        maxSlots <= 0)
        return instances;
    while (instances.size() % static_cast<std::size_t>(maxSlots) != 0)
        instances.push_back(nullptr);
    return instances;
}

// Drops the entries of other categories and counts in `Offset` those dropped at or before
// `reverseItemIndex`. For the categories 1, 2, 1, 2 with just 1 allowed and index 2, two entries
// go but one counts, so the entry at 2 is found at 2 - 1 = 1.
MenuInventoryBox::LimitedItemList MenuInventoryBox::LimitByCategory(const Instances& invInstancesToLimit,
                                                                    int reverseItemIndex) const
{
    LimitedItemList limited{invInstancesToLimit, 0};
    // The limit switched on without any category filters nothing.
    if (!limitToCategory || categoryIDs.empty())
        return limited;
    Instances kept;
    for (int i = 0; i < static_cast<int>(invInstancesToLimit.size()); ++i)
    {
        const std::shared_ptr<InvInstance>& entry = invInstancesToLimit[static_cast<std::size_t>(i)];
        // Null entries pass here, as they have no category to test; RemoveEmptySlots deals with
        // them next.
        const bool listed = !Valid(entry) || std::find(categoryIDs.begin(), categoryIDs.end(),
                                                       entry->GetInvItem()->binID) != categoryIDs.end();
        if (listed)
            kept.push_back(entry);
        else if (i <= reverseItemIndex)
            ++limited.Offset;
    }
    if (VaraZirizev::GetRuntimeInventory())
        RuntimeInventory::RemoveEmptySlots(kept);
    // Padded after filtering, because the shorter list ends its last page elsewhere.
    limited.LimitedInvInstances = AddExtraNulls(std::move(kept));
    return limited;
}

std::vector<std::shared_ptr<ObjectiveInstance>> MenuInventoryBox::ListedObjectives() const
{
    const Ref<RuntimeObjectives> objectives = VaraZirizev::GetRuntimeObjectives();
    return objectives ? objectives->GetObjectives(objectiveDisplayType)
                      : std::vector<std::shared_ptr<ObjectiveInstance>>{};
}

std::vector<int> MenuInventoryBox::ListedDocumentIDs() const
{
    const Ref<RuntimeDocuments> documents = VaraZirizev::GetRuntimeDocuments();
    if (!documents)
        return {};
    // Unlike in LimitByCategory, an empty category list is passed on too.
    if (limitToCategory)
        return documents->GetCollectedDocumentIDs(categoryIDs);
    return documents->GetCollectedDocumentIDs();
}

// Objectives and documents are counted live, items as of the last RecalculateSize.
int MenuInventoryBox::ListLength() const
{
    switch (inventoryBoxType)
    {
    case Ovix_InventoryBoxType::Objectives: return static_cast<int>(ListedObjectives().size());
    case Ovix_InventoryBoxType::CollectedDocuments: return static_cast<int>(ListedDocumentIDs().size());
    default: return static_cast<int>(invInstances.size());
    }
}

// Sizing

void MenuInventoryBox::RecalculateDocumentsOrObjectives()
{
    // Collects the titles and pictures of the whole list first, then copies out the current page.
    // Shift calls this again because the stored labels and textures cover one page alone.
    const int language = Options::GetLanguage();
    std::vector<std::string> titles;
    std::vector<Ref<Engine::Texture>> pictures;
    if (inventoryBoxType == Ovix_InventoryBoxType::Objectives)
        for (const std::shared_ptr<ObjectiveInstance>& instance : ListedObjectives())
        {
            // A missing objective, like a missing document below, still adds a blank title and
            // picture. Skipping it would move the later titles away from the indices that
            // GetObjective and GetDocument use.
            const std::shared_ptr<Objective> objective = instance ? instance->GetObjective() : nullptr;
            titles.push_back(objective ? objective->GetTitle(language) : std::string());
            pictures.push_back(objective ? objective->texture : Ref<Engine::Texture>());
        }
    else
    {
        const Ref<InventoryManager> manager = VaraZirizev::GetInventoryManager();
        for (const int id : ListedDocumentIDs())
        {
            const std::shared_ptr<Document> document = manager ? manager->GetDocument(id) : nullptr;
            titles.push_back(document ? document->GetTitleText(language) : std::string());
            pictures.push_back(document ? document->texture : Ref<Engine::Texture>());
        }
    }
    // Counts objectives too, in spite of its name.
    numDocuments = static_cast<int>(titles.size());
    numSlots = std::min(numDocuments, maxSlots);
    // The offset is bounded once the slot count is known and before the page is read through it.
    LimitOffset();
    labels.assign(static_cast<std::size_t>(std::max(0, numSlots)), {});
    textures.assign(static_cast<std::size_t>(std::max(0, numSlots)), {});
    for (int slot = 0; slot < numSlots; ++slot)
    {
        const int index = offset + slot;
        // A slot past the end of the list keeps the blank label and texture assigned above.
        if (index < 0 || index >= numDocuments)
            continue;
        labels[static_cast<std::size_t>(slot)] = titles[static_cast<std::size_t>(index)];
        textures[static_cast<std::size_t>(slot)] = pictures[static_cast<std::size_t>(index)];
    }
}

void MenuInventoryBox::RecalculateSize(MenuSource source)
{
    int entries = 0;
    if (ListsDocumentsOrObjectives())
    {
        RecalculateDocumentsOrObjectives();
        entries = numDocuments;
    }
    else
    {
        // Taken once here, so that drawing and clicking work on the same list until the next
        // recalculation.
        invInstances = GetItemList(true);
        entries = static_cast<int>(invInstances.size());
        // Forgetting what each slot showed makes PreDisplay build the labels again.
        shownSlots.clear();
        // An item box keeps all its slots, with the ones past the last item shown empty. A
        // hotspot-based box shrinks to its entries instead, though not in the designer's preview,
        // which has no runtime inventory.
        numSlots = maxSlots;
        if (inventoryBoxType == Ovix_InventoryBoxType::HotspotBased && VaraZirizev::GetRuntimeInventory())
            numSlots = std::clamp(entries, 0, maxSlots);
        ResizeLabels(numSlots);
    }
    // Fewer entries than slots means that they all fit on one page, so the scroll position goes
    // back to the start: 3 entries in 10 slots leave 3 slots at offset 0.
    if (uiHideStyle == UIHideStyle::DisableObject && entries < numSlots)
    {
        offset = 0;
        numSlots = entries;
    }
    // Never scrolled past the list, nor before its start.
    offset = std::max(0, offset);
    if (VaraZirizev::GetRuntimeInventory())
    {
        // A slot may now hold another item, so what was cached for its old one is dropped.
        ClearSpriteCache(uiSlots);
        if (!IsVisible())
            HideAllUISlots();
    }
    // The base comes last, when the number of slots is settled.
    MenuElement::RecalculateSize(source);
}

// Measures the first entry on the page. Where icons are shown the text isn't measured, and without
// an item picture the empty-slot texture stands in, then the background.
void MenuInventoryBox::AutoSize()
{
    const std::shared_ptr<InvInstance> first = EntryAt(offset);
    const Ref<Engine::Texture> picture = Valid(first) ? first->GetInvItem()->tex : Ref<Engine::Texture>();
    if (displayType == ConversationDisplayType::TextOnly)
        AutoSize(GetLabel(0, Options::GetLanguage()), {});
    else
        AutoSize("", picture ? picture : (emptySlotTexture ? emptySlotTexture : backgroundTexture));
}

int MenuInventoryBox::MaxSlotsForOffset() const
{
    if (ListsDocumentsOrObjectives())
        return ListLength();
    // Builds the item list anew rather than reading `invInstances`, so the answer is current but
    // each call costs a full GetItemList.
    return static_cast<int>(GetItemList(true).size());
}

// Scrolling

void MenuInventoryBox::Shift(Ovix_ShiftInventory shiftType, int amount)
{
    // Fewer slots than the maximum means that the whole list is already in view.
    if (numSlots < maxSlots)
        return;
    const int length = ListsDocumentsOrObjectives() ? numDocuments : static_cast<int>(invInstances.size());
    ShiftWithin(shiftType, amount, LastPageOffset(length));
    // Documents and objectives need their page of titles read again. Items don't: EntryAt adds the
    // new offset, and PreDisplay sees that a slot holds another instance.
    if (ListsDocumentsOrObjectives())
        RecalculateDocumentsOrObjectives();
}

// With `maxSlots` 10 and 12 entries, scrolling on is possible at offset 0, as 10 is below 12, but
// not at offset 2. If the list is padded to 20, offset 10 is the last page.
bool MenuInventoryBox::CanBeShifted(Ovix_ShiftInventory shiftType)
{
    if (ListsDocumentsOrObjectives())
    {
        if (numSlots == 0)
            return false;
        if (shiftType == Ovix_ShiftInventory::ShiftNext)
            return offset + maxSlots < numDocuments;
        return offset > 0;
    }
    if (invInstances.empty())
        return false;
    if (shiftType == Ovix_ShiftInventory::ShiftNext)
        return offset + maxSlots < static_cast<int>(invInstances.size());
    return offset > 0;
}

// Clicks

bool MenuInventoryBox::ProcessClick(std::shared_ptr<Menu> menu, int slot, MouseState mouseState)
{
    // Refused before anything is recorded or any event is raised.
    if (InCutscene())
        return false;
    const Ref<RuntimeInventory> inventory = VaraZirizev::GetRuntimeInventory();
    // Recorded before the click is handled, so that whatever the click sets off can ask for it. A
    // click on an empty slot records null.
    if (mouseState == MouseState::SingleClick && inventory)
        inventory->SetLastClickedInstance(GetInstance(slot));

    // Just the item boxes can turn this false. A click on a script, objective or document box
    // counts as handled even if nothing opened.
    bool success = true;
    switch (inventoryBoxType)
    {
    case Ovix_InventoryBoxType::CustomScript:
        MenuSystem::OnElementClick(menu, shared_from_this(), slot, static_cast<int>(mouseState));
        break;
    case Ovix_InventoryBoxType::Objectives:
        // A slot past the end passes a null objective on, whereas the document case below skips a
        // missing document.
        if (autoOpenDocument)
            if (const Ref<RuntimeObjectives> objectives = VaraZirizev::GetRuntimeObjectives())
                objectives->SetSelectedObjective(GetObjective(slot));
        if (actionListOnClick)
            AdvGame::RunActionListAsset(actionListOnClick);
        break;
    case Ovix_InventoryBoxType::CollectedDocuments:
        if (autoOpenDocument)
            if (const Ref<RuntimeDocuments> documents = VaraZirizev::GetRuntimeDocuments())
                if (const std::shared_ptr<Document> document = GetDocument(slot))
                    documents->OpenDocument(document);
        // Runs whether or not a document was opened.
        if (actionListOnClick)
            AdvGame::RunActionListAsset(actionListOnClick);
        break;
    default:
        // The inventory gets the box itself, to work with its slots. shared_from_this needs a box
        // owned by a shared_ptr, which DuplicateSelf sees to; a box on the stack would throw here.
        success =
            inventory && inventory->ProcessInventoryBoxClick(
                             menu, std::static_pointer_cast<MenuInventoryBox>(shared_from_this()), slot, mouseState);
        break;
    }

    const Ref<PlayerInput> input = VaraZirizev::GetPlayerInput();
    // An item is selected and the drag state is still PreInventory, so this press may turn into a
    // drag.
    const bool dragging =
        inventory && Valid(inventory->SelectedInstance()) && input && input->GetDragState() == DragState::PreInventory;
    // The base's click handling is left out for a refused click or a starting drag. The event
    // manager is still told, so listeners hear of those clicks as well.
    if (success && !dragging)
        MenuElement::ProcessClick(std::move(menu), slot, mouseState);
    else if (const Ref<EventManager> events = VaraZirizev::GetEventManager())
        events->Call_OnMenuElementClick(std::move(menu), shared_from_this(), slot, static_cast<int>(mouseState));
    return success;
}

// `preventInteractions` counts in default and container boxes; other types ignore it.
// AllowSelection follows the same rule with `preventSelection`.
bool MenuInventoryBox::AllowInteractions() const
{
    const bool restricts =
        inventoryBoxType == Ovix_InventoryBoxType::Default || inventoryBoxType == Ovix_InventoryBoxType::Container;
    return !(restricts && preventInteractions);
}

bool MenuInventoryBox::AllowSelection() const
{
    const bool restricts =
        inventoryBoxType == Ovix_InventoryBoxType::Default || inventoryBoxType == Ovix_InventoryBoxType::Container;
    return !(restricts && preventSelection);
}

// False means that this box doesn't let items be selected. HandleDefaultClick returns the result
// as its own, so such a click counts as not handled.
bool MenuInventoryBox::Select(const std::shared_ptr<InvInstance>& instance) const
{
    if (!AllowSelection())
        return false;
    if (const Ref<RuntimeInventory> inventory = VaraZirizev::GetRuntimeInventory())
        inventory->SelectItem(instance, SelectItemMode::Use);
    return true;
}

// Turns an index in the box's filtered list into one in the player's full list. If the player
// carries the categories A, B, A and the box shows A, then 1 becomes 2: index 0 is the first A, B
// is skipped, and the second A is at 2.
int MenuInventoryBox::PlayerIndexOf(int i) const
{
    const Ref<RuntimeInventory> inventory = VaraZirizev::GetRuntimeInventory();
    if (!inventory || !limitToCategory || categoryIDs.empty())
        return i;
    // The box skips the entries of other categories, which the player's list still holds before i.
    const Instances& carried = inventory->PlayerInvCollection()->InvInstances();
    int shown = 0;
    for (int index = 0; index < static_cast<int>(carried.size()); ++index)
    {
        const std::shared_ptr<InvInstance>& entry = carried[static_cast<std::size_t>(index)];
        const bool listed = !Valid(entry) || std::find(categoryIDs.begin(), categoryIDs.end(),
                                                       entry->GetInvItem()->binID) != categoryIDs.end();
        if (!listed)
            continue;
        if (shown == i)
            return index;
        ++shown;
    }
    // Past the last shown entry, the surplus is counted on from the end of the player's list. With
    // 3 carried, 2 of them shown and `i` 4, the result is 3 + (4 - 2) = 5.
    return static_cast<int>(carried.size()) + (i - shown);
}

// The index is one in the player's own list, so callers translate a slot with PlayerIndexOf first.
// With `failTransfer` an occupied place makes the transfer fail instead of shifting the other
// items.
bool MenuInventoryBox::InsertSelected(int index, bool failTransfer) const
{
    const Ref<RuntimeInventory> inventory = VaraZirizev::GetRuntimeInventory();
    if (!inventory)
        return false;
    // Held apart first: deselecting clears the runtime inventory's own pointer.
    const std::shared_ptr<InvInstance> selected = inventory->SelectedInstance();
    inventory->SetNull();
    inventory->PlayerInvCollection()->Insert(
        selected, index, failTransfer ? OccupiedSlotBehaviour::FailTransfer : OccupiedSlotBehaviour::ShiftItems);
    return true;
}

// Applies a click on an item slot under the given interaction method. The result tells whether the
// click was taken. The steps go from general to special: conversation lock, placing a held item,
// then the rules of the method.
bool MenuInventoryBox::HandleDefaultClick(MouseState mouseState, int slot, Ovix_InteractionMethod interactionMethod)
{
    if (ListsDocumentsOrObjectives())
        return false;
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    const Ref<StateHandler> state = VaraZirizev::GetStateHandler();
    // During a conversation, either of the two settings is enough to let the click through.
    if (state && state->GetGameState() == GameState::DialogOptions && settings &&
        !settings->allowInventoryInteractionsDuringConversations && !settings->allowGameplayDuringConversations)
        return false;
    const Ref<RuntimeInventory> inventory = VaraZirizev::GetRuntimeInventory();
    if (!inventory || !settings)
        return true;

    // Clears away the menus and highlight of an earlier item. This has to come before
    // ShowInteractions below, or the menus that it opens would be closed again.
    if (const Ref<PlayerMenus> menus = VaraZirizev::GetPlayerMenus())
        menus->SetInteractionMenus(false, {}, nullptr);
    inventory->HighlightItemOffInstant();

    const int i = offset + slot;
    // An own shared pointer, so that the instance is still at hand after SetNull clears the
    // inventory's.
    const std::shared_ptr<InvInstance> selected = inventory->SelectedInstance();
    const bool hasSelected = Valid(selected);
    const bool other = FromOtherCollection(*inventory, selected);
    const bool allowed = AllowInteractions();
    const std::shared_ptr<InvInstance> clicked = EntryAt(i);
    // False for a padding entry as well as for an index beyond the list, so below it means that an
    // item was clicked.
    const bool inRange = Valid(clicked);

    // 3. An empty slot, or an item from elsewhere: put the selected item here.
    if (inventoryBoxType == Ovix_InventoryBoxType::Default)
    {
        // Tested ahead of any placing: an item that may not leave its container stops the click
        // here.
        if (hasSelected)
            if (const Ref<Container> source = selected->GetSourceContainer())
                if (!inventory->CanTransferContainerItemsToInventory(source, selected))
                    return false;
        if (!inRange || other)
        {
            // An item from elsewhere can be put down at any slot, while moving the player's own
            // one to an empty slot needs `canReorderItems`. Without that setting the click goes on
            // to the method's rules, which turn down an empty slot.
            if (hasSelected && (other || settings->canReorderItems))
            {
                // `i` counts the entries shown, which differ from the player's list when a
                // category filter is on.
                return InsertSelected(PlayerIndexOf(i), false);
            }
            if (!hasSelected)
                return false;
        }
    }
    // Reached with a foreign item by boxes other than the default type, which has placed it above.
    // They take no items from elsewhere.
    if (other)
        return false;

    switch (interactionMethod)
    {
    case Ovix_InteractionMethod::ChooseHotspotThenInteraction:
        if (hasSelected)
        {
            // A right click puts the held item away, wherever in the box it falls.
            if (mouseState == MouseState::RightClick)
            {
                if (!AllowSelection())
                    return false;
                inventory->SetNull();
                return true;
            }
            if (mouseState != MouseState::SingleClick || !inRange)
                return false;
            if (allowed)
            {
                selected->Combine(clicked, false);
                return true;
            }
            // Where interactions are barred, a second click on the held item lets go of it; with
            // interactions allowed, it would have been combined above.
            if (clicked == selected && AllowSelection())
            {
                inventory->SetNull();
                return true;
            }
            return false;
        }
        if (!inRange)
            return false;
        // With nothing held, the mouse state isn't tested in this method: a right click on an item
        // acts like a left one.
        if (!allowed)
            return Select(clicked);
        // With this drag-and-drop setup the click selects the item, ready to be dragged, instead
        // of opening its interactions.
        if (settings->InventoryDragDrop() && settings->inventoryDropLookNoDrag && settings->dragDropThreshold > 0)
            return Select(clicked);
        inventory->ShowInteractions(clicked);
        return true;

    case Ovix_InteractionMethod::ChooseInteractionThenHotspot:
    {
        if (mouseState != MouseState::SingleClick || !inRange)
            return false;
        const int cursor = SelectedCursor();
        // No interaction icon is chosen, so the click selects the item, unless
        // `selectInvWithUnhandled` reserves selection for another way.
        if (cursor == -1)
        {
            if (!settings->selectInvWithUnhandled)
                return Select(clicked);
            return false;
        }
        // The held item acts as the cursor. On itself it is selected again; on another item it
        // combines, and the click counts as taken even where interactions are barred.
        if (cursor == itemCursor && hasSelected)
        {
            if (clicked == selected)
                return Select(clicked);
            if (allowed)
                selected->Combine(clicked, false);
            return true;
        }
        if (!allowed)
            return Select(clicked);
        const Ref<PlayerCursor> playerCursor = VaraZirizev::GetPlayerCursor();
        clicked->Use(playerCursor ? playerCursor->GetSelectedCursorID() : 0);
        return true;
    }

    case Ovix_InteractionMethod::ContextSensitive:
    {
        const Ref<CursorManager> cursors = VaraZirizev::GetCursorManager();
        const bool cyclesModes = cursors && cursors->lookUseCursorAction == LookUseCursorAction::RightClickCyclesModes;
        if (mouseState == MouseState::SingleClick)
        {
            if (!inRange)
                return false;
            if (!hasSelected)
            {
                if (!allowed)
                    return Select(clicked);
                const Ref<PlayerCursor> playerCursor = VaraZirizev::GetPlayerCursor();
                // When right clicks cycle between modes, the mode decides whether a left click
                // examines or uses. Otherwise a left click uses, and a right click, handled below,
                // examines.
                if (cyclesModes && playerCursor && playerCursor->ContextCycleExamine())
                    clicked->Examine();
                else
                    clicked->Use(true);
                return true;
            }
            if (allowed)
            {
                selected->Combine(clicked, false);
                return true;
            }
            // From here on interactions are barred, so what is left is changing the selection.
            if (!AllowSelection())
                return false;
            if (clicked == selected)
                return Select(clicked);
            // Into the player's own slot of the clicked stack, past the entries that the box's categories hide.
            if (settings->canReorderItems && clicked->ItemID() == selected->ItemID())
                return InsertSelected(PlayerIndexOf(i), true);
            return false;
        }
        if (mouseState == MouseState::RightClick)
        {
            if (!hasSelected)
            {
                // A right click with nothing held counts as taken even when there was nothing to
                // examine.
                if (inRange && !cyclesModes && allowed)
                    clicked->Examine();
                return true;
            }
            if (!AllowSelection())
                return false;
            return ItemSlots::RightClickWithSelection(clicked);
        }
        return false;
    }

    // The click counts as taken with nothing done to the item.
    case Ovix_InteractionMethod::CustomScript: return true;
    }
    return false;
}

// Handles a click on a container's slot: a right click with the held item, taking an item with
// nothing held, or putting the held one down.
bool MenuInventoryBox::ClickContainer(MouseState mouseState, int slot)
{
    const Ref<Container> container = ShownContainer();
    const Ref<RuntimeInventory> inventory = VaraZirizev::GetRuntimeInventory();
    if (!container || !inventory || !container->GetInvCollection())
        return false;
    const std::shared_ptr<InvCollection>& collection = container->GetInvCollection();
    const int index = offset + slot;
    // Read from the container itself, not from `invInstances`. The index fits both because
    // container boxes are never filtered by category, and padding just adds to the end.
    const std::shared_ptr<InvInstance> clicked = collection->GetInstanceAtIndex(index);
    const std::shared_ptr<InvInstance> selected = inventory->SelectedInstance();

    if (mouseState == MouseState::RightClick)
        return ItemSlots::RightClickWithSelection(clicked);
    if (mouseState != MouseState::SingleClick)
        return false;
    if (!Valid(selected))
        return ItemSlots::TakeItem(clicked, containerSelectMode,
                                   Valid(clicked) && clicked->GetItemStackingMode() != ItemStackingMode::All);

    // Clicking the held stack itself adds to the amount held. The return comes before SetNull, so
    // the item stays selected.
    if (clicked == selected && selected->CanStack())
    {
        selected->AddStack();
        return true;
    }
    // Deselected before the insertion; the local pointer keeps the instance alive in between.
    inventory->SetNull();
    int at = index;
    // The box may have more slots than the container. In a container for 8, a click at index 9
    // passes -1 rather than a place that doesn't exist.
    if (container->maxSlots > 0 && at >= container->maxSlots)
        at = -1;
    collection->Insert(selected, at,
                       container->swapIfFull ? OccupiedSlotBehaviour::SwapItems : OccupiedSlotBehaviour::ShiftItems);
    return true;
}

// Slot contents

std::shared_ptr<InvInstance> MenuInventoryBox::EntryAt(int i) const
{
    // Null stands both for an index off the list and for a padding entry.
    if (i < 0 || i >= static_cast<int>(invInstances.size()))
        return nullptr;
    return invInstances[static_cast<std::size_t>(i)];
}

// Takes a slot of the page, whereas EntryAt takes an index in the whole list.
std::shared_ptr<InvInstance> MenuInventoryBox::GetInstance(int i) const
{
    return EntryAt(offset + i);
}

std::shared_ptr<InvItem> MenuInventoryBox::GetItem(int i) const
{
    const std::shared_ptr<InvInstance> instance = GetInstance(i);
    return Valid(instance) ? instance->GetInvItem() : nullptr;
}

int MenuInventoryBox::GetItemSlot(int itemID) const
{
    const int index = ItemSlots::IndexOf(invInstances, itemID);
    // Counted from the top of the page, so an item scrolled out above gives a negative number:
    // index 2 at offset 4 is -2. An item not in the list gives 0, the same as one in the first
    // slot.
    return index < 0 ? 0 : index - offset;
}

int MenuInventoryBox::GetItemSlot(const std::shared_ptr<InvInstance>& invInstance) const
{
    const int index = ItemSlots::IndexOf(invInstances, invInstance);
    return index < 0 ? 0 : index - offset;
}

std::shared_ptr<Document> MenuInventoryBox::GetDocument(int slotIndex) const
{
    // Asks for the list anew, so a document collected since the last recalculation can shift what
    // a slot refers to while its stored title stays.
    const std::vector<int> ids = ListedDocumentIDs();
    const int index = offset + slotIndex;
    if (index < 0 || index >= static_cast<int>(ids.size()))
        return nullptr;
    const Ref<InventoryManager> manager = VaraZirizev::GetInventoryManager();
    return manager ? manager->GetDocument(ids[static_cast<std::size_t>(index)]) : nullptr;
}

std::shared_ptr<ObjectiveInstance> MenuInventoryBox::GetObjective(int slotIndex) const
{
    const std::vector<std::shared_ptr<ObjectiveInstance>> objectives = ListedObjectives();
    const int index = offset + slotIndex;
    if (index < 0 || index >= static_cast<int>(objectives.size()))
        return nullptr;
    return objectives[static_cast<std::size_t>(index)];
}

std::string MenuInventoryBox::GetCount(int i) const
{
    return ItemSlots::CountText(GetInstance(i), inventoryItemCountDisplay);
}

Ref<Engine::Texture> MenuInventoryBox::GetTexture(int itemIndex, bool isActive) const
{
    const std::shared_ptr<InvInstance> instance = GetInstance(itemIndex);
    if (!Valid(instance))
        return {};
    const std::shared_ptr<InvItem>& item = instance->GetInvItem();
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    const Ref<RuntimeInventory> inventory = VaraZirizev::GetRuntimeInventory();
    Ref<Engine::Texture> chosen = item->tex;
    // Being selected goes before being hovered. A selected item under any other display setting
    // keeps its main picture, even while active.
    if (inventory && inventory->SelectedInstance() == instance && settings)
    {
        if (settings->selectInventoryDisplay == SelectInventoryDisplay::ShowSelectedGraphic)
            chosen = item->selectedTex;
        else if (settings->selectInventoryDisplay == SelectInventoryDisplay::ShowHoverGraphic)
            chosen = item->activeTex;
    }
    else if (isActive && settings && settings->activeWhenHover)
        chosen = item->activeTex;
    // An item without the special picture falls back to its main one.
    return chosen ? chosen : item->tex;
}

bool MenuInventoryBox::ItemIsSelected(int index) const
{
    const Ref<RuntimeInventory> inventory = VaraZirizev::GetRuntimeInventory();
    const std::shared_ptr<InvInstance> instance = GetInstance(index);
    if (!inventory || !Valid(inventory->SelectedInstance()) || !Valid(instance) ||
        instance != inventory->SelectedInstance())
        return false;
    const Ref<PlayerInput> input = VaraZirizev::GetPlayerInput();
    // With drag-and-drop on, the held item counts as selected once the drag is under way, not
    // while it is just pressed.
    return !DragDropOn() || (input && input->GetDragState() == DragState::Inventory);
}

void MenuInventoryBox::DrawTexture(Rect rect, int itemIndex, bool isActive)
{
    const Ref<RuntimeInventory> inventory = VaraZirizev::GetRuntimeInventory();
    const std::shared_ptr<InvInstance> instance = GetInstance(itemIndex);
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    // Under HideFromMenu the selected item leaves its slot blank, unless it is also the
    // highlighted one.
    const bool hidden = inventory && settings &&
                        settings->selectInventoryDisplay == SelectInventoryDisplay::HideFromMenu && Valid(instance) &&
                        inventory->SelectedInstance() == instance && inventory->HighlightInstance() != instance;
    if (!hidden)
        ItemSlots::DrawItem(rect, instance, GetTexture(itemIndex, isActive));
}

Ref<Engine::Button> MenuInventoryBox::GetUIButtonWithItem(int itemID) const
{
    // Searches the current page alone, so an item scrolled out of view gives no button. The first
    // bound slot with the item wins.
    for (int i = 0; i < numSlots; ++i)
        if (const std::shared_ptr<InvItem> item = GetItem(i); item && item->id == itemID)
            if (const UISlot* slot = Slot(i))
                return slot->uiButton;
    return {};
}

std::string MenuInventoryBox::GetLabel(int slot, int languageNumber)
{
    if (ListsDocumentsOrObjectives())
        return MenuSlotList::GetLabel(slot, languageNumber);
    // Asked from the item at each call, without the count; PreDisplay adds that to the label it
    // stores.
    const std::shared_ptr<InvItem> item = GetItem(slot);
    return item ? item->GetLabel(languageNumber) : std::string();
}

std::string MenuInventoryBox::GetHotspotLabelOverride(int slot, int languageNumber)
{
    // With UI slots, the slot must be bound and permit the override. A framework-drawn box has
    // none and skips the test.
    if (const UISlot* bound = Slot(slot); !uiSlots.empty() && (!bound || !bound->CanOverrideHotspotLabel()))
        return {};
    if (!updateHotspotLabelWhenHover)
        return {};
    if (ListsDocumentsOrObjectives())
        return MenuSlotList::GetLabel(slot, languageNumber);
    const std::shared_ptr<InvInstance> hovered = GetInstance(slot);
    if (!Valid(hovered))
        return {};
    std::string itemLabel = hovered->GetInvItem()->GetLabel(languageNumber);
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    const Ref<RuntimeInventory> inventory = VaraZirizev::GetRuntimeInventory();
    const Ref<CursorManager> cursors = VaraZirizev::GetCursorManager();
    if (!settings)
        return itemLabel;
    const std::shared_ptr<InvInstance> selected = inventory ? inventory->SelectedInstance() : nullptr;
    // Where the interaction is picked first, a held item counts just while it is the cursor
    // itself. Under the other methods holding it is enough.
    const bool combines = settings->interactionMethod != Ovix_InteractionMethod::ChooseInteractionThenHotspot;
    if (Valid(selected) && (SelectedCursor() == itemCursor || combines))
    {
        return Hotspot::JoinLabel(selected->GetHotspotPrefixLabel(languageNumber, true), itemLabel,
                                  hovered->GetInvItem()->canBeLowerCase, languageNumber);
    }
    // With a chosen icon, its label goes before the item's. Without one, the plain item label is
    // returned at the end.
    if (settings->interactionMethod == Ovix_InteractionMethod::ChooseInteractionThenHotspot && cursors)
        if (const Ref<PlayerCursor> cursor = VaraZirizev::GetPlayerCursor(); cursor && cursor->GetSelectedCursor() >= 0)
            return AdvGame::CombineLanguageString(
                cursors->GetLabelFromID(cursor->GetSelectedCursorID(), languageNumber), itemLabel, languageNumber,
                true);
    if (settings->interactionMethod == Ovix_InteractionMethod::ChooseHotspotThenInteraction && cursors &&
        cursors->addHotspotPrefix)
        return AdvGame::CombineLanguageString(hovered->GetInvItem()->GetLabelPrefix(languageNumber, -1), itemLabel,
                                              languageNumber, true);
    return itemLabel;
}

Ref<Engine::AudioClip> MenuInventoryBox::GetHoverSound(int slot)
{
    // Documents and objectives are exempt, since their slots have no inventory instance that could
    // be tested.
    if (!hoverSoundOverEmptySlots && !ListsDocumentsOrObjectives() && !Valid(GetInstance(slot)))
        return {};
    return hoverSound;
}

void MenuInventoryBox::PreDisplay(int slot, int languageNumber, bool isActive)
{
    const bool showsText = displayType != ConversationDisplayType::IconOnly;
    const bool showsIcon = displayType != ConversationDisplayType::TextOnly;
    // Done once for the whole box, on its first slot, before any slot gets its contents.
    if (slot == 0 && VaraZirizev::GetRuntimeInventory())
        LimitUISlotVisibility(uiSlots, numSlots, uiHideStyle, emptySlotTexture);
    UISlot* bound = Slot(slot);

    if (ListsDocumentsOrObjectives())
    {
        if (!bound)
            return;
        if (showsIcon)
            bound->SetImage(slot < static_cast<int>(textures.size()) ? textures[static_cast<std::size_t>(slot)]
                                                                     : Ref<Engine::Texture>());
        if (showsText)
            bound->SetText(MenuSlotList::GetLabel(slot, languageNumber));
        return;
    }

    // The label is built again only when what it says may have changed, so that a box at rest costs comparisons.
    const std::shared_ptr<InvInstance> instance = GetInstance(slot);
    const Ref<RuntimeInventory> inventory = VaraZirizev::GetRuntimeInventory();
    // Holds everything that the label depends on here. The instance is kept as a bare address for
    // comparing, not for reading. If a stack goes from 3 to 2, the count differs and the label is
    // built again.
    const ShownSlot now{instance.get(), Valid(instance) ? instance->Count() : 0,
                        Valid(instance) ? instance->GetInventoryDisplayCount() : 0, languageNumber,
                        inventory && instance && inventory->SelectedInstance() == instance};
    // RecalculateSize empties this list, so it grows again as the slots are shown.
    if (slot >= static_cast<int>(shownSlots.size()))
        shownSlots.resize(static_cast<std::size_t>(slot) + 1);
    if (!(shownSlots[static_cast<std::size_t>(slot)] == now))
    {
        std::string label = GetLabel(slot, languageNumber);
        // A label "Coin" with the count text "3" is stored as "Coin (3)".
        if (const std::string count = GetCount(slot); !count.empty())
            label += " (" + count + ")";
        SetLabelAt(slot, std::move(label));
        shownSlots[static_cast<std::size_t>(slot)] = now;
    }
    if (!bound)
        return;
    if (showsText)
        bound->SetText(MenuSlotList::GetLabel(slot, languageNumber));
    else
        // As the framework's own drawing does, an icon alone still tells how many of a stack are held.
        bound->SetText(GetCount(slot));
    if (showsIcon)
    {
        const Ref<Engine::Texture> texture = GetTexture(slot, isActive);
        // An empty slot, or an item without any picture, shows the empty-slot texture.
        bound->SetImage(texture ? texture : emptySlotTexture);
    }
}

void MenuInventoryBox::Display(const Engine::GuiStyle& style, int slot, float zoom, bool isActive)
{
    const bool empty = !ListsDocumentsOrObjectives() && !Valid(GetInstance(slot));
    // An empty slot under the pointer is drawn as active just with `highlightEmptySlots`.
    // Documents and objectives never count as empty here.
    MenuElement::Display(style, slot, zoom, isActive && (highlightEmptySlots || !empty));
    const Rect rect = SlotScreenRect(slot, zoom);
    const bool showsIcon = displayType != ConversationDisplayType::TextOnly;
    const bool showsText = displayType != ConversationDisplayType::IconOnly;
    if (ListsDocumentsOrObjectives())
    {
        if (showsIcon && slot < static_cast<int>(textures.size()) && textures[static_cast<std::size_t>(slot)])
            Engine::Gui::DrawTexture(rect, textures[static_cast<std::size_t>(slot)], Engine::ScaleMode::ScaleToFit,
                                     true);
        if (showsText)
            DrawSlotText(style, slot, zoom, isActive, MenuSlotList::GetLabel(slot, 0), textEffects, outlineSize,
                         anchor);
        return;
    }
    // The selected item is drawn as active even when the pointer is elsewhere.
    if (showsIcon)
        DrawTexture(rect, slot, isActive || ItemIsSelected(slot));
    // With an icon alone, the count goes into the lower right corner, whatever `anchor` says.
    if (showsText)
        DrawSlotText(style, slot, zoom, isActive, GetLabel(slot, Options::GetLanguage()), textEffects, outlineSize,
                     anchor);
    else if (const std::string count = GetCount(slot); !count.empty())
        DrawSlotText(style, slot, zoom, isActive, count, textEffects, outlineSize, Engine::TextAnchor::LowerRight);
}

// Upgrades

void MenuInventoryBox::Upgrade()
{
    // Moves a single category, as older settings hold it, into the list: `categoryID` 3 with the
    // list {1} gives {1, 3}. It waits for as long as the category limit is off.
    if (!limitToCategory || categoryID < 0)
        return;
    if (std::find(categoryIDs.begin(), categoryIDs.end(), categoryID) == categoryIDs.end())
        categoryIDs.push_back(categoryID);
    // Marks the move as done, so that another call neither adds the category nor warns again.
    categoryID = -1;
    OvixDebug::LogWarning("The inventory box element '" + title +
                          "' has been upgraded - please view it in the Menu Manager and Save.");
}

void MenuInventoryBox::UpdateLimitCategory()
{
    const Ref<InventoryManager> manager = VaraZirizev::GetInventoryManager();
    // Without a manager no category could be looked up, and the step below would have nothing to
    // check the ids against, so the list is left as it is.
    if (!manager)
        return;
    std::erase_if(categoryIDs, [&](int id) { return manager->GetCategory(id) == nullptr; });
}

void MenuInventoryBox::Describe(TypeBuilder<MenuInventoryBox>& type)
{
    // The item list, slot labels, textures and document count are left out, because
    // RecalculateSize produces them. `categoryID` is still described, since Upgrade reads the old
    // value from it.
    type.Base<MenuSlotList>()
        .Field("uiPointerState", &MenuInventoryBox::uiPointerState)
        .Field("textEffects", &MenuInventoryBox::textEffects)
        .Field("anchor", &MenuInventoryBox::anchor)
        .Field("outlineSize", &MenuInventoryBox::outlineSize)
        .Field("inventoryBoxType", &MenuInventoryBox::inventoryBoxType)
        .Field("actionListOnClick", &MenuInventoryBox::actionListOnClick)
        .Field("limitToCategory", &MenuInventoryBox::limitToCategory)
        .Field("limitToDefinedInteractions", &MenuInventoryBox::limitToDefinedInteractions)
        .Field("categoryID", &MenuInventoryBox::categoryID)
        .Field("categoryIDs", &MenuInventoryBox::categoryIDs)
        .Field("preventInteractions", &MenuInventoryBox::preventInteractions)
        .Field("preventSelection", &MenuInventoryBox::preventSelection)
        .Field("limitMaxScroll", &MenuInventoryBox::limitMaxScroll)
        .Field("highlightEmptySlots", &MenuInventoryBox::highlightEmptySlots)
        .Field("updateHotspotLabelWhenHover", &MenuInventoryBox::updateHotspotLabelWhenHover)
        .Field("hoverSoundOverEmptySlots", &MenuInventoryBox::hoverSoundOverEmptySlots)
        .Field("containerSelectMode", &MenuInventoryBox::containerSelectMode)
        .Field("displayType", &MenuInventoryBox::displayType)
        .Field("autoOpenDocument", &MenuInventoryBox::autoOpenDocument)
        .Field("emptySlotTexture", &MenuInventoryBox::emptySlotTexture)
        .Field("inventoryItemCountDisplay", &MenuInventoryBox::inventoryItemCountDisplay)
        .Field("objectiveDisplayType", &MenuInventoryBox::objectiveDisplayType)
        .Field("overrideContainer", &MenuInventoryBox::overrideContainer);
}
ENGINE_REGISTER(MenuInventoryBox);

} // namespace Ovix
