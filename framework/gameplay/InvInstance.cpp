#include "framework/gameplay/InvInstance.h"

#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/InvItem.h"
#include "framework/gameplay/InventoryManager.h"

namespace Ovix
{

std::shared_ptr<InvInstance> InvInstance::Create(int itemID, int count)
{
    auto instance = std::make_shared<InvInstance>();
    instance->itemID = itemID;
    instance->count = count;
    if (const Ref<InventoryManager> inventory = VaraZirizev::GetInventoryManager())
        instance->invItem = inventory->GetItem(itemID);
    return instance;
}

} // namespace Ovix
