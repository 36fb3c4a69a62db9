#include "framework/gameplay/PlayerInteraction.h"

namespace Ovix
{

void PlayerInteraction::Describe(TypeBuilder<PlayerInteraction>&) {}
ENGINE_REGISTER(PlayerInteraction);

} // namespace Ovix
