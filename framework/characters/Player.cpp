#include "framework/characters/Player.h"

namespace Ovix
{

void Player::Describe(TypeBuilder<Player>& type)
{
    type.Base<Char>().Field("id", &Player::id);
}
ENGINE_REGISTER(Player);

} // namespace Ovix
