#pragma once

#include <string_view>

namespace Kestrum
{

class OvixMenuComponentBase;

/// The two ways in which the game's screens lead to each other: the title scene cross-fades, and screens over a game
/// fade out into the next one.
namespace ScreenSwitch
{

/// The scene of the title screen.
inline constexpr std::string_view titleSceneName = "MainMenu";

/// Fades the visible menus out and the named one in after them; nothing when there is no such menu.
void CrossFade(std::string_view menuName);
/// Back from a sub-screen: to the title in the title scene (or just off, without a title menu), else to the pause
/// menu.
void Back(OvixMenuComponentBase& from);
bool IsInTitleScene();

} // namespace ScreenSwitch

} // namespace Kestrum
