#include "framework/characters/NavigationEngine_meshCollider.h"

namespace Ovix
{

void NavigationEngine_meshCollider::Describe(TypeBuilder<NavigationEngine_meshCollider>& type)
{
    type.Base<NavigationEngine>();
}
ENGINE_REGISTER(NavigationEngine_meshCollider);

} // namespace Ovix
