#include "framework/characters/NavMeshBase.h"

namespace Ovix
{

void NavMeshBase::Describe(TypeBuilder<NavMeshBase>&) {}
ENGINE_REGISTER(NavMeshBase);

} // namespace Ovix
