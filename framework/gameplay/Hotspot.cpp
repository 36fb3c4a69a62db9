#include "framework/gameplay/Hotspot.h"

namespace Ovix
{

void Hotspot::Describe(TypeBuilder<Hotspot>&) {}
ENGINE_REGISTER(Hotspot);

} // namespace Ovix
