#include "framework/characters/Player.h"

#include "engine/animation/AnimationClip.h"

namespace Ovix
{

void Player::Describe(TypeBuilder<Player>& type)
{
    type.Base<NPC>().Field("id", &Player::id).Field("jumpAnim", &Player::jumpAnim);
}
ENGINE_REGISTER(Player);

} // namespace Ovix
