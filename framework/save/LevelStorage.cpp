#include "framework/save/LevelStorage.h"

namespace Ovix
{

void LevelStorage::Describe(TypeBuilder<LevelStorage>&) {}
ENGINE_REGISTER(LevelStorage);

} // namespace Ovix
