/*
 * Finds menus by title and moves between them. Back chooses its route by the active scene: the
 * title scene goes through CrossFade, any other hands over to the calling component's own
 * turn-off.
 */
#include "porting/ui/ScreenSwitch.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/Menu.h"
#include "framework/interface/PlayerMenus.h"
#include "porting/ui/OvixMenu.h"
#include "porting/ui/OvixMenuComponentBase.h"

namespace Kestrum::ScreenSwitch
{

std::shared_ptr<Ovix::Menu> MenuNamed(std::string_view menuName)
{
    // Empty entries are skipped, and the first menu with the title wins.
    for (const std::shared_ptr<Ovix::Menu>& menu : Ovix::PlayerMenus::GetMenus())
        if (menu && menu->title == menuName)
            return menu;
    return nullptr;
}

void CrossFade(std::string_view menuName)
{
    const std::shared_ptr<Ovix::Menu> menu = Ovix::PlayerMenus::GetMenuWithName(menuName);
    const Ref<Ovix::PlayerMenus> menus = Ovix::VaraZirizev::GetPlayerMenus();
    if (menu && menus)
        menus->CrossFade(menu);
}

bool IsInTitleScene()
{
    const Ref<Engine::Scene> scene = Engine::Scenes::Active();
    // With no active scene the answer is false, so Back takes the pause menu route.
    return scene && scene->Name() == titleSceneName;
}

void Back(OvixMenuComponentBase& from)
{
    if (!IsInTitleScene())
    {
        from.TurnOffTo(std::string(OvixMenu::Pause::Name), true, -1);
        return;
    }
    // Checked first because CrossFade does nothing for a missing menu, which would leave the
    // sub-screen on.
    if (Ovix::PlayerMenus::GetMenuWithName(OvixMenu::Title::Name))
        CrossFade(OvixMenu::Title::Name);
    else if (const std::shared_ptr<Ovix::Menu> own = from.GetOvixMenu())
        own->TurnOff(true);
}

} // namespace Kestrum::ScreenSwitch
