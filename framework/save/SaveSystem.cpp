#include "framework/save/SaveSystem.h"

namespace Ovix
{

void SaveSystem::Describe(TypeBuilder<SaveSystem>&) {}
ENGINE_REGISTER(SaveSystem);

} // namespace Ovix
