#include "framework/interface/PlayerMenus.h"

namespace Ovix
{

void PlayerMenus::Describe(TypeBuilder<PlayerMenus>&) {}
ENGINE_REGISTER(PlayerMenus);

} // namespace Ovix
