#include "framework/gameplay/RuntimeInventory.h"

namespace Ovix
{

void RuntimeInventory::Describe(TypeBuilder<RuntimeInventory>&) {}
ENGINE_REGISTER(RuntimeInventory);

} // namespace Ovix
