#include "framework/characters/Marker.h"

namespace Ovix
{

void Marker::Describe(TypeBuilder<Marker>&) {}
ENGINE_REGISTER(Marker);

} // namespace Ovix
