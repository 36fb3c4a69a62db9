// The layout, drawing and keyboard selection of menus.

#include "engine/gui/Gui.h"
#include "engine/gui/GuiStyle.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/audio/Sound.h"
#include "framework/camera/MainCamera.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/SceneSettings.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/Menu.h"
#include "framework/interface/MenuElement.h"
#include "framework/interface/OvixScreen.h"
#include "framework/interface/PlayerMenus.h"
#include "framework/interface/menus/MenuSlider.h"

#include <cmath>

namespace Ovix
{

namespace
{

Vector2 ScreenSize()
{
    return {static_cast<float>(OvixScreen::Width()), static_cast<float>(OvixScreen::Height())};
}

/// The playable area in GUI pixels (y down).
Rect PlayableArea()
{
    if (const Ref<MainCamera> mainCamera = VaraZirizev::GetMainCamera())
        return mainCamera->GetPlayableScreenArea(false, true);
    // Without a main camera, the whole screen counts as playable.
    const Vector2 size = ScreenSize();
    return {0, 0, size.x, size.y};
}

/// An engine-UI screen point has y up.
Vector2 FlipY(Vector2 point)
{
    // The flip is its own inverse, so it turns GUI points into screen points and back: on a screen
    // 1080 high, y 200 becomes 880, and 880 becomes 200.
    return {point.x, ScreenSize().y - point.y};
}

void PlayHoverSound(const std::shared_ptr<MenuElement>& element, int slot)
{
    if (!element)
        return;
    const Ref<Engine::AudioClip> clip = element->GetHoverSound(slot);
    if (!clip)
        return;
    if (const Ref<SceneSettings> sceneSettings = VaraZirizev::GetSceneSettings())
        sceneSettings->PlayDefaultSound(clip, false);
}

} // namespace

// Lays the menu out in dependent steps: the list of visible elements feeds PositionElements, which
// finds the extents that AutoResize turns into a size and place. An engine-UI canvas holds its own
// layout, so only the list is renewed there.
void Menu::Recalculate()
{
    if (IsEngineUI())
    {
        ResetVisibleElements();
        return;
    }
    ResetVisibleElements();
    PositionElements();
    AutoResize();
}

void Menu::ResetVisibleElements()
{
    visibleElements.clear();
    for (const std::shared_ptr<MenuElement>& element : elements)
    {
        if (!element)
            continue;
        element->RecalculateSize(menuSource);
        if (element->IsVisible())
            visibleElements.push_back(element);
    }
    elementCount = static_cast<int>(visibleElements.size());
}

void Menu::PositionElements()
{
    // Elements follow one another along the orientation, `spacing` apart and from the edge; the biggest extent of
    // any element from the menu's corner sizes an automatic menu.
    biggestElementSize = {};
    const Rect playable = PlayableArea();
    // Spacing is a percentage of each side, so the gap differs across and down: 2 on a 1920 by
    // 1080 area gives 38.4 pixels across and 21.6 down.
    const Vector2 gap(spacing / 100 * playable.width, spacing / 100 * playable.height);
    Vector2 next = gap;
    for (const std::shared_ptr<MenuElement>& element : visibleElements)
    {
        // An element with a position of its own does not advance `next`, yet its corner still
        // counts towards the extents below. In a vertical menu with a 21.6 gap, a first aligned
        // element 50 high starts at 21.6 and the next one at 93.2.
        if (element->positionType == Ovix_PositionType2::Aligned)
        {
            element->SetPosition(next);
            const Vector2 size = element->GetSize();
            if (orientation == MenuOrientation::Vertical)
                next.y += size.y + gap.y;
            else
                next.x += size.x + gap.x;
        }
        const Vector2 corner = element->GetSizeFromCorner();
        biggestElementSize.x = std::max(biggestElementSize.x, corner.x);
        biggestElementSize.y = std::max(biggestElementSize.y, corner.y);
    }
}

// The size comes from the extents that the last layout found, for every visible element; none is skipped.
void Menu::AutoResize(std::shared_ptr<MenuElement> /*elementToSkip*/)
{
    const Rect playable = PlayableArea();
    // An empty area is turned away here because the automatic case divides by its width and
    // height.
    if (playable.width <= 0 || playable.height <= 0)
        return;
    // Taken before the size changes, so that a menu placed each frame grows or shrinks about its
    // centre instead of its corner.
    const Vector2 centre = rect.Center();
    switch (sizeType)
    {
    case Ovix_SizeType::Automatic:
    {
        const Vector2 gap(spacing / 100 * playable.width, spacing / 100 * playable.height);
        // Aligned elements start one gap in, so their extents hold the leading gap; adding another
        // leaves the same margin at the far edge.
        const Vector2 size = biggestElementSize + gap;
        rect.width = size.x;
        rect.height = size.y;
        // The size is kept as percentages too, the form that the manual case reads: 480 by 270
        // pixels on a 1920 by 1080 area becomes 25 by 25.
        manualSize = {size.x / playable.width * 100, size.y / playable.height * 100};
        break;
    }
    case Ovix_SizeType::Manual:
        rect.width = manualSize.x / 100 * playable.width;
        rect.height = manualSize.y / 100 * playable.height;
        break;
    case Ovix_SizeType::AbsolutePixels:
        rect.width = manualSize.x;
        rect.height = manualSize.y;
        break;
    }

    switch (positionType)
    {
    case Ovix_PositionType::Centred: Centre(); break;
    case Ovix_PositionType::Aligned: Align(alignment); break;
    case Ovix_PositionType::Manual: SetCentre({manualPosition.x / 100, manualPosition.y / 100}); break;
    default:
        // The following types are placed each frame; keep the centre.
        rect.x = centre.x - rect.width / 2;
        rect.y = centre.y - rect.height / 2;
        break;
    }
    if (fitWithinScreen)
        FitMenuInsideScreen();
}

void Menu::Centre()
{
    SetCentre({0.5f, 0.5f});
}

// The position is a share of the playable area, which already keeps any forced aspect ratio.
void Menu::SetCentre(Vector2 position, bool /*useAspectRatio*/)
{
    // The space of `position` depends on who draws the menu, so a caller must convert first;
    // GetCentre answers in the same space.
    if (IsEngineUI())
    {
        // `position` is a screen point, y up: the boundary's centre moves there.
        if (!rectTransform || !runtimeCanvas)
            return;
        const Rect screenRect = rectTransform->ScreenRect();
        // Anchored positions are in canvas units, so the distance in pixels is divided by the
        // scale: 100 pixels at a scale of 2 move the menu by 50 units. A factor of zero or less
        // counts as 1, which keeps the division valid.
        const float scale = runtimeCanvas->ScaleFactor() > 0 ? runtimeCanvas->ScaleFactor() : 1;
        const Vector2 delta = (position - screenRect.Center()) / scale;
        rectTransform->anchoredPosition += delta;
        hasMoved = true;
        return;
    }
    // `position` is in menu space: fractions of the playable area.
    const Rect playable = PlayableArea();
    rect.x = playable.x + position.x * playable.width - rect.width / 2;
    rect.y = playable.y + position.y * playable.height - rect.height / 2;
    if (fitWithinScreen)
        FitMenuInsideScreen();
}

void Menu::SetCentre3D(Vector3 worldPosition)
{
    if (!rectTransform)
        return;
    rectTransform->GetGameObject()->GetTransform()->SetPosition(worldPosition);
    hasMoved = true;
}

Vector2 Menu::GetCentre() const
{
    if (IsEngineUI())
        return rectTransform ? rectTransform->ScreenRect().Center() : Vector2{};
    const Rect playable = PlayableArea();
    if (playable.width <= 0 || playable.height <= 0)
        return {};
    return {(rect.Center().x - playable.x) / playable.width, (rect.Center().y - playable.y) / playable.height};
}

void Menu::Align(Engine::TextAnchor anchor)
{
    const Rect playable = PlayableArea();
    // The anchor's number is read as a cell of a 3 by 3 grid, row by row: 5 gives column 2 and row
    // 1, the right edge at half height. Each column adds half the free width, so a menu 400 wide
    // in an area 1920 wide moves 2 * 1520 / 2 = 1520 pixels.
    const int column = static_cast<int>(anchor) % 3;
    const int row = static_cast<int>(anchor) / 3;
    rect.x = playable.x + column * (playable.width - rect.width) / 2;
    rect.y = playable.y + row * (playable.height - rect.height) / 2;
    if (playable.width > 0 && playable.height > 0)
        manualPosition = {(rect.Center().x - playable.x) / playable.width * 100,
                          (rect.Center().y - playable.y) / playable.height * 100};
}

void Menu::SetManualSize(Vector2 size)
{
    manualSize = size;
}

void Menu::FitMenuInsideScreen()
{
    const Rect playable = PlayableArea();
    // A side longer than the playable area is left where it is: the upper bound would fall below
    // the lower one, which std::clamp does not allow.
    if (rect.width <= playable.width)
        rect.x = std::clamp(rect.x, playable.x, playable.XMax() - rect.width);
    if (rect.height <= playable.height)
        rect.y = std::clamp(rect.y, playable.y, playable.YMax() - rect.height);
}

Rect Menu::GetRect() const
{
    if (IsEngineUI())
    {
        if (!rectTransform)
            return {};
        const Rect screenRect = rectTransform->ScreenRect();
        // The result has y down, so the top edge comes from the highest y: bottom 100 and height
        // 200 on a screen 1080 high give 1080 - 300 = 780.
        return {screenRect.x, ScreenSize().y - screenRect.YMax(), screenRect.width, screenRect.height};
    }
    // `rect` stays the laid-out place; the drag and the pan of a transition are added only to this
    // copy, so neither piles up in the layout.
    Rect result = rect.Moved(dragOffset);
    if (isFading)
        result = result.Moved(panOffset);
    return result;
}

// Zoom is applied from the menu's top-left corner, the point that StartDisplay scales from too:
// with the menu at x 100 and zoom 0.5, a slot at 20 lands at 110.
Rect Menu::GetRectAbsolute(Rect relativeRect) const
{
    const Rect menuRect = GetRect();
    return {menuRect.x + relativeRect.x * zoomAmount, menuRect.y + relativeRect.y * zoomAmount,
            relativeRect.width * zoomAmount, relativeRect.height * zoomAmount};
}

// Both kinds of menu answer in GUI space, y down. A missing element or slot rectangle gives the
// zero point.
Vector2 Menu::GetSlotCentre(std::shared_ptr<MenuElement> element, int slot) const
{
    if (!element)
        return {};
    if (IsEngineUI())
    {
        const Ref<Engine::RectTransform> slotRect = element->GetRectTransform(slot);
        return slotRect ? FlipY(slotRect->ScreenRect().Center()) : Vector2{};
    }
    return GetRectAbsolute(element->GetSlotRectRelative(slot)).Center();
}

bool Menu::IsPointInside(Vector2 point) const
{
    if (!IsEngineUI())
        return GetRect().Contains(point);
    if (!rectTransform)
        return false;
    if (ignoreMouseClicks && canvasGroup && !canvasGroup->interactable)
        return false;
    // The rectangles answer truly for an inactive canvas, without waking anything.
    return rectTransform->ContainsScreenPoint(FlipY(point));
}

bool Menu::IsPointerOverSlot(std::shared_ptr<MenuElement> element, int slot, Vector2 point) const
{
    if (!element)
        return false;
    if (!IsEngineUI())
        return GetRectAbsolute(element->GetSlotRectRelative(slot)).Contains(point);
    const Ref<Engine::RectTransform> slotRect = element->GetRectTransform(slot);
    return slotRect && slotRect->ContainsScreenPoint(FlipY(point));
}

void Menu::SetDragOffset(Vector2 position, Rect dragRect)
{
    const Rect menuRect = rect;
    Vector2 offset = position;
    if (dragRect.width > 0 && dragRect.height > 0)
    {
        // `position` is an offset from the laid-out place, limited so that the menu's edges stay
        // in the drag area: an area from 0 to 1000 and a menu at 100, 200 wide, allow -100 to 700.
        // An empty area sets no limit.
        offset.x = std::clamp(offset.x, dragRect.x - menuRect.x, dragRect.XMax() - menuRect.XMax());
        offset.y = std::clamp(offset.y, dragRect.y - menuRect.y, dragRect.YMax() - menuRect.YMax());
    }
    dragOffset = offset;
}

Vector2 Menu::GetDragStart() const
{
    return dragOffset;
}

// Framework-drawn and engine-UI menus smooth alike.
bool Menu::CanDoSmoothing(bool /*forGUI*/) const
{
    return positionSmoothing && canDoSmoothing;
}

void Menu::StartDisplay()
{
    const Rect menuRect = GetRect();
    const Rect shown{menuRect.x, menuRect.y, menuRect.width * zoomAmount, menuRect.height * zoomAmount};
    if (backgroundTexture)
        Engine::Gui::DrawTexture(shown, backgroundTexture);
}

void Menu::EndDisplay() {}

void Menu::DrawOutline(std::shared_ptr<MenuElement> selectedElement)
{
    if (!selectedElement)
        return;
    selectedElement->DrawOutline(true, shared_from_this());
}

// Selection of framework-drawn menus.

void Menu::Select(const std::string& elementName, int slotIndex)
{
    // A name that is unknown or hidden leaves the previous selection as it was.
    const std::shared_ptr<MenuElement> element = GetElementWithName(elementName);
    if (!element)
    {
        OvixDebug::LogWarning("Cannot find element '" + elementName + "' inside Menu '" + title + "'");
        return;
    }
    if (!element->IsVisible())
    {
        OvixDebug::LogWarning("Cannot select element '" + elementName + "' inside Menu '" + title +
                              "' because it is not visible!");
        return;
    }
    selected_element = element;
    selected_slot = slotIndex;
}

void Menu::AutoSelect()
{
    if (!selected_element)
    {
        for (const std::shared_ptr<MenuElement>& element : visibleElements)
            if (element->isClickable && element->GetNumSlots() > 0)
            {
                selected_element = element;
                selected_slot = 0;
                return;
            }
        return;
    }
    // A selection that has since been hidden moves to the slot closest to its place; a visible one
    // is left alone.
    if (!selected_element->IsVisible())
        GetNearestSlot(selected_element, selected_slot);
}

bool Menu::GetNextSlot(Vector2 inputDirection, bool scrollingLocked)
{
    if (IsEngineUI())
        return false;
    // The vertical part is tested first and wins on a diagonal: (0.9, 0.2) moves down, not right.
    // Pushes of 0.1 or less on both axes are ignored.
    int direction = -1;
    if (inputDirection.y > 0.1f)
        direction = 1;
    else if (inputDirection.y < -0.1f)
        direction = 0;
    else if (inputDirection.x < -0.1f)
        direction = 2;
    else if (inputDirection.x > 0.1f)
        direction = 3;
    if (direction < 0)
        return false;
    // A selected slider takes the sideways push itself, and the selection stays.
    if (const auto slider = std::dynamic_pointer_cast<MenuSlider>(selected_element);
        slider && slider->KeyboardControl(inputDirection))
        return false;
    return GetNextSlot(direction, scrollingLocked, selected_element, selected_slot);
}

bool Menu::GetNextSlot(int direction, bool scrollingLocked, std::shared_ptr<MenuElement> currentElement,
                       int currentSlotIndex)
{
    if (scrollingLocked || !currentElement)
        return false;

    // Directions: 0 up, 1 down, 2 left, 3 right, in GUI space (y down).
    static constexpr Vector2 directions[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
    if (direction < 0 || direction > 3)
        return false;
    const Vector2 along = directions[direction];
    const Vector2 across(along.y, along.x);
    const Vector2 from = GetSlotCentre(currentElement, currentSlotIndex);

    std::shared_ptr<MenuElement> best;
    int bestSlot = 0;
    float bestScore = 0;
    for (const std::shared_ptr<MenuElement>& element : visibleElements)
        for (int slot = 0; slot < element->GetNumSlots(); ++slot)
        {
            const Vector2 d = GetSlotCentre(element, slot) - from;
            const float p = Math::Dot(along, d);
            // `p` is the distance ahead. Slots level with or behind the start are dropped, and so
            // are those whose sideways distance is at least twice `p`. The current slot has a zero
            // `d` and drops out here too, so the score never divides by zero.
            if (p <= 0 || std::abs(Math::Dot(across, d)) / 2 >= p)
                continue;
            // The score falls with distance and with the angle off the line: a slot 100 straight
            // ahead scores 100 / 10000 = 0.01, while one equally far, 60 ahead and 80 aside,
            // scores 0.006. On a tie the earlier slot stays.
            const float score = p / Math::Dot(d, d);
            if (score > bestScore)
            {
                bestScore = score;
                best = element;
                bestSlot = slot;
            }
        }
    // With nothing ahead, the selection stays where it was.
    if (!best)
        return false;
    if (best != selected_element || bestSlot != selected_slot)
        PlayHoverSound(best, bestSlot);
    selected_element = best;
    selected_slot = bestSlot;
    return true;
}

// Compares squared distances, which order the slots just as real ones do. With no visible slot
// left, the selection is cleared, and the next AutoSelect starts again from the first clickable
// element.
void Menu::GetNearestSlot(std::shared_ptr<MenuElement> currentElement, int currentSlotIndex)
{
    const Vector2 from = GetSlotCentre(currentElement, currentSlotIndex);
    std::shared_ptr<MenuElement> best;
    int bestSlot = 0;
    float bestDistance = 0;
    for (const std::shared_ptr<MenuElement>& element : visibleElements)
        for (int slot = 0; slot < element->GetNumSlots(); ++slot)
        {
            const Vector2 d = GetSlotCentre(element, slot) - from;
            const float distance = Math::Dot(d, d);
            if (!best || distance < bestDistance)
            {
                best = element;
                bestSlot = slot;
                bestDistance = distance;
            }
        }
    selected_element = best;
    selected_slot = bestSlot;
}

} // namespace Ovix
