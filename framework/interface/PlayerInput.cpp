#include "framework/interface/PlayerInput.h"

namespace Ovix
{

void PlayerInput::Describe(TypeBuilder<PlayerInput>& type)
{
    type.Field("timeScale", &PlayerInput::timeScale);
}
ENGINE_REGISTER(PlayerInput);

} // namespace Ovix
