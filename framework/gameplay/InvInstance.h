#pragma once

#include "framework/core/Vocabulary.h"
#include "framework/gameplay/Button.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Ovix
{

class Container;
class CursorIcon;
class InvCollection;
class InvItem;
class InvVar;
class MatchingInvInteractionData;
enum class ItemStackingMode;

/// One carried stack of an item: its count, its own property values and cursor icon, the part of it being moved
/// or selected (the transfer count), and where the player is in cycling its interactions. Instances live in slot
/// collections and are held by shared pointer, since a collection, a menu and the selection may name the same one.
///
/// An instance is valid when it holds at least one of a defined item; invalid instances stand for empty slots, and
/// every operation leaves them alone. One that a transfer emptied still answers its item, ID and source, so that the
/// removal can be reported.
class InvInstance : public std::enable_shared_from_this<InvInstance>
{
public:
    /// An empty slot.
    InvInstance() = default;
    /// A stack of the inventory manager's item of that ID; a container's starting entry is built this way too.
    InvInstance(int itemID, int count);
    /// A stack of the first item of that label.
    InvInstance(std::string_view itemLabel, int count);
    InvInstance(std::shared_ptr<InvItem> item, int count);
    /// A stack whose property values are then read from their saved text.
    InvInstance(int itemID, int count, std::string_view propertyData);
    /// A new stack of the item of that ID.
    static std::shared_ptr<InvInstance> Create(int itemID, int count = 1)
    {
        return std::make_shared<InvInstance>(itemID, count);
    }
    /// Shares the other's definition, properties, icon and interaction state; takes its count through the setter.
    InvInstance(const InvInstance& other);
    InvInstance& operator=(const InvInstance&) = delete;

    static bool IsValid(const std::shared_ptr<InvInstance>& instance)
    {
        return instance && instance->count >= 1 && instance->itemID >= 0 && instance->invItem;
    }
    static bool IsValid(const InvInstance* instance)
    {
        return instance && instance->count >= 1 && instance->itemID >= 0 && instance->invItem;
    }

    int Count() const { return count; }
    /// Clamped to 0 .. maxCount for an item that stacks, to at least 0 otherwise.
    void SetCount(int value);
    /// The part being moved or selected; the whole stack when none is set.
    int TransferCount() const { return transferCount > 0 ? transferCount : count; }
    /// Clamped to 0 .. Count.
    void SetTransferCount(int value);
    /// How many more the stack can take; 0 without a definition.
    int Capacity() const;
    ItemStackingMode GetItemStackingMode() const;
    SelectItemMode GetSelectItemMode() const { return selectItemMode; }
    /// Use whenever the settings cannot give items.
    void SetSelectItemMode(SelectItemMode mode);
    int LastInteractionIndex() const { return lastInteractionIndex; }
    void SetLastInteractionIndex(int index) { lastInteractionIndex = index; }
    const std::shared_ptr<InvItem>& GetInvItem() const { return invItem; }
    int ItemID() const { return itemID; }
    const std::shared_ptr<CursorIcon>& GetCursorIcon() const { return cursorIcon; }
    bool CanBeAnimated() const { return canBeAnimated; }

    void Select(SelectItemMode mode = SelectItemMode::Use);
    void Deselect();
    /// The standard use; selects the instance for later use when the item has none and `selectIfUnhandled` is set.
    void Use(bool selectIfUnhandled = true);
    /// The extra interaction of that cursor icon, or what the settings do with an unhandled one.
    void Use(int iconID);
    void Examine();
    /// Uses this instance on the other; on menus, this is the item being used.
    void Combine(const std::shared_ptr<InvInstance>& other, bool allowSelfCombining = false);

    /// Takes the whole stack out.
    void Clear();
    /// Takes that amount out; 0 or less takes nothing.
    void Clear(int amount);
    /// Splits off the transfer amount (the whole stack when none is set) as a new instance and reports the removal.
    std::shared_ptr<InvInstance> CreateTransferInstance();
    bool CanStack() const;
    /// Takes one more of the stack into the transfer count.
    void AddStack();
    void RemoveStack();
    bool IsPartialTransform() const { return TransferCount() != Count(); }
    /// The count less what is being moved.
    int GetInventoryDisplayCount() const;

    /// The collection that holds this instance: the player's, the crafting area, or a container's; null otherwise.
    std::shared_ptr<InvCollection> GetSource() const;
    Ref<Container> GetSourceContainer() const;

    std::shared_ptr<InvVar> GetProperty(int propertyID) const;
    const std::vector<std::shared_ptr<InvVar>>& InvVars() const { return invVars; }
    /// Each property's ID, "_" and value, joined by "#"; "#" without properties.
    std::string GetPropertySaveData() const;
    void LoadPropertyData(std::string_view data);
    /// Fresh copies of the item's properties, in order.
    void GenerateDefaultProperties();

    /// The combinations and hotspot buttons that the player's items match now; rebuilt when asked to.
    std::shared_ptr<MatchingInvInteractionData> GetMatchingInvInteractionData(bool rebuild);
    int GetNextInteraction(int index);
    int GetPreviousInteraction(int index);
    /// The item ID of the combination that the player interaction's index designates, or −1.
    int GetActiveInvButtonID() const;
    void RestoreInteraction();

    /// The text shown while this item is used on something, such as "Use key on".
    std::string GetHotspotPrefixLabel(int language, bool canGive) const;

    /// The item ID, ":", the count, ":", the property text, "|"; an empty slot as "-1:0:_|" when the settings allow
    /// reordering items, else nothing.
    static std::string GetSaveData(const std::shared_ptr<InvInstance>& instance);

private:
    int itemID = -1;
    int count = 0;
    int transferCount = 0;
    std::shared_ptr<InvItem> invItem;
    std::vector<std::shared_ptr<InvVar>> invVars;
    std::shared_ptr<CursorIcon> cursorIcon;
    std::shared_ptr<MatchingInvInteractionData> matchingInvInteractionData;
    int lastInteractionIndex = 0;
    SelectItemMode selectItemMode = SelectItemMode::Use;
    bool canBeAnimated = false;

    void Build(std::shared_ptr<InvItem> item, int amount);
    /// Null for an instance that no shared pointer holds, whose events then go unreported.
    std::shared_ptr<InvInstance> Shared();
    /// The number of the item's extra interactions (n) and of the matching combinations (m).
    int NumInteractions() const;
    int NumMatchingCombinations();
};

} // namespace Ovix
