#include "framework/save/Options.h"

namespace Ovix
{

void Options::Describe(TypeBuilder<Options>&) {}
ENGINE_REGISTER(Options);

} // namespace Ovix
