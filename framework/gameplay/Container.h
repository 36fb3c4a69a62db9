#pragma once

#include "framework/core/Vocabulary.h"

#include <memory>
#include <vector>

namespace Ovix
{

class InvCollection;
class InvInstance;
class InvItem;

/// One starting entry of a container: an item and how many of it.
struct ContainerItem
{
    /// The item's ID; −1 until set.
    int linkedID = -1;
    int count = 1;
    /// The entry's own ID within the container's list.
    int id = 0;

    ContainerItem() = default;
    /// Count 1, under the lowest ID that the other entries leave free.
    ContainerItem(int linkedID, const std::vector<ContainerItem>& otherItems);

    int ItemID() const { return linkedID; }
    int Count() const { return count; }
    /// The inventory manager's item of that ID, or null.
    std::shared_ptr<InvItem> GetInvItem() const;

    static void Describe(TypeBuilder<ContainerItem>& type);
};

/// How an action moves a container's items.
enum class ContainerTransfer
{
    DoNotTransfer = 0,
    TransferToPlayer = 1,
    TransferToOtherContainer = 2,
};

/// What clicking an item in a container's inventory box does.
enum class ContainerSelectMode
{
    MoveToInventory = 0,
    MoveToInventoryAndSelect = 1,
    SelectItemOnly = 2,
    CustomScript = 3,
};

/// A store of items in the scene that the player can take from and put into: a chest, a shelf, a shop counter. Its
/// contents are a slot collection built from the designer's starting entries, kept to its slot limit and categories.
class Container : public Component
{
public:
    /// The starting contents.
    std::vector<ContainerItem> items;
    bool limitToCategory = false;
    /// The accepted item categories, with `limitToCategory`.
    std::vector<int> categoryIDs;
    /// 0: unlimited.
    int maxSlots = 0;
    /// An item put into a full container swaps with the occupied slot instead of being shifted in.
    bool swapIfFull = false;

    Container();

    /// Makes this the player's open container, whose menus then show its contents.
    void Interact();
    /// That many of the item, topping up stacks first and then making new ones until all is placed or none fits.
    void Add(int itemID, int amount);
    void Add(const std::shared_ptr<InvInstance>& instance);
    void Remove(int itemID, int amount);
    void Remove(const std::shared_ptr<InvInstance>& instance);
    /// Every stack of the item.
    void Remove(int itemID);
    void RemoveAll();
    /// Stacks counted in full.
    int GetCount(int itemID) const;
    /// A negative amount override moves the whole stack.
    void InsertAt(const std::shared_ptr<InvInstance>& instance, int index, int amountOverride);
    /// Every item, stacks counted in full.
    int Count() const;
    /// The number of stacks.
    int FilledSlots() const;
    bool IsFull() const;

    /// The run-time contents; never null.
    const std::shared_ptr<InvCollection>& GetInvCollection() const { return invCollection; }
    /// Takes a collection, such as one read from a saved text, and keeps it to this container's slot limit and
    /// categories; the stacks it holds stay.
    void SetInvCollection(std::shared_ptr<InvCollection> collection);
    /// The contents become the starting entries, as the container's rules accept them.
    void CreateDefaultInstances();

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    static void Describe(TypeBuilder<Container>& type);

private:
    std::shared_ptr<InvCollection> invCollection;
    /// The contents were built or given, so waking keeps them.
    bool hasContents = false;

    std::vector<int> AcceptedCategories() const;
};

} // namespace Ovix
