#include "framework/gameplay/RuntimeObjectives.h"

namespace Ovix
{

void RuntimeObjectives::Describe(TypeBuilder<RuntimeObjectives>&) {}
ENGINE_REGISTER(RuntimeObjectives);

} // namespace Ovix
