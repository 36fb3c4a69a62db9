#pragma once

#include "engine/ui/EventHandlers.h"
#include "framework/core/Vocabulary.h"

#include <memory>

namespace Ovix
{

class Menu;
class MenuElement;

/// Put on an engine-UI button when an element binds to it: when the pad or keys select the button, it plays the
/// element's hover sound and raises the mouse-over-menu event for its slot. Pointer hovering is the menus' own.
class UISlotClick : public Component, public Engine::SelectHandler
{
public:
    int slot = 0;

    void Setup(std::shared_ptr<Menu> menu, std::shared_ptr<MenuElement> element, int slot);
    std::shared_ptr<Menu> GetMenu() const { return menu.lock(); }
    std::shared_ptr<MenuElement> GetElement() const { return menuElement.lock(); }

    void OnSelect(Engine::BaseEventData& eventData) override;

    static void Describe(TypeBuilder<UISlotClick>& type);

protected:
    /// Held weakly: the menus own their elements, and a button outlives a rebuilt menu.
    std::weak_ptr<Menu> menu;
    std::weak_ptr<MenuElement> menuElement;
};

} // namespace Ovix
