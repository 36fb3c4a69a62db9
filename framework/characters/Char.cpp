#include "framework/characters/Char.h"

#include "framework/characters/Player.h"

namespace Ovix
{

bool Char::IsPlayer() const
{
    return dynamic_cast<const Player*>(this) != nullptr;
}

void Char::Describe(TypeBuilder<Char>& type)
{
    type.Field("animationEngine", &Char::animationEngine);
}
ENGINE_REGISTER(Char);

} // namespace Ovix
