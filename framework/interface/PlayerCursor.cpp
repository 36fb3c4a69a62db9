#include "framework/interface/PlayerCursor.h"

namespace Ovix
{

void PlayerCursor::Describe(TypeBuilder<PlayerCursor>&) {}
ENGINE_REGISTER(PlayerCursor);

} // namespace Ovix
