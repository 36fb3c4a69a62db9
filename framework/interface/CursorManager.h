#pragma once

#include "engine/gui/GuiStyle.h"
#include "framework/core/Vocabulary.h"
#include "framework/gameplay/HotspotPrefix.h"
#include "framework/interface/CursorIcon.h"

#include <string>
#include <vector>

namespace Ovix
{

class ActionListAsset;
enum class TextEffects;

enum class CursorRendering
{
    Software = 0,
    Hardware = 1,
};

enum class CursorDisplay
{
    Always = 0,
    OnlyWhenPaused = 1,
    Never = 2,
};

/// How a selected item changes what the player sees.
enum class InventoryHandling
{
    ChangeCursor = 0,
    ChangeHotspotLabel = 1,
    ChangeCursorAndHotspotLabel = 2,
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
    CursorDisplay cursorDisplay = CursorDisplay::Always;
    /// The framework draws its main cursor.
    bool allowMainCursor = false;
    bool lockSystemCursor = true;
    /// The cursor stays inside the playable screen area.
    bool keepCursorWithinScreen = true;
    bool allowWalkCursor = false;
    bool addWalkPrefix = false;
    HotspotPrefix walkPrefix{"Walk to"};
    bool addHotspotPrefix = false;
    bool allowInteractionCursor = false;
    bool allowInteractionCursorForInventory = false;
    bool cycleCursors = false;
    bool onlyAnimateOverHotspots = false;
    /// A context-sensitive click examines a hotspot that has no use.
    bool leftClickExamine = false;
    bool onlyWalkWhenOverNavMesh = false;
    bool onlyShowInventoryLabelOverHotspots = false;
    /// The size of an item drawn as the cursor, as a share of the screen's width.
    float inventoryCursorSize = 0.06f;
    /// Interaction icons can be chosen by their buttons.
    bool allowIconInput = true;
    CursorIconBase waitIcon;
    CursorIconBase pointerIcon;
    CursorIconBase walkIcon;
    CursorIconBase mouseOverIcon;
    InventoryHandling inventoryHandling = InventoryHandling::ChangeCursor;
    HotspotPrefix hotspotPrefix1{"Use"};
    HotspotPrefix hotspotPrefix2{"on"};
    HotspotPrefix hotspotPrefix3{"Give"};
    HotspotPrefix hotspotPrefix4{"to"};
    float displayCountSize = 1.6f;
    Ref<Engine::Font> displayCountFont;
    TextEffects displayCountTextEffects{};
    /// The interaction icons.
    std::vector<CursorIcon> cursorIcons;
    /// A list for each icon, run when a hotspot does not handle it.
    std::vector<Ref<ActionListAsset>> unhandledCursorInteractions;
    bool passUnhandledHotspotAsParameter = false;
    bool onlyShowCursorLabelOverHotspots = false;
    bool allowCursorCyclingWhenPaused = false;
    LookUseCursorAction lookUseCursorAction = LookUseCursorAction::DisplayBothSideBySide;
    int lookCursor_ID = 0;
    bool hideCursorWhenDraggingMoveables = true;

    /// The first icon with that ID, or null.
    const CursorIcon* GetCursorIconFromID(int ID) const;
    CursorIcon* GetCursorIconFromID(int ID);
    /// The index of the last icon with that ID; 0 when none has it.
    int GetIntFromID(int ID) const;
    /// The icon's label in that language; "" when no icon has that ID.
    std::string GetLabelFromID(int ID, int language) const;
    /// "(None)" first when asked, then "index: label" for each icon.
    std::vector<std::string> GetLabelsArray(bool includeNone) const;
    std::vector<int> GetIDArray() const;
    /// Whether icons that a hotspot does not handle run the unhandled lists.
    bool AllowUnhandledIcons() const;
    /// The unhandled list for the first icon with that ID, when unhandled icons are allowed.
    Ref<ActionListAsset> GetUnhandledInteraction(int ID) const;
    /// How a stack's count is written over the item cursor.
    Engine::GuiStyle GetDisplayCountStyle() const;

    static void Describe(TypeBuilder<CursorManager>& type);
};

} // namespace Ovix
