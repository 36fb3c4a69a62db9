/*
 * Gives menu elements their shared behaviour: sizing and placing slots, scrolling, clicks, label
 * text, and links to engine-UI objects. Framework-drawn menus work from relativeRect, the first
 * slot's rectangle in pixels, from which the other slots, the outline and the drawn rectangles are
 * derived with spacing, drag offset and zoom. Engine-UI menus instead find objects by constant ID
 * and subscribe to their events, which lead back into ProcessClick. Labels are translated first
 * and then have their tokens expanded, with the last result kept. Elements must be owned by a
 * shared_ptr, because events and listeners are handed references made from the element itself.
 */
#include "framework/interface/MenuElement.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Copier.h"
#include "engine/gui/Gui.h"
#include "engine/gui/GuiStyle.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiText.h"
#include "framework/core/AdvGame.h"
#include "framework/core/ConstantID.h"
#include "framework/core/EventManager.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/RuntimeLanguages.h"
#include "framework/core/SceneSettings.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/Dialog.h"
#include "framework/interface/Menu.h"
#include "framework/interface/OvixScreen.h"
#include "framework/interface/Ovix_ShiftInventory.h"
#include "framework/interface/PlayerInput.h"
#include "framework/interface/Speech.h"
#include "framework/interface/SpeechManager.h"
#include "framework/interface/menus/UISlot.h"
#include "framework/interface/menus/UISlotClick.h"

#include <algorithm>
#include <typeinfo>

