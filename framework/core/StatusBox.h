#pragma once

#include "framework/core/Vocabulary.h"

#include <string>
#include <string_view>
#include <vector>

namespace Ovix
{

/// The on-screen status window for the designer: the game state, the player, and what runs at the moment. The state
/// handler draws it last in every GUI pass, when the settings show it in builds.
class StatusBox
{
public:
    static constexpr int windowID = 10;
    static constexpr std::string_view title = "Ovix status";
    /// The resource of the window's looks, a GuiSkin.
    static constexpr std::string_view skinResource = "SceneManagerSkin";
    static constexpr float width = 260;
    /// The height of the title bar, and of each line.
    static constexpr float lineHeight = 21;

    static void DrawDebugWindow();
    /// Where the window is now: the player may drag it by its title bar.
    static Rect WindowRect();
    /// The window's lines, as it draws them below its title.
    static void CollectLines(std::vector<std::string>& lines);

private:
    static void Drag(Rect& rect);
};

} // namespace Ovix
