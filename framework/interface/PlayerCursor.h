#pragma once

#include "framework/core/Vocabulary.h"

#include <memory>

namespace Engine
{
class Texture;
}

namespace Ovix
{

class CursorIcon;
class CursorIconBase;
class Hotspot;
class InvInstance;
class InvItem;
class Menu;

/// The cursor: which icon is selected, whether it shows, the cycling inputs, and drawing it with the GUI or as the
/// device's own cursor.
class PlayerCursor final : public Component
{
public:
    /// The selection that stands for the selected inventory item.
    static constexpr int itemSelected = -2;

    /// The menu that the cursor is kept inside, or none.
    std::shared_ptr<Menu> LimitCursorToMenu() const { return limitCursorToMenu; }
    void SetLimitCursorToMenu(std::shared_ptr<Menu> menu) { limitCursorToMenu = std::move(menu); }
    /// Whether a context-sensitive cursor that cycles its modes is examining.
    bool ContextCycleExamine() const { return contextCycleExamine; }

    /// Once a frame from the state handler.
    void UpdateCursor();
    /// From the GUI pass with software rendering, and after the update with hardware rendering.
    void DrawCursor();

    /// An index into the cursor manager's icons; -1 none, -2 the selected item.
    int GetSelectedCursor() const { return selectedCursor; }
    void SetSelectedCursor(int value);
    /// The ID of the selected icon; -1 when there is none.
    int GetSelectedCursorID() const;
    void ResetSelectedCursor() { SetSelectedCursor(-1); }
    void SetCursor(const CursorIcon* _icon);
    void SetCursorFromID(int ID);
    void CycleCursors();
    void CycleCursorsBack();
    /// Only for the custom-script interaction method.
    void SetSelectedCursorID(int _cursorID);
    void SetForceOffCursor(bool value) { forceOffCursor = value; }
    /// The device's own cursor shows or hides.
    void SetCursorVisibility(bool state);
    Ref<Engine::Texture> GetCurrentCursorTexture() const { return currentCursorTexture; }
    void RecordCursorTexture(Ref<Engine::Texture> newCursorTexture) { currentCursorTexture = newCursorTexture; }
    bool CanDisplayIconsSideBySide() const;
    bool CanCycleContextSensitiveMode() const;
    bool CanCurrentlyCycleCursor() const;
    bool ShowCursor() const { return showCursor; }

    void Start() override;
    void OnDestroy() override;

    static void Describe(TypeBuilder<PlayerCursor>& type);

private:
    std::shared_ptr<Menu> limitCursorToMenu;
    /// What the selection is until the component starts.
    static constexpr int notStarted = -10;
    int selectedCursor = notStarted;
    bool showCursor = false;
    bool canShowHardwareCursor = false;
    float pulse = 0;
    int pulseDirection = 0;
    const CursorIconBase* activeIcon = nullptr;
    const CursorIconBase* activeLookIcon = nullptr;
    std::string lastCursorName;
    Ref<Engine::Texture> currentCursorTexture2D;
    Ref<Engine::Texture> currentCursorTexture;
    bool contextCycleExamine = false;
    int manualCursorID = -1;
    bool isDrawingHiddenCursor = false;
    bool forceOffCursor = false;

    bool DecideShowCursor() const;
    void UpdateSystemCursor();
    void UpdateCyclingInputs();
    void DrawItemSelection(const Ref<Hotspot>& hotspot);
    void DrawOverHotspot(const Ref<Hotspot>& hotspot);
    void DrawMainCursor();
    void ShowContextIcons(const Ref<Hotspot>& hotspot);
    /// Over an item in the inventory: its use icon, and the look icon when it has a look list.
    void ShowContextIcons(const InvItem& item);
    void DrawContextIcons(bool hasUse, int useIconID, bool hasLook, bool canAnimate);
    void DrawIcon(Vector2 offset, CursorIconBase& icon, bool isLook, bool canAnimate = true);
    void DrawIcon(CursorIconBase& icon, bool isLook) { DrawIcon({0, 0}, icon, isLook); }
    void DrawInventoryCursor(const std::shared_ptr<InvInstance>& instance);
    void DrawActiveInventoryCursor(const std::shared_ptr<InvInstance>& instance);
    void DrawSelectedInteraction(bool canAnimate);
    void ClearActiveIcons();
};

} // namespace Ovix