namespace Ovix
{

namespace
{

// Pixels added to the measured text width in AutoSize; a texture's own width gets no such
// addition.
constexpr float autoSizeWidthPadding = 2;
// In screen pixels, and not multiplied by the menu's zoom.
constexpr float outlineThickness = 2;

// The base for percentage sizes, spacing and font size. It is asked for again at each use, so a
// changed screen area takes effect at the next calculation.
Rect Safe()
{
    return OvixScreen::SafeArea();
}

} // namespace

// Resets only the fields listed here; font, slotSpacing and numSlots, for instance, keep their
// values. ID has to be set beforehand, because idString is built from it at the end.
void MenuElement::Declare()
{
    sizeType = Ovix_SizeType::Automatic;
    positionType = Ovix_PositionType2::Aligned;
    lineID = -1;
    alternativeInputButton.clear();
    fontScaleFactor = 2;
    fontColor = Color::white;
    fontHighlightColor = Color::white;
    isVisible = true;
    hoverSound = {};
    clickSound = {};
    changeCursor = false;
    cursorID = 0;
    linkedUiID = 0;
    maxAutoWidthFactor = 0.5f;
    idString = std::to_string(ID);
}

void MenuElement::Copy(const MenuElement& element)
{
    // Compares the run-time types, so a base reference to a derived element still counts as its
    // own kind. On a mismatch the target keeps all its values, and DuplicateAs would hand back a
    // default element, so its T must be the exact kind of the source.
    if (typeid(element) != typeid(*this))
    {
        OvixDebug::LogWarning("Cannot copy the MenuElement " + element.title + " into an element of another kind");
        return;
    }
    Engine::Copier copier;
    copier.CopyObject(element, *this);
    copier.Finish();
    // Describe does not register idString, parentMenu or relativeRect, so the field-table copy
    // leaves them out and they are set here. The string is rebuilt from the ID that was just
    // copied.
    idString = std::to_string(ID);
    parentMenu = element.parentMenu;
    relativeRect = element.relativeRect;
    relativePosition = element.relativePosition;
}

// The menu is held weakly, so an element does not keep its menu alive; ParentMenu gives null once
// the menu is gone.
void MenuElement::Initialise(std::shared_ptr<Menu> menu)
{
    parentMenu = menu;
    idString = std::to_string(ID);
}

void MenuElement::OnMenuTurnOn(std::shared_ptr<Menu> menu)
{
    parentMenu = menu;
}

// A missing scene settings object silences only the sound, and a missing event manager skips only
// the event; the answer is true in either case. The menu pointer is moved into the event call, so
// code added after it cannot use `menu`.
bool MenuElement::ProcessClick(std::shared_ptr<Menu> menu, int slot, MouseState mouseState)
{
    if (clickSound)
        if (const Ref<SceneSettings> sceneSettings = VaraZirizev::GetSceneSettings())
            sceneSettings->PlayDefaultSound(clickSound, false);
    if (const Ref<EventManager> events = VaraZirizev::GetEventManager())
        events->Call_OnMenuElementClick(std::move(menu), shared_from_this(), slot, static_cast<int>(mouseState));
    return true;
}

void MenuElement::Display(const Engine::GuiStyle& /*style*/, int slot, float zoom, bool isActive)
{
    // The background goes first so that the highlight is painted over it. With
    // singleSlotBackgrounds off, no background is drawn here.
    if (backgroundTexture && singleSlotBackgrounds)
        Engine::Gui::DrawTexture(SlotScreenRect(slot, zoom), backgroundTexture);
    // The slot under the pointer, or chosen by keyboard or pad, lies on its highlight.
    if (highlightTexture && isActive)
        Engine::Gui::DrawTexture(SlotScreenRect(slot, zoom), highlightTexture);
}

// Outlines the whole element, not one slot: the corner comes from the first slot's rectangle and
// the size from GetSize. With the menu at (100, 50), zoom 2 and relativeRect at (10, 5), the
// outline starts at (120, 60).
void MenuElement::DrawOutline(bool isSelected, std::shared_ptr<Menu> menu)
{
    if (!menu)
        return;
    Rect rect = ZoomRect(relativeRect, menu->GetZoom());
    const Vector2 size = GetSize() * menu->GetZoom();
    const Rect menuRect = menu->GetRect();
    rect = Rect{menuRect.x + rect.x, menuRect.y + rect.y, size.x, size.y};
    const Color colour = isSelected ? fontHighlightColor : fontColor;
    // The four bars lie inside the rectangle, so the bottom and right ones start one thickness
    // before the far edge.
    Engine::Gui::DrawRect(Rect{rect.x, rect.y, rect.width, outlineThickness}, colour);
    Engine::Gui::DrawRect(Rect{rect.x, rect.y + rect.height - outlineThickness, rect.width, outlineThickness}, colour);
    Engine::Gui::DrawRect(Rect{rect.x, rect.y, outlineThickness, rect.height}, colour);
    Engine::Gui::DrawRect(Rect{rect.x + rect.width - outlineThickness, rect.y, outlineThickness, rect.height}, colour);
}

// Visibility and identity

void MenuElement::SetVisible(bool value)
{
    if (isVisible == value)
        return;
    // Stored before the event is raised, so that a handler asking IsVisible gets the new value.
    // Setting the value already held raises nothing.
    isVisible = value;
    if (const Ref<EventManager> events = VaraZirizev::GetEventManager())
        events->Call_OnMenuElementChangeVisibility(shared_from_this());
}

void MenuElement::AutoSetVisibility()
{
    SetVisible(numSlots > 0);
}

// The array must be in ascending order for the result to clear a run of used values, since earlier
// entries are not looked at again. An ID of 1 against {1, 2, 3} becomes 2, 3 and then 4.
void MenuElement::UpdateID(const std::vector<int>& idArray)
{
    for (const int used : idArray)
        if (ID == used)
            ++ID;
    idString = std::to_string(ID);
}

// Language 0 is the text as written, so it needs no lookup. A missing speech manager does not
// block translation, while a missing language table gives the label back unchanged.
std::string MenuElement::TranslateLabel(const std::string& label, int languageNumber) const
{
    if (languageNumber == 0 || label.empty() || lineID == -1)
        return label;
    const Ref<SpeechManager> speechManager = VaraZirizev::GetSpeechManager();
    if (speechManager && !speechManager->IsTextTypeTranslatable(Ovix_TextType::MenuElement))
        return label;
    const Ref<RuntimeLanguages> languages = VaraZirizev::GetRuntimeLanguages();
    return languages ? languages->GetTranslation(label, lineID, languageNumber) : label;
}

// Slots and scrolling

void MenuElement::SetOffset(int value)
{
    // The outer max wins when the list is shorter than the window: 3 items in 5 slots give an
    // upper bound of -2, and the offset becomes 0. With 10 items in 4 slots the highest offset is
    // 6.
    offset = std::max(0, std::min(value, MaxSlotsForOffset() - numSlots));
}

// Pulls the offset back after the list has shrunk or the slot count has grown. With 10 items and 4
// slots, an offset of 8 becomes 6. The check for negatives must come second, because with 2 items
// and 4 slots the first step yields -2.
void MenuElement::LimitOffset()
{
    if (offset > 0 && offset + numSlots > MaxSlotsForOffset())
        offset = MaxSlotsForOffset() - numSlots;
    if (offset < 0)
        offset = 0;
}

void MenuElement::Shift(Ovix_ShiftInventory /*shiftType*/, int /*amount*/)
{
    OvixDebug::LogWarning("The MenuElement " + title + " cannot be 'Shifted'");
}

// Any shift type other than ShiftPrevious moves forward. The forward step stops where the last
// window is full: with 10 items shown 4 at a time, moving by 5 from offset 4 reaches 9 and is
// pulled back to 6. A list that fits in its window ends at 0.
void MenuElement::Shift(Ovix_ShiftInventory shiftType, int maxSlots, int arraySize, int amount)
{
    const int before = offset;
    if (shiftType == Ovix_ShiftInventory::ShiftPrevious)
    {
        if (offset > 0)
            offset = std::max(0, offset - amount);
    }
    else
    {
        offset += amount;
        if (offset + maxSlots >= arraySize)
            offset = std::max(0, arraySize - maxSlots);
    }
    // A shift already at its end raises no event and rebuilds nothing.
    if (offset == before)
        return;
    if (const Ref<EventManager> events = VaraZirizev::GetEventManager())
        events->Call_OnMenuElementShift(shared_from_this(), shiftType);
    if (const std::shared_ptr<Menu> menu = ParentMenu())
        menu->ResetVisibleElements();
}

// Geometry of framework-drawn slots. `relativeRect` holds the first slot: its place in the menu and its size, in
// pixels; `slotSize` the size as the designer gave it.

Vector2 MenuElement::GetSize() const
{
    // An element without slots still measures as one, so its size does not collapse and the gap
    // count stays at zero or more.
    const int slots = std::max(numSlots, 1);
    // Spacing is a percentage of the screen's width in both directions, which keeps row and column
    // gaps equal. A spacing of 2 on a width of 1000 is 20 pixels, so three horizontal slots of 100
    // take 340.
    const float gap = slotSpacing * Safe().width / 100;
    const Vector2 slot(relativeRect.width, relativeRect.height);
    switch (orientation)
    {
    case ElementOrientation::Horizontal: return {slot.x * slots + gap * (slots - 1), slot.y};
    case ElementOrientation::Vertical: return {slot.x, slot.y * slots + gap * (slots - 1)};
    case ElementOrientation::Grid:
    {
        // Columns are capped at the slot count, so 2 slots in a grid 3 wide measure as 2 columns.
        // Rows round up: 7 slots in 3 columns give (7 + 2) / 3 = 3 rows.
        const int columns = std::max(1, std::min(gridWidth, slots));
        const int rows = (slots + columns - 1) / columns;
        return {slot.x * columns + gap * (columns - 1), slot.y * rows + gap * (rows - 1)};
    }
    }
    return slot;
}

// The far corner of the element in menu coordinates, which is the extent it needs from the menu's
// origin.
Vector2 MenuElement::GetSizeFromCorner() const
{
    return GetSize() + Vector2(relativeRect.x, relativeRect.y);
}

// Takes percentages of the playable area and keeps them in slotSize, so that the pixel size can be
// worked out again after the area changes.
void MenuElement::SetSize(Vector2 size)
{
    slotSize = size;
    const Rect safe = Safe();
    relativeRect.width = size.x * safe.width / 100;
    relativeRect.height = size.y * safe.height / 100;
}

// The inverse of SetSize: takes pixels and stores percentages, so 200 pixels on a width of 1000
// leave 20 in slotSize. A zero-sized area stores 0 to avoid dividing by it.
void MenuElement::SetAbsoluteSize(Vector2 size)
{
    const Rect safe = Safe();
    slotSize = {safe.width > 0 ? size.x * 100 / safe.width : 0, safe.height > 0 ? size.y * 100 / safe.height : 0};
    relativeRect.width = size.x;
    relativeRect.height = size.y;
}

void MenuElement::SetPosition(Vector2 position)
{
    relativeRect.x = position.x;
    relativeRect.y = position.y;
}

// Here `size` is the area that relativePosition is a percentage of: 50 across a width of 800 puts
// the element at 400.
void MenuElement::SetRelativePosition(Vector2 size)
{
    relativeRect.x = relativePosition.x * size.x / 100;
    relativeRect.y = relativePosition.y * size.y / 100;
}

Rect MenuElement::GetSlotRectRelative(int slot) const
{
    const float gap = slotSpacing * Safe().width / 100;
    Rect rect{relativeRect.x, relativeRect.y, relativeRect.width, relativeRect.height};
    // Starts as a horizontal row; a vertical list swaps the two so that the index counts rows. In
    // a grid 3 wide, slot 5 falls in column 2 of row 1.
    int column = slot;
    int row = 0;
    if (orientation == ElementOrientation::Vertical)
        std::swap(column, row);
    else if (orientation == ElementOrientation::Grid)
    {
        // At least one column, since the width is used as a divisor just below.
        const int columns = std::max(1, gridWidth);
        column = slot % columns;
        row = slot / columns;
    }
    // The drag offset is added to every slot alike, so the whole element moves together. These are
    // still menu coordinates, before zoom.
    rect.x += column * (rect.width + gap) + dragOffset.x;
    rect.y += row * (rect.height + gap) + dragOffset.y;
    return rect;
}

std::vector<Vector2> MenuElement::GetSlotCentres(const Menu& menu) const
{
    std::vector<Vector2> centres;
    const Rect menuRect = menu.GetRect();
    for (int slot = 0; slot < numSlots; ++slot)
    {
        // Zoom applies to the place within the menu, and the menu's own corner is added afterwards
        // without scaling.
        const Rect rect = ZoomRect(GetSlotRectRelative(slot), menu.GetZoom());
        centres.emplace_back(menuRect.x + rect.x + rect.width / 2, menuRect.y + rect.y + rect.height / 2);
    }
    return centres;
}

// Scales position as well as size, so it must be given a menu-relative rectangle. Applied after
// the menu's corner was added, it would shift the element across the screen.
Rect MenuElement::ZoomRect(Rect rect, float zoom) const
{
    if (zoom == 1)
        return rect;
    return {rect.x * zoom, rect.y * zoom, rect.width * zoom, rect.height * zoom};
}

// fontScaleFactor is a percentage of the playable width, so 2 on a width of 1000 gives size 20.
// Fractions are dropped, and the floor of 1 keeps small areas from giving size 0.
int MenuElement::GetFontSize() const
{
    return std::max(1, static_cast<int>(Safe().width * fontScaleFactor / 100));
}

void MenuElement::AutoSize(const std::string& text, Ref<Engine::Texture> texture)
{
    Vector2 size = texture ? Vector2(texture->Width(), texture->Height()) : Vector2{};
    if (!text.empty())
    {
        Engine::GuiStyle style;
        style.font = font;
        style.fontSize = GetFontSize();
        style.wordWrap = true;
        const float limit = Safe().width * maxAutoWidthFactor;
        const Vector2 natural = Engine::Gui::CalcSize(text, style);
        const float height = Engine::Gui::CalcHeight(text, limit, style);
        const float width = natural.x < limit && height == natural.y ? natural.x : limit;
        // Width and height are each taken from the larger of text and texture, so the texture sets
        // a minimum. With neither, the element gets size zero.
        size = {std::max(size.x, width + autoSizeWidthPadding), std::max(size.y, height)};
    }
    SetAbsoluteSize(size);
}

void MenuElement::AutoSize()
{
    AutoSize("", backgroundTexture);
}

// Only framework-drawn menus are measured here; for the others nothing changes, the drag offset
// included. For a framework menu, a recalculation puts a dragged element back in its place.
void MenuElement::RecalculateSize(MenuSource source)
{
    if (source != MenuSource::Ovix)
        return;
    ResetDragOffset();
    switch (sizeType)
    {
    case Ovix_SizeType::Automatic: AutoSize(); break;
    case Ovix_SizeType::Manual: SetSize(slotSize); break;
    // slotSize is already in pixels here. Going through SetAbsoluteSize would overwrite it with
    // percentages, which the next recalculation would then read as pixels.
    case Ovix_SizeType::AbsolutePixels:
        relativeRect.width = slotSize.x;
        relativeRect.height = slotSize.y;
        break;
    }
}

void MenuElement::SetDragOffset(Vector2 position, Rect dragRect)
{
    Vector2 limited = position;
    // A rectangle with no width and no height means dragging is unlimited.
    if (dragRect.width > 0 || dragRect.height > 0)
    {
        // The inner max keeps the upper bound from falling below the lower one, which std::clamp
        // requires, when the element is wider than its drag area. An element 100 wide in an area
        // from 0 to 300 can start at 200 at most.
        limited.x = std::clamp(limited.x, dragRect.x, dragRect.x + std::max(0.f, dragRect.width - relativeRect.width));
        limited.y =
            std::clamp(limited.y, dragRect.y, dragRect.y + std::max(0.f, dragRect.height - relativeRect.height));
    }
    // Kept as a distance from the resting place, so GetDragStart gives back the limited position.
    // A limited x of 200 with relativeRect.x at 50 stores 150.
    dragOffset = limited - Vector2(relativeRect.x, relativeRect.y);
}

Vector2 MenuElement::GetDragStart() const
{
    return Vector2(relativeRect.x, relativeRect.y) + dragOffset;
}

void MenuElement::ResetDragOffset()
{
    dragOffset = {};
}

// Engine-UI helpers

Ref<GameObject> MenuElement::FindUIObject(Ref<Engine::Canvas> canvas, int constantID)
{
    if (!canvas)
        return {};
    GameObject* found = nullptr;
    canvas->GetGameObject()->ForEachDescendant(true, [&](GameObject& object) {
        // The walk goes on after a match, so this test makes the first match win and skips the
        // component search on later objects.
        if (found)
            return;
        object.ForEachComponent<ConstantID>([&](ConstantID& id) {
            if (!found && id.GetConstantID() == constantID)
                found = &object;
        });
    });
    return found ? Ref<GameObject>(found) : Ref<GameObject>();
}

Ref<GameObject> MenuElement::FindLinkedUIObject(Ref<Engine::Canvas> canvas) const
{
    // An ID of 0 means unlinked and is not searched for, as it could otherwise match an object
    // whose ConstantID is 0.
    return linkedUiID != 0 ? FindUIObject(canvas, linkedUiID) : Ref<GameObject>();
}

void MenuElement::WarnUnlinked() const
{
    OvixDebug::LogWarning("Cannot find linked UI Element for " + title);
}

// DisableInteractability leaves the object active and only switches its interaction; any other
// style switches the whole object on or off.
void MenuElement::UpdateUISelectable(Ref<Engine::Selectable> selectable, UISelectableHideStyle hideStyle)
{
    if (!selectable)
        return;
    if (hideStyle == UISelectableHideStyle::DisableInteractability)
    {
        selectable->SetInteractable(isVisible);
        if (isVisible)
            return;
        const Ref<Engine::EventSystem> eventSystem = Engine::EventSystem::Current();
        // A control that can no longer be used gives up the focus, but only if it holds it, so a
        // selection elsewhere is left alone.
        if (eventSystem && eventSystem->CurrentSelectedGameObject() == selectable->GetGameObject())
            eventSystem->SetSelectedGameObject({});
        return;
    }
    const Ref<GameObject> object = selectable->GetGameObject();
    if (object->ActiveSelf() != isVisible)
        object->SetActive(isVisible);
}

void MenuElement::UpdateUIElement(Ref<Component> component)
{
    if (!component)
        return;
    const Ref<GameObject> object = component->GetGameObject();
    if (object->ActiveSelf() != isVisible)
        object->SetActive(isVisible);
}

void MenuElement::LimitUISlotVisibility(std::vector<std::shared_ptr<UISlot>>& slots, int count, UIHideStyle hideStyle,
                                        Ref<Engine::Texture> emptyTexture)
{
    // A hidden element leaves its slots as they are, except for a count of 0, which goes through
    // so that all slots can be cleared.
    if (count != 0 && !isVisible)
        return;
    for (int i = 0; i < static_cast<int>(slots.size()); ++i)
    {
        UISlot* slot = slots[static_cast<std::size_t>(i)].get();
        if (!slot)
            continue;
        if (i < count)
            slot->ShowUIElement(hideStyle);
        else if (emptyTexture && hideStyle == UIHideStyle::ClearContent)
            slot->SetImage(emptyTexture);
        else
            slot->HideUIElement(hideStyle);
    }
}

void MenuElement::LimitUISlotVisibility(std::vector<std::shared_ptr<UISlot>>& slots, int count,
                                        UISelectableHideStyle hideStyle)
{
    // As in the other overload, a count of 0 is let through while hidden. This one has no
    // replacement texture, so surplus slots go straight to HideUIElement.
    if (count != 0 && !isVisible)
        return;
    for (int i = 0; i < static_cast<int>(slots.size()); ++i)
        if (UISlot* slot = slots[static_cast<std::size_t>(i)].get())
        {
            if (i < count)
                slot->ShowUIElement(hideStyle);
            else
                slot->HideUIElement(hideStyle);
        }
}

void MenuElement::SetUISlotsInteractableState(std::vector<std::shared_ptr<UISlot>>& slots, bool state)
{
    for (const std::shared_ptr<UISlot>& slot : slots)
        if (slot && slot->uiButton)
            slot->uiButton->SetInteractable(state);
}

void MenuElement::ClearSpriteCache(std::vector<std::shared_ptr<UISlot>>& slots)
{
    for (const std::shared_ptr<UISlot>& slot : slots)
        if (slot)
            slot->ClearSpriteCache();
}

void MenuElement::CreateUIEvent(Ref<Engine::Selectable> button, std::shared_ptr<Menu> menu, UIPointerState pointerState,
                                int slot, bool liveState)
{
    if (!button || slot < 0)
        return;
    // The list grows to reach this slot, so slots may be bound in any order; binding slot 3 first
    // makes room for slots 0 to 2 as well.
    if (static_cast<std::size_t>(slot) >= uiClickListeners.size())
        uiClickListeners.resize(static_cast<std::size_t>(slot) + 1);

    // Held weakly, so that a button kept across scenes calls no element that its menu has dropped.
    auto click = [element = weak_from_this(), weakMenu = std::weak_ptr<Menu>(menu), slot, liveState] {
        ClickFromUI(element, weakMenu, slot, liveState);
    };

    Subscription& listener = uiClickListeners[static_cast<std::size_t>(slot)];
    if (pointerState == UIPointerState::PointerClick)
    {
        // Only a Button offers onClick. For another kind of selectable nothing is subscribed and
        // the slot's earlier listener stays in place.
        if (Engine::Button* uiButton = dynamic_cast<Engine::Button*>(button.Get()))
            listener = uiButton->onClick.Subscribe(click);
        return;
    }
    const Ref<GameObject> object = button->GetGameObject();
    // An existing trigger is reused, so binding again adds no further component. Every state other
    // than PointerDown listens for PointerEnter.
    Ref<Engine::EventTrigger> trigger = object->GetComponent<Engine::EventTrigger>();
    if (!trigger)
        trigger = object->AddComponent<Engine::EventTrigger>();
    const auto type = pointerState == UIPointerState::PointerDown ? Engine::EventTrigger::EventType::PointerDown
                                                                  : Engine::EventTrigger::EventType::PointerEnter;
    listener = trigger->EntryFor(type).callback.Subscribe([click](Engine::BaseEventData*) { click(); });
}

void MenuElement::ClickFromUI(const std::weak_ptr<MenuElement>& element, const std::weak_ptr<Menu>& menu, int slot,
                              bool liveState)
{
    // Locked into local pointers, so that both objects last through ProcessClick even if a handler
    // drops them from the menus.
    const std::shared_ptr<MenuElement> heldElement = element.lock();
    const std::shared_ptr<Menu> heldMenu = menu.lock();
    if (!heldElement || !heldMenu)
        return;
    MouseState state = MouseState::SingleClick;
    if (const Ref<PlayerInput> playerInput = VaraZirizev::GetPlayerInput())
    {
        // Read before ResetClick below, so that the state passed on is the one that belongs to
        // this click.
        if (liveState)
            state = playerInput->GetMouseState();
        playerInput->ResetClick();
    }
    heldElement->ProcessClick(heldMenu, slot, state);
}

void MenuElement::CreateHoverSoundHandler(Ref<Engine::Selectable> selectable, std::shared_ptr<Menu> menu, int slot)
{
    if (!selectable)
        return;
    const Ref<GameObject> object = selectable->GetGameObject();
    Ref<UISlotClick> handler = object->GetComponent<UISlotClick>();
    // One handler per object: a later call finds it and sets it up anew for the given slot.
    if (!handler)
        handler = object->AddComponent<UISlotClick>();
    handler->Setup(std::move(menu), shared_from_this(), slot);
}

// The slot is ignored here and in the next two methods, because the base knows only the one bound
// component. Kinds with several slots have to override them.
Ref<GameObject> MenuElement::GetObjectToSelect(int /*slot*/)
{
    return ObjectOf(BoundComponent());
}

Ref<Engine::RectTransform> MenuElement::GetRectTransform(int /*slot*/)
{
    return RectTransformOf(BoundComponent());
}

bool MenuElement::IsSelectedByEventSystem(int /*slot*/)
{
    return IsFocused(BoundComponent());
}

void MenuElement::SetUIInteractableState(bool state)
{
    // The cast gives null both when nothing is bound and when the component is not a Selectable,
    // and then nothing happens.
    if (Engine::Selectable* selectable = dynamic_cast<Engine::Selectable*>(BoundComponent()))
        selectable->SetInteractable(state);
}

// The caller supplies the mouse state, and the player's pending click is reset before the element
// acts on this one.
void MenuElement::ProcessClickUI(std::shared_ptr<Menu> menu, int slot, MouseState mouseState)
{
    if (const Ref<PlayerInput> playerInput = VaraZirizev::GetPlayerInput())
        playerInput->ResetClick();
    ProcessClick(std::move(menu), slot, mouseState);
}

// Helpers of the kinds

Rect MenuElement::SlotScreenRect(int slot, float zoom) const
{
    Rect rect = ZoomRect(GetSlotRectRelative(slot), zoom);
    if (const std::shared_ptr<Menu> menu = ParentMenu())
    {
        const Rect menuRect = menu->GetRect();
        rect.x += menuRect.x;
        rect.y += menuRect.y;
    }
    return rect;
}

Engine::GuiStyle MenuElement::TextStyle(const Engine::GuiStyle& style, float zoom, bool isActive) const
{
    // Works on a copy, so settings of the given style that are not replaced below carry over, its
    // font included when the element has none.
    Engine::GuiStyle text = style;
    if (font)
        text.font = font;
    text.fontSize = std::max(1, static_cast<int>(GetFontSize() * zoom));
    text.textColor = isActive ? fontHighlightColor : fontColor;
    text.alignment = Engine::TextAnchor::MiddleCenter;
    text.wordWrap = true;
    return text;
}

// Translation comes first, so that tokens written in the translated line are expanded too.
std::string MenuElement::ShownLabel(const std::string& label, int languageNumber) const
{
    return ExpandTokens(TranslateLabel(label, languageNumber), languageNumber);
}

// The reference points at a member and its text may change with the next call, so a caller that
// needs the value for longer must copy it. The cached language starts at -1, so a first call with
// language 0 or above never takes the shortcut, even for an empty label.
const std::string& MenuElement::ShownLabelCached(const std::string& label, int languageNumber)
{
    // What a token stands for can change while the label stays the same, so a bracket rules out
    // the cached answer.
    const bool hasTokens = label.find('[') != std::string::npos;
    if (!hasTokens && languageNumber == cachedLanguage && label == cachedLabel)
        return cachedShown;
    // The version counts changes of the shown text, not of the inputs: a new label or language
    // that yields the same text leaves it alone, while a token label raises it when its expansion
    // differs.
    if (Assign(cachedShown, ShownLabel(label, languageNumber)))
        ++cachedVersion;
    Assign(cachedLabel, label);
    cachedLanguage = languageNumber;
    return cachedShown;
}

bool MenuElement::Assign(std::string& target, const std::string& value)
{
    if (target == value)
        return false;
    target = value;
    return true;
}

std::string MenuElement::ExpandTokens(const std::string& text, int languageNumber)
{
    // Text without a bracket skips the conversion, which spares plain labels its cost.
    if (text.find('[') == std::string::npos)
        return text;
    return AdvGame::ConvertTokens(text, languageNumber, {}, nullptr);
}

std::shared_ptr<Speech> MenuElement::LinkedSpeech(const std::shared_ptr<Speech>& given) const
{
    const std::shared_ptr<Menu> menu = ParentMenu();
    // A duplicated menu answers with its own speech even when that is null, so it never falls
    // through to a line belonging to another menu.
    if (menu && menu->isDuplicate)
        return menu->speech;
    if (given && given->isAlive)
        return given;
    const Ref<Dialog> dialog = VaraZirizev::GetDialog();
    return dialog ? dialog->GetLatestSpeech() : nullptr;
}

Ref<GameObject> MenuElement::ObjectOf(const Component* component)
{
    return component ? component->GetGameObject() : Ref<GameObject>();
}

Ref<Engine::RectTransform> MenuElement::RectTransformOf(const Component* component)
{
    return component ? component->GetComponent<Engine::RectTransform>() : Ref<Engine::RectTransform>();
}

// False when there is no component or no current event system, so callers need not check for
// either.
bool MenuElement::IsFocused(const Component* component)
{
    const Ref<Engine::EventSystem> eventSystem = Engine::EventSystem::Current();
    return component && eventSystem && eventSystem->CurrentSelectedGameObject() == component->GetGameObject();
}

void MenuElement::ShowText(Engine::UiText* text, const std::string& value)
{
    if (text && text->text != value)
        text->text = value;
}

// The field table that copying works through. A new base field must be added here, or carried over
// by hand in Copy, or run-time duplicates will hold its default value.
void MenuElement::Describe(TypeBuilder<MenuElement>& type)
{
    type.Field("ID", &MenuElement::ID)
        .Field("title", &MenuElement::title)
        .Field("slotSize", &MenuElement::slotSize)
        .Field("sizeType", &MenuElement::sizeType)
        .Field("positionType", &MenuElement::positionType)
        .Field("slotSpacing", &MenuElement::slotSpacing)
        .Field("lineID", &MenuElement::lineID)
        .Field("alternativeInputButton", &MenuElement::alternativeInputButton)
        .Field("font", &MenuElement::font)
        .Field("fontScaleFactor", &MenuElement::fontScaleFactor)
        .Field("fontColor", &MenuElement::fontColor)
        .Field("fontHighlightColor", &MenuElement::fontHighlightColor)
        .Field("isVisible", &MenuElement::isVisible)
        .Field("isClickable", &MenuElement::isClickable)
        .Field("orientation", &MenuElement::orientation)
        .Field("gridWidth", &MenuElement::gridWidth)
        .Field("backgroundTexture", &MenuElement::backgroundTexture)
        .Field("singleSlotBackgrounds", &MenuElement::singleSlotBackgrounds)
        .Field("highlightTexture", &MenuElement::highlightTexture)
        .Field("hoverSound", &MenuElement::hoverSound)
        .Field("clickSound", &MenuElement::clickSound)
        .Field("changeCursor", &MenuElement::changeCursor)
        .Field("cursorID", &MenuElement::cursorID)
        .Field("linkedUiID", &MenuElement::linkedUiID)
        .Field("offset", &MenuElement::offset)
        .Field("dragOffset", &MenuElement::dragOffset)
        .Field("maxAutoWidthFactor", &MenuElement::maxAutoWidthFactor)
        .Field("numSlots", &MenuElement::numSlots)
        .Field("relativePosition", &MenuElement::relativePosition);
}
ENGINE_REGISTER(MenuElement);

} // namespace Ovix
