/*
 * Keeps an ordered list of item stacks and moves stacks into, out of and between such lists. Add
 * and Insert test a stack with CanAccept, then place it in an empty slot, merge it into a stack
 * with room, or treat an occupied slot as the chosen behaviour says. Finish then cleans the source
 * and this list, and only after that does the Add event go out, so its handlers find both lists
 * settled. Removals change the stacks first and call Clean afterwards, because Clean may shift
 * slot indexes. Handlers can also run in the middle of a move, so PutAt checks the slot again.
 */
#include "framework/gameplay/InvCollection.h"

#include "framework/core/EventManager.h"
#include "framework/core/InvVar.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/Container.h"
#include "framework/gameplay/InvInstance.h"
#include "framework/gameplay/InvItem.h"
#include "framework/gameplay/InventoryEventType.h"
#include "framework/gameplay/InventoryManager.h"
#include "framework/gameplay/Recipe.h"
#include "framework/gameplay/RuntimeInventory.h"
#include "framework/interface/PlayerMenus.h"

#include <algorithm>

namespace Ovix
{

namespace
{

constexpr char slotSeparator = '|';
constexpr char fieldSeparator = ':';
/// The item ID that a saved empty slot carries.
constexpr int emptySlotID = -1;
/// The furthest slot that an insert pads the list out to; a larger index would only fill memory with gaps.
constexpr int largestSlotIndex = 9999;

bool Valid(const std::shared_ptr<InvInstance>& instance)
{
    return InvInstance::IsValid(instance);
}

bool SameStackableItem(const InvInstance& a, const InvInstance& b)
{
    return a.ItemID() == b.ItemID() && a.GetInvItem() && a.GetInvItem()->canCarryMultiple;
}

// A merge passes the number of items gained; −1 goes with a stack that is placed in, or removed
// from, a slot of its own. Nothing is raised without an event manager.
void RaiseChange(const std::shared_ptr<InvCollection>& collection, const std::shared_ptr<InvInstance>& instance,
                 InventoryEventType type, int amount)
{
    if (const Ref<EventManager> events = VaraZirizev::GetEventManager())
        events->Call_OnChangeInventory(collection, instance, type, amount);
}

} // namespace

// Construction.

InvCollection::InvCollection(const std::vector<std::shared_ptr<InvItem>>& items)
{
    // Index −1 never merges, so two entries of one stackable item become two stacks, while a
    // second entry of an item that does not stack is refused.
    for (const auto& item : items)
        if (item)
            Insert(std::make_shared<InvInstance>(item, item->count), -1);
    Clean();
}

InvCollection::InvCollection(const Instances& instances)
{
    for (const auto& instance : instances)
        Insert(instance, -1);
    Clean();
}

// The limits are set before the first insert, so stacks beyond the slot limit or outside the
// categories are refused here rather than trimmed later. A negative limit becomes 0, which means
// none.
InvCollection::InvCollection(const Instances& instances, int maxSlots, std::vector<int> limitToCategoryIDs)
    : maxSlots(std::max(0, maxSlots)), limitToCategoryIDs(std::move(limitToCategoryIDs))
{
    for (const auto& instance : instances)
        Insert(instance, -1);
    Clean();
}

std::shared_ptr<InvCollection> InvCollection::Self() const
{
    // Null while a constructor runs, before any owner holds the collection: its events then name no collection.
    return std::const_pointer_cast<InvCollection>(weak_from_this().lock());
}

// Adding.

std::shared_ptr<InvInstance> InvCollection::Add(const std::shared_ptr<InvInstance>& instance)
{
    if (!CanAccept(instance, -1, OccupiedSlotBehaviour::ShiftItems))
    {
        FailInsert(instance);
        return nullptr;
    }
    const std::shared_ptr<InvCollection> source = Contains(instance) ? Self() : instance->GetSource();

    // The first slot that is empty or has room wins: with a full stack, a gap and a stack with
    // room, in that order, the item lands in the gap.
    for (int slot = 0; slot < Engine::Count(invInstances); ++slot)
    {
        std::shared_ptr<InvInstance> held = invInstances[slot];
        // A held stack must not merge into itself, which would drain and refill the same object.
        if (held == instance)
            continue;
        if (!Valid(held))
        {
            auto moved = instance->CreateTransferInstance();
            PutAt(slot, moved, held);
            Finish(source);
            RaiseChange(Self(), moved, InventoryEventType::Add, -1);
            return moved;
        }
        if (SameStackableItem(*held, *instance) && held->Capacity() > 0)
        {
            const int before = held->Count();
            Merge(slot, instance);
            Finish(source);
            RaiseChange(Self(), held, InventoryEventType::Add, held->Count() - before);
            return held;
        }
    }
    // No gap or stack with room was found, so this appends, or answers the same instance when it
    // is already held.
    return Insert(instance, -1, OccupiedSlotBehaviour::ShiftItems);
}

// Add fills at most one slot, so a large amount takes several rounds: moving 12 into a stack with
// room for 5 merges 5, and the next round starts with 7. The count that the instance lost tells
// what each round moved.
std::shared_ptr<InvInstance> InvCollection::AddAll(const std::shared_ptr<InvInstance>& instance)
{
    if (!Valid(instance))
        return nullptr;
    std::shared_ptr<InvInstance> last;
    int remaining = instance->TransferCount();
    while (remaining > 0 && Valid(instance))
    {
        instance->SetTransferCount(std::min(remaining, instance->Count()));
        const int before = instance->Count();
        auto placed = Add(instance);
        const int moved = before - instance->Count();
        // A round that moved nothing ends the loop, which would otherwise repeat with the same
        // amount for good.
        if (!placed || moved <= 0)
            break;
        last = std::move(placed);
        remaining -= moved;
    }
    // What did not fit stays whole with its owner.
    if (Valid(instance))
        instance->SetTransferCount(0);
    return last;
}

// Index −1 takes the first empty slot and reaches the end only when there is none; unlike Add, it
// merges into no stack.
std::shared_ptr<InvInstance> InvCollection::AddToEnd(const std::shared_ptr<InvInstance>& instance)
{
    return Insert(instance, -1, OccupiedSlotBehaviour::ShiftItems);
}

// Callers check first that the slot holds a stack of the same item with Capacity() above 0;
// without room, the transfer count would be set to 0, which stands for the whole stack. Held 7
// with room for 3, given 5: the transfer count drops to 3, held becomes 10 and 2 stay behind.
std::shared_ptr<InvInstance> InvCollection::Merge(int slot, const std::shared_ptr<InvInstance>& instance)
{
    std::shared_ptr<InvInstance> held = invInstances[slot];
    const int room = held->Capacity();
    if (instance->TransferCount() > room)
        instance->SetTransferCount(room);
    const auto moved = instance->CreateTransferInstance();
    held->SetCount(held->Count() + std::min(moved->Count(), room));
    return held;
}

std::shared_ptr<InvInstance> InvCollection::Insert(const std::shared_ptr<InvInstance>& instance, int index,
                                                   OccupiedSlotBehaviour behaviour)
{
    const bool held = Contains(instance);
    if (index > largestSlotIndex)
    {
        OvixDebug::LogWarning("Cannot insert into slot " + Text::FromInt(index) + ": slots are numbered up to " +
                              Text::FromInt(largestSlotIndex) + ".");
        index = -1;
    }
    // A slot past the limit cannot be reached, so a newcomer takes the first free place instead of being cut off.
    if (index < -1 || (!held && maxSlots > 0 && index >= maxSlots))
        index = -1;
    if (!CanAccept(instance, index, behaviour))
    {
        FailInsert(instance);
        return nullptr;
    }

    std::shared_ptr<InvCollection> source;
    if (held)
    {
        // A held stack stays where it is when slots cannot be reordered or the target lies past
        // the limit; the same instance comes back and no event is raised.
        if (!CanReorder() || (maxSlots > 0 && index >= maxSlots))
            return instance;
        // Within one list, two stacks that cannot merge trade places whatever behaviour was asked
        // for, so the move needs no extra slot.
        behaviour = OccupiedSlotBehaviour::SwapItems;
        source = Self();
    }
    else
        source = instance->GetSource();

    std::shared_ptr<InvInstance> result;
    int amount = -1;
    int slot = index;
    if (index == -1)
    {
        const auto firstEmpty = std::find_if(invInstances.begin(), invInstances.end(),
                                             [](const auto& candidate) { return !Valid(candidate); });
        // A held stack that already lies before the first gap is left there; one that lies behind
        // a gap moves forward into it.
        if (std::find(invInstances.begin(), firstEmpty, instance) != firstEmpty)
            return instance;
        slot = firstEmpty == invInstances.end() ? Engine::Count(invInstances)
                                                : static_cast<int>(firstEmpty - invInstances.begin());
    }

    if (Engine::HasIndex(invInstances, slot))
    {
        const std::shared_ptr<InvInstance> occupant = invInstances[slot];
        if (!Valid(occupant))
        {
            result = instance->CreateTransferInstance();
            if (Valid(result))
                PutAt(slot, result, occupant);
        }
        else if (occupant == instance)
            return instance;
        else if (SameStackableItem(*occupant, *instance) && occupant->Capacity() > 0)
        {
            const int before = occupant->Count();
            result = Merge(slot, instance);
            amount = occupant->Count() - before;
        }
        else
            switch (behaviour)
            {
            case OccupiedSlotBehaviour::ShiftItems:
                result = instance->CreateTransferInstance();
                // Creating the transfer instance may run handlers that shorten the list, so the
                // position is kept within its present end.
                invInstances.insert(invInstances.begin() + std::min(slot, Engine::Count(invInstances)), result);
                break;
            case OccupiedSlotBehaviour::SwapItems:
                result = Swap(slot, instance, source);
                if (!result)
                    return nullptr;
                break;
            case OccupiedSlotBehaviour::FailTransfer: FailInsert(instance); return nullptr;
            case OccupiedSlotBehaviour::Overwrite:
                // The old stack is announced as removed before it is replaced. PutAt compares the
                // slot with this occupant and appends instead if a handler has put another stack
                // there.
                RaiseChange(Self(), occupant, InventoryEventType::Remove, -1);
                result = instance->CreateTransferInstance();
                PutAt(slot, result, occupant);
                break;
            }
    }
    else
    {
        // CanAccept may have agreed because some stack has room, or because the behaviour is a
        // swap or an overwrite; neither gives a full list a new slot.
        if (maxSlots > 0 && Engine::Count(invInstances) >= maxSlots)
            return nullptr;
        // Padding gives the stack the index asked for: index 5 in a list of two slots adds three
        // gaps first. Without reordering, Clean would drop those gaps, so the stack just goes to
        // the end.
        if (slot > 0 && CanReorder())
            while (Engine::Count(invInstances) < slot)
                invInstances.push_back(nullptr);
        result = instance->CreateTransferInstance();
        invInstances.push_back(result);
    }

    Finish(source);
    RaiseChange(Self(), result, InventoryEventType::Add, amount);
    return result;
}

// The occupant goes to the slot that the stack leaves, in the source's list, which may be this
// one. Only pointers move, so both objects keep their counts. A stack whose source is unknown or
// does not hold it is refused without the failure event.
std::shared_ptr<InvInstance> InvCollection::Swap(int slot, const std::shared_ptr<InvInstance>& instance,
                                                 const std::shared_ptr<InvCollection>& source)
{
    // Only a whole stack trades places, and only with the slot that it leaves.
    const int from = source ? source->IndexOf(instance) : -1;
    if (from < 0)
        return nullptr;
    // With 5 held and 2 asked for, 3 would stay in the old slot and leave no place for the
    // occupant.
    if (instance->Count() != instance->TransferCount())
    {
        FailInsert(instance);
        return nullptr;
    }
    const std::shared_ptr<InvInstance> occupant = invInstances[slot];
    source->invInstances[from] = occupant;
    invInstances[slot] = instance;
    if (const Ref<RuntimeInventory> inventory = VaraZirizev::GetRuntimeInventory();
        inventory && inventory->SelectedInstance() == instance)
        inventory->SelectItem(occupant, SelectItemMode::Use);
    return instance;
}

void InvCollection::PutAt(int slot, const std::shared_ptr<InvInstance>& moved,
                          const std::shared_ptr<InvInstance>& expected)
{
    // A handler of the removal that the move announced may have changed the slots; what was moved is never dropped,
    // nor put over another stack.
    if (Engine::HasIndex(invInstances, slot) && (invInstances[slot] == expected || !Valid(invInstances[slot])))
        invInstances[slot] = moved;
    else
        invInstances.push_back(moved);
}

// The source comes first, so that a drained stack leaves its old slot; a source that is this list
// is cleaned just once. No event is raised here: callers do that afterwards.
void InvCollection::Finish(const std::shared_ptr<InvCollection>& source)
{
    if (source && source.get() != this)
        source->Clean();
    Clean();
    ResetInventoryBoxes();
}

void InvCollection::FailInsert(const std::shared_ptr<InvInstance>& instance) const
{
    if (!Valid(instance))
        return;
    if (const Ref<EventManager> events = VaraZirizev::GetEventManager())
        events->Call_OnUseContainerFail(instance->GetSourceContainer(), instance);
}

// Transfers.

void InvCollection::Transfer(int itemID, const std::shared_ptr<InvCollection>& source)
{
    if (!source || source.get() == this)
        return;
    for (const auto& stack : source->GetAllInstances(itemID))
        AddAll(stack);
    source->Clean();
}

void InvCollection::Transfer(int itemID, const std::shared_ptr<InvCollection>& source, int amount)
{
    // An amount of none moves nothing, rather than the whole first stack that a transfer count of 0 stands for.
    if (!source || source.get() == this || amount <= 0)
        return;
    // With 7 asked for and stacks of 5 and 4, the loop takes 5, then 2, and leaves 2.
    int remaining = amount;
    for (const auto& stack : source->GetAllInstances(itemID))
    {
        const int take = std::min(remaining, stack->Count());
        stack->SetTransferCount(take);
        const int before = stack->Count();
        AddAll(stack);
        const int moved = before - stack->Count();
        remaining -= moved;
        // Fewer moved than asked of this stack means that the collection takes no more of the
        // item, so later stacks are not tried.
        if (remaining <= 0 || moved < take)
            break;
    }
    source->Clean();
}

void InvCollection::TransferAll(const std::shared_ptr<InvCollection>& source)
{
    if (!source || source.get() == this)
        return;
    // A copy, because a move may clean the source, which erases slots from the very list that
    // would be walked.
    const Instances slots = source->invInstances;
    for (const auto& stack : slots)
        if (Valid(stack))
            AddAll(stack);
    source->Clean();
}

// Removal.

void InvCollection::Delete(const std::shared_ptr<InvInstance>& instance)
{
    if (!Valid(instance) || !Contains(instance))
        return;
    instance->Clear();
    Clean();
    ResetInventoryBoxes();
}

void InvCollection::Delete(const std::shared_ptr<InvInstance>& instance, int amount)
{
    if (!Valid(instance) || !Contains(instance))
        return;
    instance->Clear(amount);
    Clean();
    ResetInventoryBoxes();
}

// Stacks are used up in slot order: taking 7 from stacks of 5 and 4 clears the first, then takes 2
// from the second and leaves 2. If fewer are held than asked for, all of them go. An item ID that
// the manager does not know removes nothing.
void InvCollection::Delete(int itemID, int amount)
{
    const Ref<InventoryManager> manager = VaraZirizev::GetInventoryManager();
    const std::shared_ptr<InvItem> item = manager ? manager->GetItem(itemID) : nullptr;
    if (!item || amount <= 0)
        return;
    int remaining = amount;
    for (const auto& stack : GetAllInstances(itemID))
    {
        if (!item->canCarryMultiple)
        {
            stack->Clear();
            break;
        }
        if (stack->Count() < remaining)
        {
            remaining -= stack->Count();
            stack->Clear();
            continue;
        }
        stack->Clear(remaining);
        break;
    }
    Clean();
    ResetInventoryBoxes();
}

void InvCollection::DeleteAtIndex(int index, int amount)
{
    if (!Engine::HasIndex(invInstances, index) || !Valid(invInstances[index]))
        return;
    const auto stack = invInstances[index];
    stack->Clear(amount);
    Clean();
    ResetInventoryBoxes();
}

void InvCollection::DeleteAllOfType(int itemID)
{
    const Ref<InventoryManager> manager = VaraZirizev::GetInventoryManager();
    if (!manager || !manager->GetItem(itemID))
        return;
    for (const auto& stack : GetAllInstances(itemID))
        stack->Clear();
    Clean();
    ResetInventoryBoxes();
}

void InvCollection::DeleteAll()
{
    // The slots are dropped without clearing the stacks, so an instance still held elsewhere keeps
    // its count.
    invInstances.clear();
    Clean();
    ResetInventoryBoxes();
}

void InvCollection::DeleteAllInCategory(int categoryID)
{
    // Valid comes first, since GetInvItem() is used without a null check. Slots are only set to
    // null here, so the loop never erases from the list it walks.
    for (auto& slot : invInstances)
        if (Valid(slot) && slot->GetInvItem()->binID == categoryID)
            slot = nullptr;
    Clean();
    ResetInventoryBoxes();
}

void InvCollection::DeleteRecipeIngredients(const Recipe& recipe)
{
    if (!recipe.useSpecificSlots)
    {
        for (const Ingredient& ingredient : recipe.ingredients)
            Delete(ingredient.ItemID(), ingredient.Amount());
        return;
    }
    // Each ingredient comes out of the slot that it was matched in; the slots close up only once all are taken.
    for (const Ingredient& ingredient : recipe.ingredients)
    {
        const int slot = ingredient.CraftingIndex();
        if (!Engine::HasIndex(invInstances, slot) || !Valid(invInstances[slot]) ||
            invInstances[slot]->ItemID() != ingredient.ItemID())
            continue;
        invInstances[slot]->SetCount(invInstances[slot]->Count() - ingredient.Amount());
    }
    Clean();
    ResetInventoryBoxes();
}

// The order of steps matters: bad entries become null first, because the later steps look for null
// alone. Of a stack found twice, the earlier slot keeps it. No event is raised, and a second call
// in a row changes nothing more.
void InvCollection::Clean()
{
    for (auto slot = invInstances.begin(); slot != invInstances.end(); ++slot)
        // One stack in two slots would count twice.
        if (!Valid(*slot) || std::find(invInstances.begin(), slot, *slot) != slot)
            *slot = nullptr;
    const auto isEmpty = [](const auto& slot) { return slot == nullptr; };
    // Without reordering, A, gap, B becomes A, B, so B moves from index 2 to 1; an index taken
    // before the call may no longer fit.
    if (!CanReorder())
        std::erase_if(invInstances, isEmpty);
    // Over the limit, gaps close up first; a stack is never cut off.
    if (maxSlots > 0 && Engine::Count(invInstances) > maxSlots)
    {
        // Going backwards, an erase does not move the slots still to be visited, and later gaps go
        // before earlier ones. With a limit of 3, the list A, gap, B, gap, C loses both gaps and
        // becomes A, B, C.
        for (int slot = Engine::Count(invInstances) - 1; slot >= 0 && Engine::Count(invInstances) > maxSlots; --slot)
            if (!invInstances[slot])
                invInstances.erase(invInstances.begin() + slot);
    }
    while (!invInstances.empty() && !invInstances.back())
        invInstances.pop_back();
}

// Queries.

bool InvCollection::CanAccept(const std::shared_ptr<InvInstance>& instance, int slot,
                              OccupiedSlotBehaviour behaviour) const
{
    if (!Valid(instance))
        return false;
    // The checks below are for newcomers; a held item that does not stack would otherwise be
    // refused because of itself.
    if (Contains(instance))
        return true;
    const InvItem& item = *instance->GetInvItem();
    if (!item.canCarryMultiple && Contains(instance->ItemID()))
        return false;
    if (ItemBlockedByCategory(item))
        return false;
    if (IsPlayerInventory())
        if (const Ref<Container> container = instance->GetSourceContainer())
            if (const Ref<RuntimeInventory> inventory = VaraZirizev::GetRuntimeInventory();
                inventory && !inventory->CanTransferContainerItemsToInventory(container, instance))
                return false;
    // In a given slot, a gap or a stack with room for the whole amount accepts at once. Any other
    // occupant leads to the last test, as does an index past the end.
    if (Engine::HasIndex(invInstances, slot))
    {
        if (!Valid(invInstances[slot]) || HasRoomFor(slot, *instance))
            return true;
    }
    else if (slot < 0)
    {
        // A full collection still takes an item into a gap or onto a stack of it that has room.
        for (int candidate = 0; candidate < Engine::Count(invInstances); ++candidate)
            if (!Valid(invInstances[candidate]) ||
                (SameStackableItem(*invInstances[candidate], *instance) && invInstances[candidate]->Capacity() > 0))
                return true;
    }
    // Shifting needs a further slot below the limit, whereas a swap or an overwrite adds none.
    // FailTransfer passes here too while the list is below its limit; Insert then refuses it on
    // reaching an occupant that it cannot merge with.
    return maxSlots <= 0 || Engine::Count(invInstances) < maxSlots || behaviour == OccupiedSlotBehaviour::SwapItems ||
           behaviour == OccupiedSlotBehaviour::Overwrite;
}

bool InvCollection::HasRoomFor(int slot, const InvInstance& instance) const
{
    // The whole transfer amount must fit: room for 3 refuses 5, although index −1 settles for any
    // room at all. The slot must hold a valid stack.
    const InvInstance& held = *invInstances[slot];
    return SameStackableItem(held, instance) && held.Capacity() >= instance.TransferCount();
}

bool InvCollection::Contains(const std::shared_ptr<InvInstance>& instance) const
{
    return instance && Engine::Contains(invInstances, instance);
}

bool InvCollection::Contains(int itemID) const
{
    return GetFirstInstance(itemID) != nullptr;
}

int InvCollection::IndexOf(const std::shared_ptr<InvInstance>& instance) const
{
    return instance ? Engine::IndexOf(invInstances, instance) : -1;
}

std::shared_ptr<InvInstance> InvCollection::GetInstanceAtIndex(int index) const
{
    return Engine::HasIndex(invInstances, index) && Valid(invInstances[index]) ? invInstances[index] : nullptr;
}

namespace
{

/// The valid stacks that the predicate chooses, in slot order.
template <class Predicate>
InvCollection::Instances StacksWhere(const InvCollection::Instances& slots, Predicate chosen)
{
    InvCollection::Instances found;
    for (const auto& slot : slots)
        if (Valid(slot) && chosen(*slot))
            found.push_back(slot);
    return found;
}

/// The first valid stack that the predicate chooses, or null; it allocates nothing.
template <class Predicate>
std::shared_ptr<InvInstance> FirstWhere(const InvCollection::Instances& slots, Predicate chosen)
{
    for (const auto& slot : slots)
        if (Valid(slot) && chosen(*slot))
            return slot;
    return nullptr;
}

/// Each chosen stack's count, or one for each stack unless `includeMultipleInSameSlot` and its item stacks.
template <class Predicate>
int CountWhere(const InvCollection::Instances& slots, bool includeMultipleInSameSlot, Predicate chosen)
{
    // Stacks of 5 and 3 of a stackable item give 8 with the flag and 2 without it.
    int total = 0;
    for (const auto& slot : slots)
        if (Valid(slot) && chosen(*slot))
            total += includeMultipleInSameSlot && slot->GetInvItem()->canCarryMultiple ? slot->Count() : 1;
    return total;
}

auto OfItem(int itemID)
{
    return [itemID](const InvInstance& stack) { return stack.ItemID() == itemID; };
}

auto OfLabel(std::string_view label)
{
    // This keeps a view, not a copy, so the caller's text must outlive the predicate.
    return [label](const InvInstance& stack) { return stack.GetInvItem()->label == label; };
}

auto InCategory(int categoryID)
{
    return [categoryID](const InvInstance& stack) { return stack.GetInvItem()->binID == categoryID; };
}

} // namespace

std::shared_ptr<InvInstance> InvCollection::GetFirstInstance(int itemID) const
{
    return FirstWhere(invInstances, OfItem(itemID));
}

std::shared_ptr<InvInstance> InvCollection::GetFirstInstance(std::string_view itemLabel) const
{
    return FirstWhere(invInstances, OfLabel(itemLabel));
}

InvCollection::Instances InvCollection::GetAllInstances(int itemID) const
{
    return StacksWhere(invInstances, OfItem(itemID));
}

InvCollection::Instances InvCollection::GetAllInstances(std::string_view itemLabel) const
{
    return StacksWhere(invInstances, OfLabel(itemLabel));
}

InvCollection::Instances InvCollection::GetInstancesInCategory(int categoryID) const
{
    return StacksWhere(invInstances, InCategory(categoryID));
}

int InvCollection::GetCount(int itemID, bool includeMultipleInSameSlot) const
{
    return CountWhere(invInstances, includeMultipleInSameSlot, OfItem(itemID));
}

int InvCollection::GetCount(bool includeMultipleInSameSlot) const
{
    return CountWhere(invInstances, includeMultipleInSameSlot, [](const InvInstance&) { return true; });
}

int InvCollection::GetCountInCategory(int categoryID, bool includeMultipleInSameSlot) const
{
    return CountWhere(invInstances, includeMultipleInSameSlot, InCategory(categoryID));
}

int InvCollection::GetTotalIntProperty(int propertyID) const
{
    int total = 0;
    for (const auto& slot : invInstances)
        if (Valid(slot))
            if (const auto var = slot->GetProperty(propertyID); var && var->type == VariableType::Integer)
                total += var->val;
    return total;
}

float InvCollection::GetTotalFloatProperty(int propertyID) const
{
    float total = 0;
    for (const auto& slot : invInstances)
        if (Valid(slot))
            if (const auto var = slot->GetProperty(propertyID); var && var->type == VariableType::Float)
                total += var->floatVal;
    return total;
}

std::shared_ptr<InvVar> InvCollection::GetPropertyTotals(int propertyID) const
{
    const Ref<InventoryManager> manager = VaraZirizev::GetInventoryManager();
    const std::shared_ptr<InvVar> definition = manager ? manager->GetProperty(propertyID) : nullptr;
    if (!definition)
        return nullptr;
    // The totals take their type from the manager's definition and build up in a new object, apart
    // from the stacks' own properties.
    auto totals = std::make_shared<InvVar>(propertyID, definition->type);
    for (const auto& slot : invInstances)
        if (Valid(slot))
            if (const auto var = slot->GetProperty(propertyID))
                totals->TransferValues(*var, true);
    return totals;
}

bool InvCollection::ItemBlockedByCategory(const InvItem& item) const
{
    return !limitToCategoryIDs.empty() && !Engine::Contains(limitToCategoryIDs, item.binID);
}

// The setting is asked afresh each time, so once it is switched off, the next Clean closes the
// gaps. The crafting area keeps them regardless, as recipes can depend on specific slots.
bool InvCollection::CanReorder() const
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (settings && settings->canReorderItems)
        return true;
    const Ref<RuntimeInventory> inventory = VaraZirizev::GetRuntimeInventory();
    return inventory && inventory->CraftingInvCollection().get() == this;
}

