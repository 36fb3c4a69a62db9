#include "framework/interface/CursorManager.h"

#include <algorithm>

namespace Ovix
{

const CursorIcon* CursorManager::GetCursorIconFromID(int ID) const
{
    const auto found =
        std::find_if(cursorIcons.begin(), cursorIcons.end(), [ID](const CursorIcon& icon) { return icon.id == ID; });
    return found == cursorIcons.end() ? nullptr : &*found;
}

std::string CursorManager::GetLabelFromID(int ID, int language) const
{
    const CursorIcon* icon = GetCursorIconFromID(ID);
    return icon ? icon->GetLabel(language) : std::string();
}

void CursorManager::Describe(TypeBuilder<CursorManager>& type)
{
    type.Field("cursorRendering", &CursorManager::cursorRendering)
        .Field("lockSystemCursor", &CursorManager::lockSystemCursor)
        .Field("keepCursorWithinScreen", &CursorManager::keepCursorWithinScreen)
        .Field("addWalkPrefix", &CursorManager::addWalkPrefix)
        .Field("walkPrefix", &CursorManager::walkPrefix)
        .Field("addHotspotPrefix", &CursorManager::addHotspotPrefix)
        .Field("leftClickExamine", &CursorManager::leftClickExamine)
        .Field("allowIconInput", &CursorManager::allowIconInput)
        .Field("cursorIcons", &CursorManager::cursorIcons)
        .Field("lookUseCursorAction", &CursorManager::lookUseCursorAction)
        .Field("lookCursor_ID", &CursorManager::lookCursor_ID);
}
ENGINE_REGISTER(CursorManager);

} // namespace Ovix
