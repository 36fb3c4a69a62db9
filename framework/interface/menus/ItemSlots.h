#pragma once

#include "framework/core/Vocabulary.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine
{
class Texture;
}

namespace Ovix
{

class InvInstance;
enum class ContainerSelectMode;
enum class InventoryItemCountDisplay;

/// What the elements that list items in slots (inventory boxes and crafting elements) do alike: the clicks that take
/// an item out or put the selected one back, the counts they show, and the drawing of an item in its slot.
class ItemSlots
{
public:
    using Instances = std::vector<std::shared_ptr<InvInstance>>;

    /// A right click while an item is selected: one off the selected stack when that is the one clicked, else the
    /// item is put back. False with nothing selected.
    static bool RightClickWithSelection(const std::shared_ptr<InvInstance>& clicked);
    /// A click on an item with nothing selected, by the select mode: the item (one of it with `takeOne`) moves to the
    /// end of the player's inventory, selected or not, or is selected where it lies. False on an empty slot.
    static bool TakeItem(const std::shared_ptr<InvInstance>& clicked, ContainerSelectMode mode, bool takeOne);
    /// The count that a slot shows: "" for none; the selected stack's display count while it is selected.
    static std::string CountText(const std::shared_ptr<InvInstance>& instance, InventoryItemCountDisplay display);
    /// The item's texture in the slot, or the runtime inventory's highlight where the highlighted item lies.
    static void DrawItem(Rect rect, const std::shared_ptr<InvInstance>& instance, Ref<Engine::Texture> texture);
    /// The index of the first valid entry of that item, or of that instance; -1 for none.
    static int IndexOf(const Instances& list, int itemID);
    static int IndexOf(const Instances& list, const std::shared_ptr<InvInstance>& instance);
};

} // namespace Ovix