bool InvCollection::IsPlayerInventory() const
{
    const Ref<RuntimeInventory> inventory = VaraZirizev::GetRuntimeInventory();
    return inventory && inventory->PlayerInvCollection().get() == this;
}

Ref<Container> InvCollection::GetSourceContainer() const
{
    const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler();
    if (!stateHandler)
        return {};
    for (const Ref<Container>& container : stateHandler->Containers())
        if (container && container->GetInvCollection().get() == this)
            return container;
    return {};
}

Ref<Container> InvCollection::GetSourceContainer(const std::shared_ptr<InvInstance>& instance)
{
    const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler();
    if (!stateHandler || !Valid(instance))
        return {};
    for (const Ref<Container>& container : stateHandler->Containers())
        if (container && container->GetInvCollection() && container->GetInvCollection()->Contains(instance))
            return container;
    return {};
}

void InvCollection::SetInvInstances(Instances instances)
{
    // The slots go in without CanAccept, events or a reset of the inventory boxes; only Clean's
    // rules are applied.
    invInstances = std::move(instances);
    Clean();
}

std::vector<std::shared_ptr<InvItem>> InvCollection::InvItems() const
{
    std::vector<std::shared_ptr<InvItem>> items;
    for (const auto& slot : invInstances)
        if (Valid(slot))
            items.push_back(slot->GetInvItem());
    return items;
}

