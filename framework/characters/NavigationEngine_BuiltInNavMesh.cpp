#include "framework/characters/NavigationEngine_BuiltInNavMesh.h"

namespace Ovix
{

void NavigationEngine_BuiltInNavMesh::Describe(TypeBuilder<NavigationEngine_BuiltInNavMesh>& type)
{
    type.Base<NavigationEngine>();
}
ENGINE_REGISTER(NavigationEngine_BuiltInNavMesh);

} // namespace Ovix
