/*
 * Shared, stateless helpers for menu elements that show items in slots. They act on the runtime
 * inventory, which holds the selected and the highlighted instance, and are looked up afresh on
 * each call. The click helpers return whether they dealt with the click, so a caller can try
 * something else on false.
 */
#include "framework/interface/menus/ItemSlots.h"

#include "engine/gui/Gui.h"
#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/Container.h"
#include "framework/gameplay/InvCollection.h"
#include "framework/gameplay/InvInstance.h"
#include "framework/gameplay/RuntimeInventory.h"
#include "framework/interface/menus/MenuSlotList.h"

namespace Ovix
{

bool ItemSlots::RightClickWithSelection(const std::shared_ptr<InvInstance>& clicked)
{
    const Ref<RuntimeInventory> inventory = VaraZirizev::GetRuntimeInventory();
    const std::shared_ptr<InvInstance> selected = inventory ? inventory->SelectedInstance() : nullptr;
    if (!InvInstance::IsValid(selected))
        return false;
    // Both conditions are needed: a right click on another slot, or on a selected item that cannot
    // stack, clears the whole selection.
    if (clicked == selected && selected->CanStack())
        selected->RemoveStack();
    else
        inventory->SetNull();
    return true;
}

bool ItemSlots::TakeItem(const std::shared_ptr<InvInstance>& clicked, ContainerSelectMode mode, bool takeOne)
{
    const Ref<RuntimeInventory> inventory = VaraZirizev::GetRuntimeInventory();
    if (!inventory || !InvInstance::IsValid(clicked))
        return false;
    switch (mode)
    {
    case ContainerSelectMode::MoveToInventory:
    case ContainerSelectMode::MoveToInventoryAndSelect:
    {
        // Must be set before AddToEnd, which does the transfer; without `takeOne` the instance's
        // transfer count is left as it was.
        if (takeOne)
            clicked->SetTransferCount(1);
        const std::shared_ptr<InvInstance> placed = inventory->PlayerInvCollection()->AddToEnd(clicked);
        // The instance to select is the one AddToEnd returns, not the one clicked, and it is
        // tested because the transfer may not give a valid one.
        if (mode == ContainerSelectMode::MoveToInventoryAndSelect && InvInstance::IsValid(placed))
            inventory->SelectItem(placed, SelectItemMode::Use);
        break;
    }
    case ContainerSelectMode::SelectItemOnly: inventory->SelectItem(clicked, SelectItemMode::Use); break;
    // Nothing is moved or selected in this mode, yet the result is still true, because the slot
    // did hold an item.
    case ContainerSelectMode::CustomScript: break;
    }
    return true;
}

std::string ItemSlots::CountText(const std::shared_ptr<InvInstance>& instance, InventoryItemCountDisplay display)
{
    if (display == InventoryItemCountDisplay::Never || !InvInstance::IsValid(instance))
        return {};
    // A count of 1 gives an empty text and a count of 3 gives "3". The test uses the full count,
    // even for the selected stack.
    if (display == InventoryItemCountDisplay::OnlyIfMultiple && instance->Count() < 2)
        return {};
    const Ref<RuntimeInventory> inventory = VaraZirizev::GetRuntimeInventory();
    if (inventory && inventory->SelectedInstance() == instance)
        return std::to_string(instance->GetInventoryDisplayCount());
    return std::to_string(instance->Count());
}

void ItemSlots::DrawItem(Rect rect, const std::shared_ptr<InvInstance>& instance, Ref<Engine::Texture> texture)
{
    const Ref<RuntimeInventory> inventory = VaraZirizev::GetRuntimeInventory();
    if (inventory && InvInstance::IsValid(instance) && inventory->HighlightInstance() == instance)
    {
        // The highlighted drawing takes the place of the plain texture, so the function returns
        // before drawing both.
        inventory->DrawHighlighted(rect);
        return;
    }
    if (texture)
        Engine::Gui::DrawTexture(rect, texture, Engine::ScaleMode::ScaleToFit, true);
}

int ItemSlots::IndexOf(const Instances& list, int itemID)
{
    // Empty slots stay in the list as invalid entries, so each one is checked before its ID is
    // read, and the index returned is the slot's own.
    for (std::size_t i = 0; i < list.size(); ++i)
        if (InvInstance::IsValid(list[i]) && list[i]->ItemID() == itemID)
            return static_cast<int>(i);
    return -1;
}

int ItemSlots::IndexOf(const Instances& list, const std::shared_ptr<InvInstance>& instance)
{
    // Without this test, an empty pointer would match the first empty slot.
    if (!InvInstance::IsValid(instance))
        return -1;
    // Compares pointers, so two stacks of the same item are told apart.
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] == instance)
            return static_cast<int>(i);
    return -1;
}

} // namespace Ovix
