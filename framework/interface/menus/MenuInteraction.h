#pragma once

#include "framework/interface/CursorIcon.h"
#include "framework/interface/menus/MenuSlotList.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine
{
class Button;
class Image;
} // namespace Engine

namespace Ovix
{

class Button;
class InvInstance;
class InvItem;

/// What an interaction element's slots show.
enum class Ovix_DisplayType
{
    IconOnly = 0,
    TextOnly = 1,
    IconAndText = 2,
};

/// The element that shows interaction icons in a hotspot's or item's interaction menu: one given icon, or every icon
/// that the target offers.
class MenuInteraction final : public MenuSlotList
{
public:
    /// The engine-UI button of a fixed icon.
    Ref<Engine::Button> uiButton;
    UIPointerState uiPointerState = UIPointerState::PointerClick;
    /// Shows the one icon `iconID`.
    bool fixedIcon = true;
    Ovix_DisplayType displayType = Ovix_DisplayType::IconOnly;
    Engine::TextAnchor anchor = Engine::TextAnchor::MiddleCenter;
    TextEffects textEffects = TextEffects::None;
    float outlineSize = 2;
    int iconID = -1;
    UISelectableHideStyle uiSelectableHideStyle = UISelectableHideStyle::DisableObject;
    bool overrideTexture = false;
    /// Shown while the slot is active, with `overrideTexture`.
    Ref<Engine::Texture> activeTexture;
    Ref<Engine::UiText> uiText;
    Ref<Engine::Image> uiImage;

    // Run time.

    CursorIcon icon;
    std::vector<int> iconIDs;

    void Declare() override;
    std::shared_ptr<MenuElement> DuplicateSelf(bool fromEditor, bool ignoreEngineUI) override;
    void LoadEngineUI(std::shared_ptr<Menu> menu, Ref<Engine::Canvas> canvas) override;
    bool ProcessClick(std::shared_ptr<Menu> menu, int slot, MouseState mouseState) override;
    Ref<GameObject> GetObjectToSelect(int slot) override;
    Ref<Engine::RectTransform> GetRectTransform(int slot) override;
    bool IsSelectedByEventSystem(int slot) override;
    void SetUIInteractableState(bool state) override;
    void HideAllUISlots() override;
    std::string GetLabel(int slot, int languageNumber) override;
    std::string GetHotspotLabelOverride(int slot, int languageNumber) override;
    void PreDisplay(int slot, int languageNumber, bool isActive) override;
    void Display(const Engine::GuiStyle& style, int slot, float zoom, bool isActive) override;
    int MaxSlotsForOffset() const override { return static_cast<int>(iconIDs.size()); }
    void Shift(Ovix_ShiftInventory shiftType, int amount) override;
    bool CanBeShifted(Ovix_ShiftInventory shiftType) override;
    void RecalculateSize(MenuSource source) override;
    void AutoSize() override;
    using MenuElement::AutoSize;
    void OnMenuTurnOn(std::shared_ptr<Menu> menu) override;

    /// A fixed icon shows exactly when the item has an interaction with it.
    void MatchInteractions(const std::shared_ptr<InvItem>& item);
    /// A fixed icon shows exactly when one of the buttons has it.
    void MatchInteractions(const std::vector<std::shared_ptr<Button>>& buttons);
    /// A hidden fixed icon shows when the enabled button has it.
    void MatchUseInteraction(const Button& button);
    /// A hidden fixed icon shows when it is that icon.
    void MatchInteraction(int _iconID);
    int GetIconIDAtSlot(int _slot) const;
    const CursorIcon* GetIconAtSlot(int _slot) const;
    bool IsDefaultIcon() const { return isDefaultIcon; }

    static void Describe(TypeBuilder<MenuInteraction>& type);

private:
    bool isDefaultIcon = false;
    /// The icons of the non-fixed list, copied from the cursor manager.
    std::vector<CursorIcon> listedIcons;

    std::vector<int> OfferedIconIDs() const;
};

} // namespace Ovix
