/*
 * Looks up the framework's menus by name once per build and keeps the pointers in slots, so that
 * the Instance() calls of the nested types are plain array reads. Init subscribes Refresh to the
 * framework's menu generation, and Fini resets that subscription. Until the first Refresh, every
 * slot is empty.
 */
#include "porting/ui/OvixMenu.h"

#include "framework/core/EventManager.h"
#include "framework/interface/Menu.h"
#include "framework/interface/MenuElement.h"
#include "framework/interface/PlayerMenus.h"
#include "framework/interface/menus/MenuInventoryBox.h"

#include <array>

namespace Kestrum
{

/// The framework owns the menus; an entry lasts until the next refresh overwrites it.
struct OvixMenu::CacheState
{
    // Count stands last in each enum, so it gives the array's size: 14 menus and 3 elements. A new
    // slot also needs its own store call in Refresh, or its Instance() stays empty.
    std::array<MenuPtr, static_cast<std::size_t>(Slot::Count)> menus;
    std::array<ElementPtr, static_cast<std::size_t>(ElementSlot::Count)> elements;
    std::shared_ptr<Ovix::MenuInventoryBox> inventoryBox;
    Subscription generated;
};

RunLocal<OvixMenu::CacheState> OvixMenu::cache;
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
    auto& stored = *cache;
    // Overwrites the slot even when no menu is found, so a menu from an earlier build doesn't
    // linger in it.
    auto store = [&stored](Slot slot, std::string_view name) {
        stored.menus[static_cast<std::size_t>(slot)] = Ovix::PlayerMenus::GetMenuWithName(name);
    };
    auto storeElement = [&stored](const Ovix::Menu& menu, ElementSlot slot, std::string_view name) {
        stored.elements[static_cast<std::size_t>(slot)] = menu.GetElementWithName(name);
    };

    // Must precede the block below, which reads the inventory menu back from its slot.
    store(Slot::Inventory, Inventory::Name);
    // Without the menu, its elements keep what they held.
    if (const MenuPtr inventory = Cached(Slot::Inventory))
    {
        stored.inventoryBox = std::dynamic_pointer_cast<Ovix::MenuInventoryBox>(
            inventory->GetElementWithName(Inventory::Elements::InventoryBox::Name));
        storeElement(*inventory, ElementSlot::Pause, Inventory::Elements::Pause::Name);
        storeElement(*inventory, ElementSlot::PrevSlot, Inventory::Elements::PrevSlot::Name);
        storeElement(*inventory, ElementSlot::NextSlot, Inventory::Elements::NextSlot::Name);
    }
    store(Slot::Hotspot, Hotspot::Name);
    store(Slot::Objectives, Objectives::Name);
    store(Slot::GameMap, GameMap::Name);
    store(Slot::Options, Options::Name);
    store(Slot::Pause, Pause::Name);
    store(Slot::QuitFromPause, QuitFromPause::Name);
    store(Slot::Quit, Quit::Name);
    store(Slot::Achievements, Achievements::Name);
    store(Slot::Chapters, Chapters::Name);
    store(Slot::MoreGames, MoreGames::Name);
    store(Slot::OverwriteSave, OverwriteSave::Name);
    store(Slot::MessageBox, MessageBox::Name);
    store(Slot::WaitBox, WaitBox::Name);
    // Raised last, so that subscribers who call Instance() see the menus of this build in all
    // slots.
    OnMenusGenerated();
}

OvixMenu::MenuPtr OvixMenu::Cached(Slot slot)
{
    return cache->menus[static_cast<std::size_t>(slot)];
}

OvixMenu::ElementPtr OvixMenu::Cached(ElementSlot slot)
{
    return cache->elements[static_cast<std::size_t>(slot)];
}

std::shared_ptr<Ovix::MenuInventoryBox> OvixMenu::Inventory::Elements::InventoryBox::Instance()
{
    return cache->inventoryBox;
}

} // namespace Kestrum
