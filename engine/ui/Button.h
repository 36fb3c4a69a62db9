#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace Engine
{

/// A selectable that acts when it is clicked with the left button or tapped, or submitted while selected.
class Button : public Selectable, public PointerClickHandler, public SubmitHandler
{
public:
    UiEvent<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
    /// Clicks, and shows the pressed state for the fade's length.
    void OnSubmit(BaseEventData& eventData) override;

    static void Describe(TypeBuilder<Button>& type);

private:
    void Press();
    Task ShowPressed();

    TaskHandle pressShown;
};

} // namespace Engine
