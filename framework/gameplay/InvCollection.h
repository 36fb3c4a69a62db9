#pragma once

#include "framework/core/Vocabulary.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Ovix
{

class Container;
class InvInstance;
class InvItem;
class InvVar;
class Recipe;

/// What happens when an item is put into an occupied slot.
enum class OccupiedSlotBehaviour
{
    ShiftItems = 0,
    SwapItems = 1,
    FailTransfer = 2,
    Overwrite = 3,
};

/// An ordered list of slots, each holding a carried stack or nothing: the player's inventory, the crafting area and
/// every container. It keeps to its rules (categories, slot limit, one stack of an item that does not stack), moves
/// items between collections by splitting and merging stacks, and writes and reads its saved text.
///
/// After every change: invalid instances replaced by empty slots, no stack in two slots, no empty slot at the end, none
/// at all unless the collection can be reordered, and no more than `maxSlots` slots unless stacks fill them all (a
/// lower limit never cuts a stack off). Adding and inserting store a new instance and drain the one given, so callers
/// carry on with the instance answered; only a swap keeps the same object.
class InvCollection : public std::enable_shared_from_this<InvCollection>
{
public:
    using Instances = std::vector<std::shared_ptr<InvInstance>>;

    /// Empty, with no slot limit and no categories.
    InvCollection() = default;
    /// Each item's starting count.
    explicit InvCollection(const std::vector<std::shared_ptr<InvItem>>& items);
    /// Each instance inserted at the end, in order.
    explicit InvCollection(const Instances& instances);
    /// A container's: its slot limit, the categories it limits to (none when empty), and its starting stacks.
    InvCollection(const Instances& instances, int maxSlots, std::vector<int> limitToCategoryIDs);

    /// Merges into a stack with room or fills the first empty slot, else appends; what does not fit stays with the
    /// instance given. Answers the instance now in the collection, or null.
    std::shared_ptr<InvInstance> Add(const std::shared_ptr<InvInstance>& instance);
    /// Adds again and again until the whole transfer amount is placed or nothing more fits; answers the instance that
    /// took the last part, or null when none was placed.
    std::shared_ptr<InvInstance> AddAll(const std::shared_ptr<InvInstance>& instance);
    std::shared_ptr<InvInstance> AddToEnd(const std::shared_ptr<InvInstance>& instance);
    /// Puts the instance into that slot (−1: the first empty one); answers the instance now in the collection, or
    /// null when refused.
    std::shared_ptr<InvInstance> Insert(const std::shared_ptr<InvInstance>& instance, int index,
                                        OccupiedSlotBehaviour behaviour = OccupiedSlotBehaviour::ShiftItems);
    /// Every stack of that item in the source.
    void Transfer(int itemID, const std::shared_ptr<InvCollection>& source);
    /// That many of the item from the source, stack by stack.
    void Transfer(int itemID, const std::shared_ptr<InvCollection>& source, int amount);
    void TransferAll(const std::shared_ptr<InvCollection>& source);

    void Delete(const std::shared_ptr<InvInstance>& instance);
    /// 0 or less removes nothing.
    void Delete(const std::shared_ptr<InvInstance>& instance, int amount);
    /// That many of the item, stack by stack; one that does not stack loses its only stack whatever the amount.
    void Delete(int itemID, int amount);
    void DeleteAtIndex(int index, int amount);
    void DeleteAllOfType(int itemID);
    void DeleteAll();
    void DeleteAllInCategory(int categoryID);
    /// Takes what the recipe needs: from the ingredients' own slots when it uses specific slots.
    void DeleteRecipeIngredients(const Recipe& recipe);
    /// Restores the slot rules.
    void Clean();

    bool CanAccept(const std::shared_ptr<InvInstance>& instance, int slot = -1,
                   OccupiedSlotBehaviour behaviour = OccupiedSlotBehaviour::ShiftItems) const;
    bool Contains(const std::shared_ptr<InvInstance>& instance) const;
    /// Whether a valid stack of that item is held.
    bool Contains(int itemID) const;
    /// −1 when not held.
    int IndexOf(const std::shared_ptr<InvInstance>& instance) const;
    /// The valid stack in that slot, or null.
    std::shared_ptr<InvInstance> GetInstanceAtIndex(int index) const;
    std::shared_ptr<InvInstance> GetFirstInstance(int itemID) const;
    std::shared_ptr<InvInstance> GetFirstInstance(std::string_view itemLabel) const;
    Instances GetAllInstances(int itemID) const;
    Instances GetAllInstances(std::string_view itemLabel) const;
    Instances GetInstancesInCategory(int categoryID) const;
    /// Counts each stack's items when `includeMultipleInSameSlot`, else each stack as one.
    int GetCount(int itemID, bool includeMultipleInSameSlot = true) const;
    int GetCount(bool includeMultipleInSameSlot = true) const;
    int GetCountInCategory(int categoryID, bool includeMultipleInSameSlot = true) const;
    /// The sum over stacks that have that Integer property; stack counts do not multiply it.
    int GetTotalIntProperty(int propertyID) const;
    float GetTotalFloatProperty(int propertyID) const;
    /// A new property of that ID with every stack's value added in; null when the manager has no such property.
    std::shared_ptr<InvVar> GetPropertyTotals(int propertyID) const;
    bool ItemBlockedByCategory(const InvItem& item) const;
    /// Whether it may hold empty slots: the settings allow reordering, or it is the crafting area.
    bool CanReorder() const;
    bool IsPlayerInventory() const;
    /// The first registered container whose collection this is.
    Ref<Container> GetSourceContainer() const;
    /// The first registered container whose collection holds the valid instance.
    static Ref<Container> GetSourceContainer(const std::shared_ptr<InvInstance>& instance);

    /// The slots; a null or invalid entry is an empty slot.
    const Instances& InvInstances() const { return invInstances; }
    /// Takes these slots and cleans them.
    void SetInvInstances(Instances instances);
    /// The definitions of the valid stacks, in slot order.
    std::vector<std::shared_ptr<InvItem>> InvItems() const;
    /// 0: no limit.
    int MaxSlots() const { return maxSlots; }
    void SetMaxSlots(int value);
    /// Empty: any category.
    const std::vector<int>& LimitToCategoryIDs() const { return limitToCategoryIDs; }
    void SetLimitToCategoryIDs(std::vector<int> categoryIDs);

    /// Each slot as "itemID:count:properties", joined by "|".
    std::string GetSaveData() const;
    /// A new collection from its saved text; records that do not parse or name no item are dropped.
    static std::shared_ptr<InvCollection> LoadData(std::string_view data);

private:
    Instances invInstances;
    int maxSlots = 0;
    std::vector<int> limitToCategoryIDs;

    std::shared_ptr<InvCollection> Self() const;
    bool HasRoomFor(int slot, const InvInstance& instance) const;
    void FailInsert(const std::shared_ptr<InvInstance>& instance) const;
    std::shared_ptr<InvInstance> Merge(int slot, const std::shared_ptr<InvInstance>& instance);
    std::shared_ptr<InvInstance> Swap(int slot, const std::shared_ptr<InvInstance>& instance,
                                      const std::shared_ptr<InvCollection>& source);
    /// Puts a moved stack into the slot that held `expected`, or at the end when the slot no longer does.
    void PutAt(int slot, const std::shared_ptr<InvInstance>& moved, const std::shared_ptr<InvInstance>& expected);
    void Finish(const std::shared_ptr<InvCollection>& source);
    void ResetInventoryBoxes() const;
};

} // namespace Ovix
