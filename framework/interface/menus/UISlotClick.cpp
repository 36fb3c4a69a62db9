/*
 * Answers the selection of a button with a hover sound and a mouse-over event. Setup supplies the
 * menu, element and slot; OnSelect locks the weak references for the length of the call and stops
 * if either has expired or the menu cannot be controlled by keyboard in the current game state.
 */
#include "framework/interface/menus/UISlotClick.h"

#include "framework/core/EventManager.h"
#include "framework/core/SceneSettings.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/Menu.h"
#include "framework/interface/MenuElement.h"

namespace Ovix
{

void UISlotClick::Setup(std::shared_ptr<Menu> newMenu, std::shared_ptr<MenuElement> element, int newSlot)
{
    // A null menu leaves an earlier binding untouched, element and slot included.
    if (!newMenu)
        return;
    menu = newMenu;
    menuElement = element;
    slot = newSlot;
}

void UISlotClick::OnSelect(Engine::BaseEventData& /*eventData*/)
{
    const std::shared_ptr<MenuElement> element = menuElement.lock();
    const std::shared_ptr<Menu> heldMenu = menu.lock();
    if (!element || !heldMenu)
        return;
    const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler();
    if (!stateHandler || !heldMenu->CanCurrentlyKeyboardControl(stateHandler->GetGameState()))
        return;
    // The sound is optional; the event below is raised with or without it.
    if (const Ref<Engine::AudioClip> sound = element->GetHoverSound(slot))
        if (const Ref<SceneSettings> sceneSettings = VaraZirizev::GetSceneSettings())
            sceneSettings->PlayDefaultSound(sound, false);
    if (const Ref<EventManager> events = VaraZirizev::GetEventManager())
        events->Call_OnMouseOverMenuElement(heldMenu, element, slot);
}

void UISlotClick::Describe(TypeBuilder<UISlotClick>& type)
{
    type.Field("slot", &UISlotClick::slot);
}
ENGINE_REGISTER(UISlotClick);

} // namespace Ovix
