#include "framework/gameplay/InventoryManager.h"

#include "framework/actionlists/ActionListAsset.h"
#include "framework/gameplay/InvItem.h"

namespace Ovix
{

std::shared_ptr<InvItem> InventoryManager::GetItem(int ID) const
{
    for (const std::shared_ptr<InvItem>& item : items)
        if (item && item->id == ID)
            return item;
    return {};
}

std::string InventoryManager::GetLabel(int ID) const
{
    std::string label;
    for (const std::shared_ptr<InvItem>& item : items)
        if (item && item->id == ID)
            label = item->label;
    return label;
}

void InventoryManager::Describe(TypeBuilder<InventoryManager>& type)
{
    type.Field("items", &InventoryManager::items)
        .Field("unhandledHotspot", &InventoryManager::unhandledHotspot)
        .Field("passUnhandledHotspotAsParameter", &InventoryManager::passUnhandledHotspotAsParameter)
        .Field("unhandledGive", &InventoryManager::unhandledGive);
}
ENGINE_REGISTER(InventoryManager);

} // namespace Ovix
