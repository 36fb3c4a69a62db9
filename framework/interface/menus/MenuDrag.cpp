/*
 * Lets the player move a menu, or one element of it, by holding a handle. A single click runs
 * StartDrag, which notes the target and its starting position, and then hands this element to
 * PlayerInput as the active drag. DoDrag places the target at the start plus the whole drag
 * vector, within the boundary from GetDragRectRelative, and CheckStop tells when the pointer has
 * left the handle. The target is held through weak pointers, so a drag does not keep a menu or
 * element alive.
 */
#include "framework/interface/menus/MenuDrag.h"

#include "engine/gui/Gui.h"
#include "framework/camera/MainCamera.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/Menu.h"
#include "framework/interface/OvixScreen.h"
#include "framework/interface/PlayerInput.h"
#include "framework/save/Options.h"

namespace Ovix
{

void MenuDrag::Declare()
{
    MenuElement::Declare();
    isVisible = true;
    isClickable = true;
    numSlots = 1;
    label = "Element";
    dragType = DragElementType::EntireMenu;
    dragRect = Rect{0, 0, 100, 100};
    anchor = Engine::TextAnchor::MiddleCenter;
    SetSize({10, 5});
}

std::shared_ptr<MenuElement> MenuDrag::DuplicateSelf(bool /*fromEditor*/, bool /*ignoreEngineUI*/)
{
    return DuplicateAs<MenuDrag>();
}

bool MenuDrag::ProcessClick(std::shared_ptr<Menu> menu, int slot, MouseState mouseState)
{
    if (mouseState != MouseState::SingleClick)
        return false;
    // The target and start position are set before PlayerInput learns of the drag, as DoDrag
    // relies on both. The menu is passed by copy here because it is moved into the base call
    // below.
    StartDrag(menu);
    if (const Ref<PlayerInput> input = VaraZirizev::GetPlayerInput())
        input->SetActiveDragElement(std::static_pointer_cast<MenuDrag>(shared_from_this()));
    MenuElement::ProcessClick(std::move(menu), slot, mouseState);
    return true;
}

void MenuDrag::StartDrag(std::shared_ptr<Menu> _menu)
{
    menuToDrag = _menu;
    // Cleared first, so that each early return below leaves a SingleElement handle without a
    // target and DoDrag answers false instead of moving the element of an earlier drag.
    elementToDrag.reset();
    if (!_menu)
        return;
    if (dragType == DragElementType::EntireMenu)
    {
        dragStartPosition = _menu->GetDragStart();
        return;
    }
    const std::shared_ptr<MenuElement> element = _menu->GetElementWithName(elementName);
    if (!element)
    {
        OvixDebug::LogWarning("Cannot drag " + elementName + " as it cannot be found on " + _menu->title);
        return;
    }
    // An element can be dragged only if its position is its own to change, so an Aligned one is
    // refused, and so is one whose menu sizes itself automatically.
    if (element->positionType == Ovix_PositionType2::Aligned)
    {
        OvixDebug::LogWarning("Cannot drag " + elementName + " as its Position is set to Aligned");
        return;
    }
    if (_menu->sizeType == Ovix_SizeType::Automatic)
    {
        OvixDebug::LogWarning("Cannot drag " + elementName + " as its parent Menu's Size is set to Automatic");
        return;
    }
    elementToDrag = element;
    dragStartPosition = element->GetDragStart();
}

// Percentages are taken of the playable area and shifted by its corner. In an area of 1920 by 1080
// at (0, 0), a dragRect of (25, 0, 50, 100) becomes (480, 0, 960, 1080). An element sized in
// absolute pixels gets dragRect unchanged. Without a main camera the whole screen is the area.
Rect MenuDrag::GetDragRectRelative() const
{
    const std::shared_ptr<MenuElement> element = elementToDrag.lock();
    if (dragType == DragElementType::SingleElement && element && element->sizeType == Ovix_SizeType::AbsolutePixels)
        return dragRect;
    Rect area{0, 0, static_cast<float>(OvixScreen::Width()), static_cast<float>(OvixScreen::Height())};
    if (const Ref<MainCamera> camera = VaraZirizev::GetMainCamera())
        area = camera->GetPlayableScreenArea(false);
    return Rect{area.x + dragRect.x * area.width / 100, area.y + dragRect.y * area.height / 100,
                dragRect.width * area.width / 100, dragRect.height * area.height / 100};
}

// The vector is measured from the start of the drag, not from the last call: a start of (100, 50)
// and a vector of (30, 0) give (130, 50) however often this runs. A menu that is gone, disabled or
// fading ends the drag.
bool MenuDrag::DoDrag(Vector2 _dragVector)
{
    const std::shared_ptr<Menu> menu = menuToDrag.lock();
    if (dragType == DragElementType::EntireMenu)
    {
        if (!menu || !menu->IsEnabled() || menu->IsFading())
            return false;
        menu->SetDragOffset(dragStartPosition + _dragVector, GetDragRectRelative());
        return true;
    }
    const std::shared_ptr<MenuElement> element = elementToDrag.lock();
    if (!element)
        return false;
    element->SetDragOffset(dragStartPosition + _dragVector, GetDragRectRelative());
    return true;
}

bool MenuDrag::CheckStop(Vector2 mousePosition)
{
    // The menu noted by StartDrag stands in when the element has no parent menu. With neither,
    // there is nothing to test the pointer against and the drag ends.
    const std::shared_ptr<Menu> menu = ParentMenu() ? ParentMenu() : menuToDrag.lock();
    if (!menu)
        return true;
    return !menu->IsPointerOverSlot(shared_from_this(), 0, mousePosition);
}

std::string MenuDrag::GetLabel(int /*slot*/, int languageNumber)
{
    return TranslateLabel(label, languageNumber);
}

void MenuDrag::PreDisplay(int /*slot*/, int languageNumber, bool /*isActive*/)
{
    // Display draws this text and does no translation itself, so PreDisplay has to run before it
    // for a change of label or language to show.
    fullText = ShownLabelCached(label, languageNumber);
}

void MenuDrag::Display(const Engine::GuiStyle& style, int slot, float zoom, bool isActive)
{
    MenuElement::Display(style, slot, zoom, isActive);
    if (fullText.empty())
        return;
    Engine::GuiStyle textStyle = TextStyle(style, zoom, isActive);
    textStyle.alignment = anchor;
    const Rect rect = SlotScreenRect(slot, zoom);
    if (textEffects != TextEffects::None)
        AdvGame::DrawTextEffect(rect, fullText, textStyle, Color::black, textStyle.textColor, 2, textEffects);
    else
        Engine::Gui::Label(rect, fullText, textStyle);
}

void MenuDrag::AutoSize()
{
    AutoSize(TranslateLabel(label, Options::GetLanguage()), backgroundTexture);
}

// The handle has one translatable line, its label, so the index makes no difference here or in
// GetTranslationID.
std::string MenuDrag::GetTranslatableString(int /*index*/) const
{
    return label;
}

int MenuDrag::GetTranslationID(int /*index*/) const
{
    return lineID;
}

void MenuDrag::Describe(TypeBuilder<MenuDrag>& type)
{
    type.Base<MenuElement>()
        .Field("label", &MenuDrag::label)
        .Field("anchor", &MenuDrag::anchor)
        .Field("textEffects", &MenuDrag::textEffects)
        .Field("dragRect", &MenuDrag::dragRect)
        .Field("dragType", &MenuDrag::dragType)
        .Field("elementName", &MenuDrag::elementName);
}
ENGINE_REGISTER(MenuDrag);

} // namespace Ovix
