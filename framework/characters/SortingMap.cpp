#include "framework/characters/SortingMap.h"

namespace Ovix
{

void SortingMap::Describe(TypeBuilder<SortingMap>&) {}
ENGINE_REGISTER(SortingMap);

} // namespace Ovix
