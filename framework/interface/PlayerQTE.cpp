#include "framework/interface/PlayerQTE.h"

namespace Ovix
{

void PlayerQTE::Describe(TypeBuilder<PlayerQTE>&) {}
ENGINE_REGISTER(PlayerQTE);

} // namespace Ovix
