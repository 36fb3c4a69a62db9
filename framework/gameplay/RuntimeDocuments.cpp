#include "framework/gameplay/RuntimeDocuments.h"

namespace Ovix
{

void RuntimeDocuments::Describe(TypeBuilder<RuntimeDocuments>&) {}
ENGINE_REGISTER(RuntimeDocuments);

} // namespace Ovix
