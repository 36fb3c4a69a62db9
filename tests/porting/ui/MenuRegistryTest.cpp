/*
 * Checks that names such as OvixMenu::Pause::Instance() give the menu and element objects the
 * framework has built. The fixture's constructor patches the managers, each test then calls
 * Start(), and Rebuild() has the framework build its menus again so that cached pointers can be
 * compared before and after. The cases cover the refill and its event, an element of the wrong
 * type, a manager without an Inventory menu, and a rebuild after OvixMenu::Fini().
 */
#include "tests/support/PortingTest.h"

#include "engine/assets/Assets.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/Menu.h"
#include "framework/interface/MenuElement.h"
#include "framework/interface/MenuManager.h"
#include "framework/interface/PlayerMenus.h"
#include "framework/interface/menus/MenuInventoryBox.h"
#include "porting/ui/OvixMenu.h"

#include <gmock/gmock.h>

namespace Kestrum
{
namespace
{

using testing::Contains;

class MenuRegistry : public PortingTest
{
protected:
    MenuRegistry()
    {
        PatchManager("SettingsManager", R"({"movementMethod": "None"})");
        // InventoryBox has the type MenuButton here, which lets a later test find the element by
        // name and still get none from the typed lookup. Quit and WaitBox are absent, so their
        // lookups come back empty.
        PatchManager("MenuManager", R"({"menus": [
            {"type": "Menu", "title": "Inventory", "id": 0, "elements": [
                {"type": "MenuButton", "title": "InventoryBox", "ID": 0},
                {"type": "MenuButton", "title": "Pause", "ID": 1},
                {"type": "MenuButton", "title": "PrevSlot", "ID": 2},
                {"type": "MenuButton", "title": "NextSlot", "ID": 3}]},
            {"type": "Menu", "title": "Pause", "id": 13},
            {"type": "Menu", "title": "Options", "id": 12},
            {"type": "Menu", "title": "Hotspot", "id": 1}]})");
    }

    static void Rebuild(Ovix::MenuManager* manager = nullptr)
    {
        Ovix::VaraZirizev::GetPlayerMenus()->RebuildMenus(manager);
    }
};

TEST_F(MenuRegistry, TheCacheHoldsTheFrameworksMenusOnceTheyAreBuiltAndThenTellsItsSubscribers)
{
    Start();
    ASSERT_TRUE(OvixMenu::Pause::Instance());
    EXPECT_EQ(OvixMenu::Pause::Instance(), Ovix::PlayerMenus::GetMenuWithName("Pause"));
    EXPECT_EQ(OvixMenu::Options::Instance()->title, "Options");
    EXPECT_EQ(OvixMenu::Hotspot::Instance()->title, "Hotspot");
    EXPECT_EQ(OvixMenu::Inventory::Instance()->title, "Inventory");
    EXPECT_EQ(OvixMenu::Inventory::Elements::PrevSlot::Instance()->title, "PrevSlot");
    EXPECT_EQ(OvixMenu::Inventory::Elements::Pause::Instance()->title, "Pause");
    // A menu that the game lacks is none, after the framework's warning.
    EXPECT_FALSE(OvixMenu::Quit::Instance());
    EXPECT_THAT(Warnings(), Contains("Couldn't find menu with the name 'Quit'"));

    int raised = 0;
    // The checks inside the handler run during the rebuild, so they show that the cache is already
    // refilled when subscribers are told.
    const Subscription subscription = OvixMenu::OnMenusGenerated.Subscribe([&] {
        ++raised;
        EXPECT_EQ(OvixMenu::WaitBox::Instance(), nullptr);
        EXPECT_EQ(OvixMenu::Pause::Instance(), Ovix::PlayerMenus::GetMenuWithName("Pause"));
    });
    // Holding the old menu keeps its memory in use, so the rebuilt one cannot land on the same
    // address and spoil the comparison below.
    const std::shared_ptr<Ovix::Menu> before = OvixMenu::Pause::Instance();
    Rebuild();
    EXPECT_EQ(raised, 1);
    EXPECT_NE(OvixMenu::Pause::Instance(), before);
    Warnings();
}

TEST_F(MenuRegistry, AnInventoryBoxOfAnotherKindIsNone)
{
    Start();
    EXPECT_TRUE(OvixMenu::Inventory::Instance()->GetElementWithName("InventoryBox"));
    EXPECT_FALSE(OvixMenu::Inventory::Elements::InventoryBox::Instance());
    Warnings();
}

TEST_F(MenuRegistry, WithoutAnInventoryMenuItsElementsKeepWhatTheyHeld)
{
    Start();
    const std::shared_ptr<Ovix::MenuElement> nextSlot = OvixMenu::Inventory::Elements::NextSlot::Instance();
    ASSERT_TRUE(nextSlot);

    const Ref<Ovix::MenuManager> withoutInventory = Engine::Assets::Create<Ovix::MenuManager>();
    withoutInventory->menus.push_back(std::make_shared<Ovix::Menu>());
    withoutInventory->menus.back()->title = "Pause";
    Rebuild(withoutInventory.Get());
    EXPECT_FALSE(OvixMenu::Inventory::Instance());
    // The Inventory entry becomes none, but its elements are left alone: NextSlot still gives the
    // object from the first build.
    EXPECT_EQ(OvixMenu::Inventory::Elements::NextSlot::Instance(), nextSlot);
    EXPECT_FALSE(OvixMenu::Options::Instance());
    EXPECT_TRUE(OvixMenu::Pause::Instance());
    Warnings();
}

TEST_F(MenuRegistry, AfterFiniTheCacheNoLongerFollowsRebuilds)
{
    Start();
    const std::shared_ptr<Ovix::Menu> pause = OvixMenu::Pause::Instance();
    OvixMenu::Fini();
    Rebuild();
    // The rebuild ran after Fini(), so an unchanged pointer shows that the cache no longer
    // listens.
    EXPECT_EQ(OvixMenu::Pause::Instance(), pause);
    Warnings();
}

} // namespace
} // namespace Kestrum
