/*
 * Turns an input axis into single steps of one menu element. Enabling looks the element up by name
 * in the menu of this object's canvas, and each frame compares the axis with a dead zone around
 * zero. The flag allowScrollWheel is the latch between the two: leaving the zone clears it,
 * resting inside sets it again.
 */
#include "framework/interface/menus/MousewheelScrollingUI.h"

#include "engine/ui/Canvas.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/InputMap.h"
#include "framework/interface/Menu.h"
#include "framework/interface/MenuElement.h"
#include "framework/interface/Ovix_ShiftInventory.h"
#include "framework/interface/PlayerMenus.h"

namespace Ovix
{

void MousewheelScrollingUI::OnEnable()
{
    if (element || !VaraZirizev::GetPlayerMenus())
        return;
    const std::shared_ptr<Menu> menu = PlayerMenus::GetMenuWithCanvas(GetComponent<Engine::Canvas>());
    if (menu && !elementToScroll.empty())
        element = menu->GetElementWithName(elementToScroll);
}

void MousewheelScrollingUI::Update()
{
    if (!element)
        return;
    // A missing axis counts as 0, which is a rest. With a threshold of 0.05, readings of 0, 0.1,
    // 0.1, 0 shift once, at the first 0.1.
    const float value = InputMap::Axis(inputName).value_or(0);
    if (value > inputThreshold)
    {
        if (allowScrollWheel)
            element->Shift(Ovix_ShiftInventory::ShiftPrevious, 1);
        allowScrollWheel = false;
    }
    else if (value < -inputThreshold)
    {
        if (allowScrollWheel)
            element->Shift(Ovix_ShiftInventory::ShiftNext, 1);
        allowScrollWheel = false;
    }
    else
        allowScrollWheel = true;
}

void MousewheelScrollingUI::Describe(TypeBuilder<MousewheelScrollingUI>& type)
{
    type.Field("inputName", &MousewheelScrollingUI::inputName)
        .Field("elementToScroll", &MousewheelScrollingUI::elementToScroll)
        .Field("allowScrollWheel", &MousewheelScrollingUI::allowScrollWheel)
        .Field("inputThreshold", &MousewheelScrollingUI::inputThreshold);
}
ENGINE_REGISTER(MousewheelScrollingUI);

} // namespace Ovix
