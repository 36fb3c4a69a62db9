#include "framework/actionlists/Ovix_Trigger.h"

namespace Ovix
{

void Ovix_Trigger::Describe(TypeBuilder<Ovix_Trigger>&) {}
ENGINE_REGISTER(Ovix_Trigger);

} // namespace Ovix
