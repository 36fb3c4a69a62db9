#pragma once

#include "framework/core/Vocabulary.h"

namespace Ovix
{

/// How the CSV reader splits translation files.
enum class CSVFormat
{
    Standard = 0,
    Legacy = 1,
};

/// The designer's preferences for the editing tools; while the game runs each is fixed.
class OvixEditorPrefs
{
public:
    static int HierarchyIconOffset() { return 0; }
    static int DefaultHierarchyIconOffset() { return 0; }
    static int EditorLabelWidth() { return 0; }
    static int DefaultEditorLabelWidth() { return 0; }
    static bool ShowHierarchyIcons() { return true; }
    static bool DefaultShowHierarchyIcons() { return true; }
    static Color HotspotGizmoColor() { return Color{1, 1, 0, 0.6f}; }
    static Color DefaultHotspotGizmoColor() { return HotspotGizmoColor(); }
    static Color TriggerGizmoColor() { return Color{1, 0.3f, 0, 0.8f}; }
    static Color DefaultTriggerGizmoColor() { return TriggerGizmoColor(); }
    static Color CollisionGizmoColor() { return Color{0, 1, 1, 0.8f}; }
    static Color DefaultCollisionGizmoColor() { return CollisionGizmoColor(); }
    static Color PathGizmoColor() { return Color::blue; }
    static Color DefaultPathGizmoColor() { return PathGizmoColor(); }
    static int MenuItemsBeforeScroll() { return 15; }
    static int DefaultMenuItemsBeforeScroll() { return 15; }
    static CSVFormat GetCSVFormat() { return CSVFormat::Legacy; }
    /// Unlike the others, the default differs from the fixed value.
    static CSVFormat DefaultCSVFormat() { return CSVFormat::Standard; }
};

} // namespace Ovix
