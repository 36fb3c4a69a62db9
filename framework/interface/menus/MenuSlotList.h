#pragma once

#include "framework/core/AdvGame.h"
#include "framework/interface/MenuElement.h"

#include <memory>
#include <string>
#include <vector>

namespace Ovix
{

/// What a list's slots show.
enum class ConversationDisplayType
{
    TextOnly = 0,
    IconOnly = 1,
    IconAndText = 2,
};

/// When a slot shows its item's count.
enum class InventoryItemCountDisplay
{
    OnlyIfMultiple = 0,
    Always = 1,
    Never = 2,
};

/// The shared part of the elements that list things in slots (items, ingredients, interaction icons, dialogue
/// options, saves and profiles): the engine-UI slots with their click bindings, the labels of the page shown, and
/// scrolling by `offset`, where visible slot s shows entry `offset` + s.
class MenuSlotList : public MenuElement
{
public:
    std::vector<std::shared_ptr<UISlot>> uiSlots;
    /// Slots shown at once.
    int maxSlots = 10;
    UIHideStyle uiHideStyle = UIHideStyle::DisableObject;
    LinkUIGraphic linkUIGraphic = LinkUIGraphic::ImageComponent;
    /// Run time: the labels of the page shown, one for each slot.
    std::vector<std::string> labels;

    Ref<GameObject> GetObjectToSelect(int slot) override;
    Ref<Engine::RectTransform> GetRectTransform(int slot) override;
    bool IsSelectedByEventSystem(int slot) override;
    void HideAllUISlots() override;
    void SetUIInteractableState(bool state) override;
    /// The slot's stored label; "" beyond the page.
    std::string GetLabel(int slot, int languageNumber) override;

    static void Describe(TypeBuilder<MenuSlotList>& type);

protected:
    /// The bound slot at that index, or null.
    UISlot* Slot(int slot) const;
    /// Links every slot to its engine UI and has its button click this element at its index: by `pointerState`, with
    /// the player's live pointer state or as a single click. `rightClicks` adds the right-click handler as well.
    void LinkSlots(const std::shared_ptr<Menu>& menu, Ref<Engine::Canvas> canvas, UIPointerState pointerState,
                   bool liveState, bool rightClicks, Ref<Engine::Texture> emptySlotTexture = {});
    /// Moves `offset` by `amount` within 0 and `maxOffset`; raises OnMenuElementShift and rebuilds the parent menu
    /// when it changed.
    void ShiftWithin(Ovix_ShiftInventory shiftType, int amount, int maxOffset);
    /// Whether a shift that way would move within 0 and `maxOffset`.
    bool CanShiftWithin(Ovix_ShiftInventory shiftType, int maxOffset) const;
    /// The largest offset at which a page of `maxSlots` still shows entries of a list that long; never below 0.
    int LastPageOffset(int length) const { return std::max(0, length - maxSlots); }
    void ResizeLabels(int count) { labels.assign(static_cast<std::size_t>(std::max(0, count)), {}); }
    void SetLabelAt(int slot, std::string text);
    /// Draws a slot's label, with the element's text effect when it has one.
    void DrawSlotText(const Engine::GuiStyle& style, int slot, float zoom, bool isActive, const std::string& text,
                      TextEffects effects, float outlineSize, Engine::TextAnchor anchor);
};

} // namespace Ovix
