#include "framework/characters/TintMap.h"

namespace Ovix
{

void TintMap::Describe(TypeBuilder<TintMap>&) {}
ENGINE_REGISTER(TintMap);

} // namespace Ovix
