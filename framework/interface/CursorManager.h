#pragma once

#include "framework/core/Vocabulary.h"
#include "framework/gameplay/HotspotPrefix.h"
#include "framework/interface/CursorIcon.h"

#include <string>
#include <vector>

namespace Ovix
{

enum class CursorRendering
{
    Software = 0,
    Hardware = 1,
};

/// How a context-sensitive cursor offers looking beside using.
enum class LookUseCursorAction
{
    DisplayBothSideBySide = 0,
    DisplayUseIcon = 1,
    RightClickCyclesModes = 2,
};

/// The cursor's icons and how it shows.
class CursorManager final : public Asset
{
public:
    CursorRendering cursorRendering = CursorRendering::Software;
    bool lockSystemCursor = true;
    /// The cursor stays inside the playable screen area.
    bool keepCursorWithinScreen = true;
    bool addWalkPrefix = false;
    HotspotPrefix walkPrefix{"Walk to"};
    bool addHotspotPrefix = false;
    /// A context-sensitive click examines a hotspot that has no use.
    bool leftClickExamine = false;
    /// Interaction icons can be chosen by their buttons.
    bool allowIconInput = true;
    /// The interaction icons.
    std::vector<CursorIcon> cursorIcons;
    LookUseCursorAction lookUseCursorAction = LookUseCursorAction::DisplayBothSideBySide;
    int lookCursor_ID = 0;

    /// The first icon with that ID, or null.
    const CursorIcon* GetCursorIconFromID(int ID) const;
    /// The icon's label in that language; "" when no icon has that ID.
    std::string GetLabelFromID(int ID, int language) const;

    static void Describe(TypeBuilder<CursorManager>& type);
};

} // namespace Ovix
