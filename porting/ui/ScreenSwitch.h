#pragma once

#include <memory>
#include <string_view>

namespace Ovix
{
class Menu;
}

namespace Kestrum
{

class OvixMenuComponentBase;

/// The two ways in which the game's screens lead to each other: the title scene cross-fades, and screens over a game
/// fade out into the next one.
namespace ScreenSwitch
{

/// The scene of the title screen.
inline constexpr std::string_view titleSceneName = "MainMenu";

/// The framework's menu of that title, or none, without the lookup's warning: callers that run while the menus are
/// built, or in games without that menu, test for none themselves.
std::shared_ptr<Ovix::Menu> MenuNamed(std::string_view menuName);
/// Fades the visible menus out and the named one in after them; nothing when there is no such menu.
void CrossFade(std::string_view menuName);
/// Back from a sub-screen: to the title in the title scene (or just off, without a title menu), else to the pause
/// menu.
void Back(OvixMenuComponentBase& from);
bool IsInTitleScene();

} // namespace ScreenSwitch

} // namespace Kestrum
