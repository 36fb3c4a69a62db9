/*
 * Turns a pointer entering the control into an event system selection, and the loss of that
 * selection into a pointer exit on the control; both do nothing when Awake found no Selectable on
 * the object.
 */
#include "porting/ui/UIHightlight.h"

#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Selectable.h"

namespace Kestrum
{

void UIHightlight::Awake()
{
    _selectable = GetComponent<Engine::Selectable>();
}

void UIHightlight::OnPointerEnter(Engine::PointerEventData&)
{
    const Ref<Engine::EventSystem> eventSystem = Engine::EventSystem::Current();
    if (!eventSystem || eventSystem->AlreadySelecting() || !_selectable || !_selectable->IsInteractable())
        return;
    eventSystem->SetSelectedGameObject(GetGameObject());
}

void UIHightlight::OnDeselect(Engine::BaseEventData&)
{
    if (!_selectable)
        return;
    // Losing the selection brings no pointer data, so a default event is passed on.
    Engine::PointerEventData noData;
    _selectable->OnPointerExit(noData);
}

void UIHightlight::Describe(TypeBuilder<UIHightlight>&) {}
ENGINE_REGISTER(UIHightlight);

} // namespace Kestrum
