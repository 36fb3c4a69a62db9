#include "framework/interface/ArrowPrompt.h"

namespace Ovix
{

void ArrowPrompt::Describe(TypeBuilder<ArrowPrompt>&) {}
ENGINE_REGISTER(ArrowPrompt);

} // namespace Ovix
