/*
 * Registers the pointer component and describes its player id and screen position as named fields.
 */
#include "engine/input/PlayerMouse.h"

namespace Engine
{

void PlayerMouse::Describe(TypeBuilder<PlayerMouse>& type)
{
    type.Field("playerId", &PlayerMouse::playerId).Field("screenPosition", &PlayerMouse::screenPosition);
}
ENGINE_REGISTER(PlayerMouse);

} // namespace Engine
