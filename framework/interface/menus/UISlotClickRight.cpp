/*
 * Adds right clicks to the slot handler by two routes, a button polled each frame and the pointer
 * event. Both meet in RightClick, which hands the click to the element with the slot given at
 * setup.
 */
#include "framework/interface/menus/UISlotClickRight.h"

#include "engine/ui/PointerEventData.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/Menu.h"
#include "framework/interface/MenuElement.h"
#include "framework/interface/PlayerInput.h"
#include "framework/interface/PlayerMenus.h"

namespace Ovix
{

void UISlotClickRight::Update()
{
    // Also true before Setup has run.
    if (menuElement.expired())
        return;
    const Ref<PlayerInput> playerInput = VaraZirizev::GetPlayerInput();
    if (!playerInput || !playerInput->InputGetButtonDown("InteractionB"))
        return;
    const Ref<PlayerMenus> playerMenus = VaraZirizev::GetPlayerMenus();
    // The button press belongs to no particular object, so the selection decides which handler
    // acts; otherwise one press would reach every slot with such a handler.
    if (playerMenus && playerMenus->IsEventSystemSelectingObject(GetGameObject()))
        RightClick();
}

void UISlotClickRight::OnPointerClick(Engine::PointerEventData& eventData)
{
    if (eventData.button == Engine::PointerEventData::InputButton::Right)
        RightClick();
}

void UISlotClickRight::RightClick()
{
    // Held for the call: the click may rebuild the menus.
    const std::shared_ptr<MenuElement> element = menuElement.lock();
    const std::shared_ptr<Menu> heldMenu = menu.lock();
    if (element && heldMenu)
        element->ProcessClick(heldMenu, slot, MouseState::RightClick);
}

void UISlotClickRight::Describe(TypeBuilder<UISlotClickRight>& type)
{
    type.Base<UISlotClick>();
}
ENGINE_REGISTER(UISlotClickRight);

} // namespace Ovix
