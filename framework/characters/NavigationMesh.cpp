#include "framework/characters/NavigationMesh.h"

namespace Ovix
{

void NavigationMesh::Describe(TypeBuilder<NavigationMesh>& type)
{
    type.Base<NavMeshBase>();
}
ENGINE_REGISTER(NavigationMesh);

} // namespace Ovix
