#include "engine/ui/Button.h"

#include "engine/core/Time.h"
#include "engine/ui/PointerEventData.h"

namespace Engine
{

void Button::OnPointerClick(PointerEventData& eventData)
{
    if (eventData.button != PointerEventData::InputButton::Left)
        return;
    Press();
}

void Button::OnSubmit(BaseEventData&)
{
    Press();
    // The click may have switched it off.
    if (!IsActiveAndEnabled() || !IsInteractable())
        return;
    DoStateTransition(SelectionState::Pressed, false);
    RestartTask(pressShown, ShowPressed());
}

void Button::Press()
{
    if (!IsActiveAndEnabled() || !IsInteractable())
        return;
    onClick.Invoke();
}

Task Button::ShowPressed()
{
    // In real time, so that a submit shows while the game is paused at time scale 0.
    co_await RealSeconds(colors.fadeDuration);
    DoStateTransition(CurrentSelectionState(), false);
}

void Button::Describe(TypeBuilder<Button>& type)
{
    type.Base<Selectable>().Field("onClick", &Button::onClick).Method("Press", &Button::Press);
}
ENGINE_REGISTER(Button);

} // namespace Engine
