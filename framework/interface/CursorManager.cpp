#include "framework/interface/CursorManager.h"

namespace Ovix
{

void CursorManager::Describe(TypeBuilder<CursorManager>&) {}
ENGINE_REGISTER(CursorManager);

} // namespace Ovix
