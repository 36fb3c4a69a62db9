/*
 * Gives list elements their common handling of bound slots, stored labels and scrolling. Each
 * engine button is tied once to its visible slot index, and scrolling only moves `offset`, so the
 * bindings stay valid while the entries behind them change. Access to a bound slot by index goes
 * through Slot, which answers null for an index outside the list, and the callers turn that into
 * an empty result. A shift that really moves the list announces itself and then has the parent
 * menu rebuild what it shows.
 */
#include "framework/interface/menus/MenuSlotList.h"

#include "engine/gui/Gui.h"
#include "engine/ui/Button.h"
#include "framework/core/EventManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/Menu.h"
#include "framework/interface/Ovix_ShiftInventory.h"
#include "framework/interface/menus/UISlot.h"

namespace Ovix
{

UISlot* MenuSlotList::Slot(int slot) const
{
    if (slot < 0 || slot >= static_cast<int>(uiSlots.size()))
        return nullptr;
    return uiSlots[static_cast<std::size_t>(slot)].get();
}

// An unbound slot or one without a button has no object to select.
Ref<GameObject> MenuSlotList::GetObjectToSelect(int slot)
{
    const UISlot* bound = Slot(slot);
    return bound ? ObjectOf(bound->uiButton.Get()) : Ref<GameObject>();
}

Ref<Engine::RectTransform> MenuSlotList::GetRectTransform(int slot)
{
    const UISlot* bound = Slot(slot);
    return bound ? bound->GetRectTransform() : Ref<Engine::RectTransform>();
}

bool MenuSlotList::IsSelectedByEventSystem(int slot)
{
    const UISlot* bound = Slot(slot);
    return bound && IsFocused(bound->uiButton.Get());
}

void MenuSlotList::HideAllUISlots()
{
    // A limit of 0 visible slots hides all of them, in the way that `uiHideStyle` asks for.
    LimitUISlotVisibility(uiSlots, 0, uiHideStyle);
}

void MenuSlotList::SetUIInteractableState(bool state)
{
    SetUISlotsInteractableState(uiSlots, state);
}

// The language is ignored: the text comes back just as SetLabelAt stored it.
std::string MenuSlotList::GetLabel(int slot, int /*languageNumber*/)
{
    if (slot < 0 || slot >= static_cast<int>(labels.size()))
        return {};
    return labels[static_cast<std::size_t>(slot)];
}

void MenuSlotList::SetLabelAt(int slot, std::string text)
{
    if (slot < 0)
        return;
    // The page grows when needed and gaps stay empty: with 3 labels, setting slot 5 makes 6, where
    // slots 3 and 4 are "".
    if (slot >= static_cast<int>(labels.size()))
        labels.resize(static_cast<std::size_t>(slot) + 1);
    labels[static_cast<std::size_t>(slot)] = std::move(text);
}

void MenuSlotList::LinkSlots(const std::shared_ptr<Menu>& menu, Ref<Engine::Canvas> canvas, UIPointerState pointerState,
                             bool liveState, bool rightClicks, Ref<Engine::Texture> emptySlotTexture)
{
    for (int i = 0; i < static_cast<int>(uiSlots.size()); ++i)
    {
        UISlot* slot = Slot(i);
        if (!slot)
            continue;
        // Linking comes before the button test, because the events below need the linked button. A
        // slot without one is passed over and the others keep their index.
        slot->LinkUIElements(canvas, linkUIGraphic, emptySlotTexture);
        if (!slot->uiButton)
            continue;
        CreateUIEvent(slot->uiButton, menu, pointerState, i, liveState);
        if (rightClicks)
            slot->AddClickHandler(menu, shared_from_this(), i);
        else
            CreateHoverSoundHandler(slot->uiButton, menu, i);
    }
}

// Any shift other than ShiftPrevious counts as forward. From offset 8, a shift by 5 with a maximum
// of 10 ends at 10.
void MenuSlotList::ShiftWithin(Ovix_ShiftInventory shiftType, int amount, int maxOffset)
{
    const int before = offset;
    if (shiftType == Ovix_ShiftInventory::ShiftPrevious)
        offset = std::max(0, offset - amount);
    else
        offset = std::min(offset + amount, maxOffset);
    // A negative `maxOffset` would otherwise leave the offset below 0.
    offset = std::max(0, offset);
    // At the end of the list nothing moves, so there is neither an event nor a rebuild. Otherwise
    // the offset is already the new one when listeners are called.
    if (offset == before)
        return;
    if (const Ref<EventManager> events = VaraZirizev::GetEventManager())
        events->Call_OnMenuElementShift(shared_from_this(), shiftType);
    if (const std::shared_ptr<Menu> menu = ParentMenu())
        menu->ResetVisibleElements();
}

// Uses the same two limits as ShiftWithin, so a control can tell beforehand whether a shift would
// have an effect.
bool MenuSlotList::CanShiftWithin(Ovix_ShiftInventory shiftType, int maxOffset) const
{
    if (shiftType == Ovix_ShiftInventory::ShiftPrevious)
        return offset > 0;
    return offset < maxOffset;
}

void MenuSlotList::DrawSlotText(const Engine::GuiStyle& style, int slot, float zoom, bool isActive,
                                const std::string& text, TextEffects effects, float outlineSize,
                                Engine::TextAnchor anchor)
{
    if (text.empty())
        return;
    Engine::GuiStyle textStyle = TextStyle(style, zoom, isActive);
    textStyle.alignment = anchor;
    const Rect rect = SlotScreenRect(slot, zoom);
    // The effect is drawn with a black outline around the style's own text colour; without an
    // effect a plain label is enough.
    if (effects != TextEffects::None)
        AdvGame::DrawTextEffect(rect, text, textStyle, Color::black, textStyle.textColor, outlineSize, effects);
    else
        Engine::Gui::Label(rect, text, textStyle);
}

void MenuSlotList::Describe(TypeBuilder<MenuSlotList>& type)
{
    // `labels` is left out, since it is filled at run time for the page shown.
    type.Base<MenuElement>()
        .Field("uiSlots", &MenuSlotList::uiSlots)
        .Field("maxSlots", &MenuSlotList::maxSlots)
        .Field("uiHideStyle", &MenuSlotList::uiHideStyle)
        .Field("linkUIGraphic", &MenuSlotList::linkUIGraphic);
}
ENGINE_REGISTER(MenuSlotList);

} // namespace Ovix
