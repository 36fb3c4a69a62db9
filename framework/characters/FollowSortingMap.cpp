#include "framework/characters/FollowSortingMap.h"

namespace Ovix
{

void FollowSortingMap::Describe(TypeBuilder<FollowSortingMap>&) {}
ENGINE_REGISTER(FollowSortingMap);

} // namespace Ovix
