#include "framework/gameplay/Highlight.h"

namespace Ovix
{

void Highlight::Describe(TypeBuilder<Highlight>&) {}
ENGINE_REGISTER(Highlight);

} // namespace Ovix
