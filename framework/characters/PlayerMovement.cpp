#include "framework/characters/PlayerMovement.h"

namespace Ovix
{

void PlayerMovement::Describe(TypeBuilder<PlayerMovement>&) {}
ENGINE_REGISTER(PlayerMovement);

} // namespace Ovix
