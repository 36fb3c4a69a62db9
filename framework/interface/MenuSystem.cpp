/*
 * Updates the pause menu's save button as that menu turns on, and asks an event system whether the
 * pointer or a new touch lies on engine UI. The methods are static and keep no state, looking up
 * what they need on each call.
 */
#include "framework/interface/MenuSystem.h"

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/Menu.h"
#include "framework/interface/MenuElement.h"
#include "framework/interface/PlayerMenus.h"

namespace Ovix
{

void MenuSystem::OnMenuEnable(std::shared_ptr<Menu> menu)
{
    if (!menu || menu->title != "Pause")
        return;
    if (const std::shared_ptr<MenuElement> saveButton = menu->GetElementWithName("SaveButton"))
        saveButton->SetVisible(!PlayerMenus::IsSavingLocked(nullptr, false));
    // Must follow the visibility change, since the visible list and an automatic size are worked
    // out from it.
    menu->Recalculate();
}

void MenuSystem::OnElementClick(std::shared_ptr<Menu> /*menu*/, std::shared_ptr<MenuElement> /*element*/, int /*slot*/,
                                int /*buttonPressed*/)
{
    // The game's own code answers through the event hub's OnMenuElementClick; nothing is done here.
}

bool MenuSystem::IsPointerOverEngineUI(bool touchBeganOnly)
{
    Ref<Engine::EventSystem> eventSystem;
    if (const Ref<PlayerMenus> playerMenus = VaraZirizev::GetPlayerMenus())
        eventSystem = playerMenus->EventSystem();
    // The player menus' own event system comes first; the engine's current one stands in when they
    // have none.
    if (!eventSystem)
        eventSystem = Engine::EventSystem::Current();
    if (!eventSystem)
        return false;
    if (!touchBeganOnly)
        return eventSystem->IsPointerOverGameObject();
    for (int i = 0; i < Engine::Input::TouchCount(); ++i)
    {
        const Engine::Touch touch = Engine::Input::GetTouch(i);
        // The first touch that began this frame decides the answer.
        if (touch.phase == Engine::TouchPhase::Began)
            return eventSystem->IsPointerOverGameObject(touch.fingerId);
    }
    return false;
}

void MenuSystem::Describe(TypeBuilder<MenuSystem>&) {}
ENGINE_REGISTER(MenuSystem);

} // namespace Ovix
