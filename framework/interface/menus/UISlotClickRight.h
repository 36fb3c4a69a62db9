#pragma once

#include "framework/interface/menus/UISlotClick.h"

namespace Ovix
{

/// A slot handler that also turns a right click, or "InteractionB" while the button is selected, into a right click
/// on the element's slot.
class UISlotClickRight final : public UISlotClick, public Engine::PointerClickHandler
{
public:
    void Update() override;
    void OnPointerClick(Engine::PointerEventData& eventData) override;

    static void Describe(TypeBuilder<UISlotClickRight>& type);

private:
    void RightClick();
};

} // namespace Ovix
