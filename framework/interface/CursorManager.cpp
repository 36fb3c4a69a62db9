#include "framework/interface/CursorManager.h"

namespace Ovix
{

void CursorManager::Describe(TypeBuilder<CursorManager>& type)
{
    type.Field("cursorRendering", &CursorManager::cursorRendering)
        .Field("lockSystemCursor", &CursorManager::lockSystemCursor);
}
ENGINE_REGISTER(CursorManager);

} // namespace Ovix
