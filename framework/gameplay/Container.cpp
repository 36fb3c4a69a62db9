/*
 * Fills a container from its starting entries and passes later additions, removals and counts on
 * to its slot collection. The collection is either built from the entries or handed in through
 * SetInvCollection; both ways apply the slot limit and categories and set hasContents, which stops
 * Awake from building it again. While enabled, the container is registered with the state handler.
 */
#include "framework/gameplay/Container.h"

#include "framework/core/FreeID.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/InvCollection.h"
#include "framework/gameplay/InvInstance.h"
#include "framework/gameplay/InvItem.h"
#include "framework/gameplay/InventoryManager.h"
#include "framework/interface/PlayerInput.h"

#include <algorithm>

namespace Ovix
{

ContainerItem::ContainerItem(int linkedID, const std::vector<ContainerItem>& otherItems) : linkedID(linkedID)
{
    // With entries 0, 1 and 3 already in the list, the new one gets ID 2.
    std::vector<int> ids;
    ids.reserve(otherItems.size());
    for (const ContainerItem& other : otherItems)
        ids.push_back(other.id);
    id = LowestFreeID(std::move(ids), 0);
}

std::shared_ptr<InvItem> ContainerItem::GetInvItem() const
{
    const Ref<InventoryManager> manager = VaraZirizev::GetInventoryManager();
    return manager ? manager->GetItem(linkedID) : nullptr;
}

void ContainerItem::Describe(TypeBuilder<ContainerItem>& type)
{
    type.Field("linkedID", &ContainerItem::linkedID)
        .Field("count", &ContainerItem::count)
        .Field("id", &ContainerItem::id);
}

Container::Container() : invCollection(std::make_shared<InvCollection>()) {}

void Container::Awake()
{
    // A collection may be set before the object wakes; building the defaults then would replace
    // it.
    if (!hasContents)
        CreateDefaultInstances();
}

std::vector<int> Container::AcceptedCategories() const
{
    // An empty list stands for no category limit, so categoryIDs can stay filled in while
    // limitToCategory is off.
    return limitToCategory ? categoryIDs : std::vector<int>{};
}

void Container::CreateDefaultInstances()
{
    InvCollection::Instances instances;
    for (const ContainerItem& entry : items)
    {
        const std::shared_ptr<InvItem> item = entry.GetInvItem();
        if (!item)
            continue;
        // Before splitting: an old definition's stack limit of 0 would split for ever.
        item->Upgrade();
        int remainder = entry.Count();
        // A count above the stack limit is split into full stacks and a rest: 25 with a limit of
        // 10 gives 10, 10 and 5. The loop stops once the remainder fits one stack, so 20 gives 10
        // and 10 with no empty stack after them.
        if (item->canCarryMultiple && item->maxCount > 0 && remainder > item->maxCount)
        {
            while (remainder > item->maxCount)
            {
                instances.push_back(std::make_shared<InvInstance>(entry.ItemID(), item->maxCount));
                remainder -= item->maxCount;
            }
            if (remainder > 0)
                instances.push_back(std::make_shared<InvInstance>(entry.ItemID(), remainder));
            continue;
        }
        instances.push_back(std::make_shared<InvInstance>(entry.ItemID(), remainder));
    }
    // A new collection replaces the old one, so a shared pointer taken from GetInvCollection
    // earlier still refers to the previous contents.
    invCollection = std::make_shared<InvCollection>(instances, maxSlots, AcceptedCategories());
    invCollection->Clean();
    hasContents = true;
}

void Container::SetInvCollection(std::shared_ptr<InvCollection> collection)
{
    // Null is turned into an empty collection, because the other methods use invCollection without
    // testing it.
    invCollection = collection ? std::move(collection) : std::make_shared<InvCollection>();
    invCollection->SetLimitToCategoryIDs(AcceptedCategories());
    invCollection->SetMaxSlots(maxSlots);
    hasContents = true;
}

void Container::Interact()
{
    // A disabled container only logs a warning, and the player's active container stays as it was.
    if (!GetGameObject()->ActiveInHierarchy())
    {
        OvixDebug::LogWarning("Cannot open the Container " + GetGameObject()->Name() +
                                  " because its GameObject is disabled",
                              Ref<Object>(this));
        return;
    }
    if (const Ref<PlayerInput> playerInput = VaraZirizev::GetPlayerInput())
        playerInput->activeContainer = Ref<Container>(this);
}

void Container::Add(int itemID, int amount)
{
    // Topping up one stack may leave part of the new one over; that part goes on to further stacks.
    invCollection->AddAll(std::make_shared<InvInstance>(itemID, amount));
}

void Container::Add(const std::shared_ptr<InvInstance>& instance)
{
    invCollection->Add(instance);
}

void Container::Remove(int itemID, int amount)
{
    invCollection->Delete(itemID, amount);
}

void Container::Remove(const std::shared_ptr<InvInstance>& instance)
{
    invCollection->Delete(instance);
}

void Container::Remove(int itemID)
{
    invCollection->DeleteAllOfType(itemID);
}

void Container::RemoveAll()
{
    invCollection->DeleteAll();
}

int Container::GetCount(int itemID) const
{
    return invCollection->GetCount(itemID, true);
}

void Container::InsertAt(const std::shared_ptr<InvInstance>& instance, int index, int amountOverride)
{
    if (!InvInstance::IsValid(instance))
        return;
    // The insert call takes no amount, so it is set on the instance first. Negative overrides
    // become 0, which stands for the whole stack: -1 gives 0, while 3 stays 3.
    instance->SetTransferCount(std::max(0, amountOverride));
    invCollection->Insert(instance, index, OccupiedSlotBehaviour::ShiftItems);
}

int Container::Count() const
{
    // The flag chooses between items and stacks: with stacks of 10, 10 and 5 this returns 25, and
    // FilledSlots, which passes false, returns 3.
    return invCollection->GetCount(true);
}

int Container::FilledSlots() const
{
    return invCollection->GetCount(false);
}

bool Container::IsFull() const
{
    // A maxSlots of 0 means unlimited, so such a container is never full. With 3 slots it is full
    // at three stacks, even if those stacks have room left.
    return maxSlots > 0 && FilledSlots() >= maxSlots;
}

void Container::OnEnable()
{
    if (const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler())
        stateHandler->Register(Ref<Container>(this));
}

// Registers again after OnEnable, so a state handler that could not be found then gets the
// container now.
void Container::Start()
{
    if (const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler())
        stateHandler->Register(Ref<Container>(this));
}

void Container::OnDisable()
{
    if (const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler())
        stateHandler->Unregister(Ref<Container>(this));
}

void Container::Describe(TypeBuilder<Container>& type)
{
    type.Field("items", &Container::items)
        .Field("limitToCategory", &Container::limitToCategory)
        .Field("categoryIDs", &Container::categoryIDs)
        .Field("maxSlots", &Container::maxSlots)
        .Field("swapIfFull", &Container::swapIfFull);
}
ENGINE_REGISTER(Container);

} // namespace Ovix