void InvCollection::SetMaxSlots(int value)
{
    // A negative value becomes 0, no limit. Lowering the limit to 2 with three stacks held closes
    // the gaps but keeps all three, and newcomers that need a slot of their own are refused.
    maxSlots = std::max(0, value);
    Clean();
}

void InvCollection::SetLimitToCategoryIDs(std::vector<int> categoryIDs)
{
    // Stacks already held stay; the categories only decide what comes in.
    limitToCategoryIDs = std::move(categoryIDs);
}

void InvCollection::ResetInventoryBoxes() const
{
    PlayerMenus::ResetInventoryBoxes();
}

// Saved text.

std::string InvCollection::GetSaveData() const
{
    std::string text;
    for (const auto& slot : invInstances)
        text += InvInstance::GetSaveData(slot);
    if (!text.empty())
        text.pop_back();
    return text;
}

std::shared_ptr<InvCollection> InvCollection::LoadData(std::string_view data)
{
    // A shared pointer owns it from the start, so the Add events raised while loading can name the
    // collection.
    auto collection = std::make_shared<InvCollection>();
    if (data.empty())
        return collection;
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    const bool keepGaps = settings && settings->canReorderItems;

    // Text such as 4:3|-1|7:1 gives a stack of 3, a gap and a stack of 1 when gaps are kept, and
    // two neighbouring stacks when not.
    for (const std::string_view record : Text::Split(data, slotSeparator))
    {
        const auto fields = Text::Split(record, fieldSeparator);
        const auto itemID = fields.empty() ? std::nullopt : Text::ParseInt(fields.front());
        if (!itemID)
            continue;
        if (*itemID == emptySlotID)
        {
            if (keepGaps)
                collection->invInstances.push_back(nullptr);
            continue;
        }
        if (*itemID < 0)
            continue;
        // A missing or unreadable count becomes 0, so the record is dropped below.
        const int count = fields.size() > 1 ? Text::ParseInt(fields[1]).value_or(0) : 0;
        // The insert below goes one past the last slot, so gaps already read stay open and two
        // saved stacks of one item are not merged.
        auto instance = fields.size() > 2 ? std::make_shared<InvInstance>(*itemID, count, fields[2])
                                          : std::make_shared<InvInstance>(*itemID, count);
        // An unknown item or an empty count is dropped; the rules of what the collection holds still apply.
        if (InvInstance::IsValid(instance))
            collection->Insert(instance, Engine::Count(collection->invInstances));
    }
    // This removes gaps left at the end when the last records were empty slots, since no insert
    // followed to clean them.
    collection->Clean();
    return collection;
}

} // namespace Ovix
