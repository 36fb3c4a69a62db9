#include "framework/characters/Shapeable.h"

namespace Ovix
{

void Shapeable::Describe(TypeBuilder<Shapeable>&) {}
ENGINE_REGISTER(Shapeable);

} // namespace Ovix
