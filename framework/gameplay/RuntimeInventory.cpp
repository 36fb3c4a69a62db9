#include "framework/gameplay/RuntimeInventory.h"

#include "framework/core/EventManager.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/Button.h"
#include "framework/gameplay/InvInstance.h"
#include "framework/gameplay/InvItem.h"
#include "framework/gameplay/InventoryEventType.h"
#include "framework/gameplay/InventoryManager.h"
#include "framework/interface/PlayerCursor.h"
#include "framework/interface/PlayerMenus.h"

namespace Ovix
{

void RuntimeInventory::SelectItem(std::shared_ptr<InvInstance> instance, SelectItemMode mode)
{
    if (!InvInstance::IsValid(instance))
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
        if (const Ref<PlayerCursor> cursor = VaraZirizev::GetPlayerCursor())
            cursor->ResetSelectedCursor();
        SetNull();
        return;
    }
    instance->SetSelectItemMode(mode);
    selectedInstance = instance;
    lastSelectedInstance = instance;
    if (const Ref<EventManager> events = VaraZirizev::GetEventManager())
        events->Call_OnChangeInventory({}, instance, InventoryEventType::Select);
    PlayerMenus::ResetInventoryBoxes();
    // TODO(PlayerInput): EnforcePreInventoryDragState().
}

void RuntimeInventory::SelectItemByID(int itemID, SelectItemMode mode, bool ignoreInventory)
{
    if (itemID == -1)
    {
        SetNull();
        return;
    }
    std::shared_ptr<InvInstance> instance;
    if (!ignoreInventory)
        instance = playerInvCollection->GetFirstInstance(itemID);
    else
        instance = InvInstance::Create(itemID);
    if (!InvInstance::IsValid(instance))
    {
        SetNull();
        const Ref<InventoryManager> inventory = VaraZirizev::GetInventoryManager();
        OvixDebug::LogWarning("Want to select inventory item " + (inventory ? inventory->GetLabel(itemID) : "") +
                              " but player is not carrying it.");
        return;
    }
    SelectItem(std::move(instance), mode);
}

void RuntimeInventory::SetNull()
{
    if (!selectedInstance)
        return;
    const std::shared_ptr<InvInstance> old = std::move(selectedInstance);
    selectedInstance = {};
    if (InvInstance::IsValid(old))
        if (const Ref<EventManager> events = VaraZirizev::GetEventManager())
            events->Call_OnChangeInventory({}, old, InventoryEventType::Deselect);
    PlayerMenus::ResetInventoryBoxes();
}

void RuntimeInventory::Describe(TypeBuilder<RuntimeInventory>&) {}
ENGINE_REGISTER(RuntimeInventory);

} // namespace Ovix
