#include "porting/ui/OvixMenu.h"

#include "framework/core/EventManager.h"
#include "framework/interface/Menu.h"
#include "framework/interface/MenuElement.h"
#include "framework/interface/PlayerMenus.h"
#include "framework/interface/menus/MenuInventoryBox.h"

namespace Kestrum
{

namespace
{

/// What the last refresh found. The framework owns the menus; an entry lasts until the next refresh overwrites it.
struct Cache
{
    std::shared_ptr<Ovix::Menu> inventory;
    std::shared_ptr<Ovix::MenuInventoryBox> inventoryBox;
    std::shared_ptr<Ovix::MenuElement> inventoryPause;
    std::shared_ptr<Ovix::MenuElement> prevSlot;
    std::shared_ptr<Ovix::MenuElement> nextSlot;
    std::shared_ptr<Ovix::Menu> hotspot;
    std::shared_ptr<Ovix::Menu> objectives;
    std::shared_ptr<Ovix::Menu> gameMap;
    std::shared_ptr<Ovix::Menu> options;
    std::shared_ptr<Ovix::Menu> pause;
    std::shared_ptr<Ovix::Menu> quitFromPause;
    std::shared_ptr<Ovix::Menu> quit;
    std::shared_ptr<Ovix::Menu> achievements;
    std::shared_ptr<Ovix::Menu> chapters;
    std::shared_ptr<Ovix::Menu> moreGames;
    std::shared_ptr<Ovix::Menu> overwriteSave;
    std::shared_ptr<Ovix::Menu> messageBox;
    std::shared_ptr<Ovix::Menu> waitBox;
    Subscription generated;
};
RunLocal<Cache> cache;

std::shared_ptr<Ovix::Menu> Lookup(std::string_view name)
{
    return Ovix::PlayerMenus::GetMenuWithName(name);
}

} // namespace

Event<> OvixMenu::OnMenusGenerated;

void OvixMenu::Init()
{
    cache->generated = Ovix::EventManager::OnGenerateMenus.Subscribe(&OvixMenu::Refresh);
}

void OvixMenu::Fini()
{
    cache->generated = {};
}

void OvixMenu::Refresh()
{
    Cache& menus = *cache;
    const std::shared_ptr<Ovix::Menu> inventory = Lookup(Inventory::Name);
    menus.inventory = inventory;
    // Without the menu, its elements keep what they held.
    if (inventory)
    {
        menus.inventoryBox = std::dynamic_pointer_cast<Ovix::MenuInventoryBox>(
            inventory->GetElementWithName(Inventory::Elements::InventoryBox::Name));
        menus.inventoryPause = inventory->GetElementWithName(Inventory::Elements::Pause::Name);
        menus.prevSlot = inventory->GetElementWithName(Inventory::Elements::PrevSlot::Name);
        menus.nextSlot = inventory->GetElementWithName(Inventory::Elements::NextSlot::Name);
    }
    menus.hotspot = Lookup(Hotspot::Name);
    menus.objectives = Lookup(Objectives::Name);
    menus.gameMap = Lookup(GameMap::Name);
    menus.options = Lookup(Options::Name);
    menus.pause = Lookup(Pause::Name);
    menus.quitFromPause = Lookup(QuitFromPause::Name);
    menus.quit = Lookup(Quit::Name);
    menus.achievements = Lookup(Achievements::Name);
    menus.chapters = Lookup(Chapters::Name);
    menus.moreGames = Lookup(MoreGames::Name);
    menus.overwriteSave = Lookup(OverwriteSave::Name);
    menus.messageBox = Lookup(MessageBox::Name);
    menus.waitBox = Lookup(WaitBox::Name);
    OnMenusGenerated();
}

OvixMenu::MenuPtr OvixMenu::Inventory::Instance()
{
    return cache->inventory;
}

std::shared_ptr<Ovix::MenuInventoryBox> OvixMenu::Inventory::Elements::InventoryBox::Instance()
{
    return cache->inventoryBox;
}

OvixMenu::ElementPtr OvixMenu::Inventory::Elements::Pause::Instance()
{
    return cache->inventoryPause;
}

OvixMenu::ElementPtr OvixMenu::Inventory::Elements::PrevSlot::Instance()
{
    return cache->prevSlot;
}

OvixMenu::ElementPtr OvixMenu::Inventory::Elements::NextSlot::Instance()
{
    return cache->nextSlot;
}

OvixMenu::MenuPtr OvixMenu::Hotspot::Instance()
{
    return cache->hotspot;
}

OvixMenu::MenuPtr OvixMenu::WaitBox::Instance()
{
    return cache->waitBox;
}

OvixMenu::MenuPtr OvixMenu::Objectives::Instance()
{
    return cache->objectives;
}

OvixMenu::MenuPtr OvixMenu::GameMap::Instance()
{
    return cache->gameMap;
}

OvixMenu::MenuPtr OvixMenu::Options::Instance()
{
    return cache->options;
}

OvixMenu::MenuPtr OvixMenu::Pause::Instance()
{
    return cache->pause;
}

OvixMenu::MenuPtr OvixMenu::QuitFromPause::Instance()
{
    return cache->quitFromPause;
}

OvixMenu::MenuPtr OvixMenu::MessageBox::Instance()
{
    return cache->messageBox;
}

OvixMenu::MenuPtr OvixMenu::Achievements::Instance()
{
    return cache->achievements;
}

OvixMenu::MenuPtr OvixMenu::OverwriteSave::Instance()
{
    return cache->overwriteSave;
}

OvixMenu::MenuPtr OvixMenu::Chapters::Instance()
{
    return cache->chapters;
}

OvixMenu::MenuPtr OvixMenu::MoreGames::Instance()
{
    return cache->moreGames;
}

OvixMenu::MenuPtr OvixMenu::Quit::Instance()
{
    return cache->quit;
}

} // namespace Kestrum
