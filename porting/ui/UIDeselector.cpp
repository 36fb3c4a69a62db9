/*
 * Update compares the event system's selection with the one remembered from earlier calls and
 * takes one of three paths. While a watched element stays selected, it times how long the cursor
 * is outside and then clears the selection; a newly selected object is recorded as ours or
 * foreign; with nothing selected, the memory is emptied. The timer, the last cursor position and
 * the last inside answer belong to the remembered selection, so they are reset together with it.
 */
#include "porting/ui/UIDeselector.h"

#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/PlayerInput.h"
#include "framework/interface/PlayerMenus.h"

#include <glm/gtx/norm.hpp>

namespace Kestrum
{

namespace
{

/// A cursor nearer than this to where it was counts as not moved.
constexpr float stillCursorSquared = 9.9999994e-11f;

} // namespace

UIDeselector::UIDeselector(bool staticElements) : StaticElements(staticElements) {}

UIDeselector::UIDeselector(Measure delayMeasure, float delay, bool staticElements)
    : DelayMeasure(delayMeasure), Delay(delay), StaticElements(staticElements)
{}

void UIDeselector::Add(const Ref<Engine::RectTransform>& rt)
{
    // The game object is the key, so two components on one object give a single entry, and the
    // first one wins.
    if (!rt || Watched(rt->GetGameObject()))
        return;
    _elements.emplace_back(rt->GetGameObject(), rt);
}

void UIDeselector::SetElements(const std::vector<Ref<Engine::RectTransform>>& elements)
{
    _elements.clear();
    for (const Ref<Engine::RectTransform>& rt : elements)
        Add(rt);
    // Forgetting the selection makes the next Update look it up in the new set. Without this, an
    // object remembered as foreign would stay foreign after it became a watched one.
    ResetDetectionState({}, {});
}

void UIDeselector::SetElements(const std::vector<Ref<Component>>& elements)
{
    _elements.clear();
    for (const Ref<Component>& component : elements)
        if (component)
            Add(component->GetComponent<Engine::RectTransform>());
    ResetDetectionState({}, {});
}

void UIDeselector::SetElements(const std::vector<Ref<GameObject>>& elements)
{
    _elements.clear();
    for (const Ref<GameObject>& object : elements)
        if (object)
            Add(object->GetComponent<Engine::RectTransform>());
    ResetDetectionState({}, {});
}

Ref<Engine::RectTransform> UIDeselector::Watched(const Ref<GameObject>& object) const
{
    if (!object)
        return {};
    for (const auto& [watched, rt] : _elements)
        if (watched == object)
            return rt;
    return {};
}

void UIDeselector::ResetCursor()
{
    // A finite cursor is infinitely far from this position, so the first check after a reset
    // cannot take the still-cursor shortcut and has to test the rectangle.
    _lastOvixCursorPosition = {-Math::infinity, -Math::infinity};
    _lastMouseOverState = false;
    _cursorExitedTimeCount = 0;
}

void UIDeselector::ResetDetectionState(Ref<Engine::RectTransform> ourSelectedElement,
                                       Ref<GameObject> foreignSelectedObject)
{
    ResetCursor();
    _lastOurSelectedElement = ourSelectedElement;
    _lastForeignSelectedObject = foreignSelectedObject;
}

bool UIDeselector::IsCursorInside(Vector2 cursor)
{
    // Both sides are squared, so the limit is a move of about 0.00001. A move of one unit gives 1
    // and tests the rectangle again.
    if (StaticElements && glm::length2(cursor - _lastOvixCursorPosition) < stillCursorSquared)
        return _lastMouseOverState;
    return RectTransformContainsScreenPoint(_lastOurSelectedElement, cursor);
}

void UIDeselector::Update()
{
    const Ref<Ovix::PlayerMenus> menus = Ovix::VaraZirizev::GetPlayerMenus();
    const Ref<Engine::EventSystem> eventSystem = menus ? menus->EventSystem() : Ref<Engine::EventSystem>{};
    if (!eventSystem)
        return;
    const Ref<GameObject> selected = eventSystem->CurrentSelectedGameObject();

    if (selected && _lastOurSelectedElement && selected == _lastOurSelectedElement->GetGameObject())
    {
        const Ref<Ovix::PlayerInput> input = Ovix::VaraZirizev::GetPlayerInput();
        const Vector2 cursor = input ? input->GetMousePosition() : Vector2{};
        const bool inside = IsCursorInside(cursor);
        // Stored only after IsCursorInside has run, because it compares the new cursor with the
        // previous position and may return the previous answer.
        _lastMouseOverState = inside;
        _lastOvixCursorPosition = cursor;
        // The count covers one unbroken stay outside, since a single update inside sets it back to
        // zero. Unscaled time lets it run on while game time is slowed or paused.
        if (inside)
            _cursorExitedTimeCount = 0;
        else
            _cursorExitedTimeCount += DelayMeasure == Measure::Frames ? 1.0f : Time::UnscaledDeltaTime();
        // With Delay 3 in frames, the counts 1 and 2 return here and 3 goes on to clear the
        // selection. With the default Delay of 0, the first update outside clears it.
        if (inside || _cursorExitedTimeCount < Delay)
            return;
        eventSystem->SetSelectedGameObject({});
        ResetDetectionState({}, {});
        return;
    }
    if (selected)
    {
        // A foreign object that is already known needs no second search of the watched list on
        // each update.
        if (selected == _lastForeignSelectedObject)
            return;
        // Only the selection is recorded here; timing begins with the next Update that still finds
        // it selected.
        if (const Ref<Engine::RectTransform> ours = Watched(selected))
            ResetDetectionState(ours, {});
        else
            ResetDetectionState({}, selected);
        return;
    }
    if (_lastOurSelectedElement || _lastForeignSelectedObject)
        ResetDetectionState({}, {});
}

Rect UIDeselector::RectTransformToScreenSpace(const Ref<Engine::RectTransform>& rt)
{
    // The element's rectangle at its pivot, scaled by the canvas, in pixels from the bottom left: the engine keeps
    // canvas space apart from screen space, so it is asked for the rectangle as the canvas shows it.
    return rt ? rt->ScreenRect() : Rect{};
}

bool UIDeselector::RectTransformContainsScreenPoint(const Ref<Engine::RectTransform>& rt, Vector2 point)
{
    return rt && RectTransformToScreenSpace(rt).Contains(point);
}

} // namespace Kestrum
