#include "framework/gameplay/InventoryManager.h"

namespace Ovix
{

void InventoryManager::Describe(TypeBuilder<InventoryManager>&) {}
ENGINE_REGISTER(InventoryManager);

} // namespace Ovix
