#include "bench/FrameworkGame.h"

#include "framework/core/VaraZirizev.h"
#include "framework/interface/Menu.h"
#include "framework/interface/PlayerMenus.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

namespace
{

/// Twenty framework-drawn menus of four buttons each, of which three show by their appear types (two always, one
/// from the start); the others wait for a hotspot, speech, a key, an interaction, a cutscene or a script.
std::string Menus(int count)
{
    constexpr std::string_view shown[] = {"DuringGameplay", "ExceptWhenPaused", "Manual"};
    constexpr std::string_view waiting[] = {"Manual",
                                            "MouseOver",
                                            "OnHotspot",
                                            "WhenSpeechPlays",
                                            "OnInputKey",
                                            "OnInteraction",
                                            "DuringCutscene",
                                            "DuringConversation",
                                            "WhileLoading",
                                            "OnContainer",
                                            "WhileInventorySelected",
                                            "OnViewDocument"};
    std::string menus = R"("hasUpgraded": true, "menus": [)";
    for (int i = 0; i < count; ++i)
    {
        const bool shows = i < 3;
        const std::string_view appearType =
            shows ? shown[i] : waiting[static_cast<std::size_t>(i - 3) % std::size(waiting)];
        if (i > 0)
            menus += ", ";
        menus += R"({"type": "Menu", "id": )" + std::to_string(i) + R"(, "title": "Menu)" + std::to_string(i) +
                 R"(", "appearType": ")" + std::string(appearType) + R"(", "enabledOnStart": )" +
                 (shows ? "true" : "false") +
                 R"(, "toggleKey": "FlashHotspots", "sizeType": "Manual", "manualSize": [20, 30], "elements": [)";
        for (int e = 0; e < 4; ++e)
            menus += std::string(e ? ", " : "") + R"({"type": "MenuButton", "ID": )" + std::to_string(e) +
                     R"(, "title": "Button)" + std::to_string(e) + R"(", "label": "Choice )" + std::to_string(e) +
                     R"(", "isClickable": true})";
        menus += "]}";
    }
    return menus + "]";
}

/// A gameplay frame, not drawn, with twenty menus loaded and three showing: it should take at most 50 us and
/// allocate nothing while nothing changes. Without menus, the same frame shows what the rest of it costs.
void MenusFrame(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    BenchGame game({"Main"});
    const bool started = StartFramework(game, {}, R"("blackOutWhenInitialising": false)", Menus(count));
    const Engine::Ref<Ovix::PlayerMenus> playerMenus = Ovix::VaraZirizev::GetPlayerMenus();
    if (!started || !playerMenus || static_cast<int>(Ovix::PlayerMenus::GetMenus().size()) != count)
    {
        state.SkipWithError("The menus did not start");
        return;
    }
    game.MeasureFrames(state, 10);
    int showing = 0;
    for (const std::shared_ptr<Ovix::Menu>& menu : Ovix::PlayerMenus::GetMenus())
        showing += menu->IsOn() ? 1 : 0;
    if (showing != std::min(count, 3))
        state.SkipWithError(("Expected three menus on, found " + std::to_string(showing)).c_str());
}

} // namespace

BENCHMARK(MenusFrame)->Arg(0)->Arg(20)->ArgName("menus")->Unit(benchmark::kMicrosecond);
