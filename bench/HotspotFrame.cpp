#include "bench/FrameworkGame.h"

#include "engine/assets/Assets.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/Hotspot.h"

#include <benchmark/benchmark.h>

#include <string>

namespace
{

/// A gameplay frame with 50 hotspots whose icons always show, in screen or world space: it should allocate nothing.
void HotspotFrame(benchmark::State& state)
{
    const bool inWorldSpace = state.range(0) != 0;
    std::string objects;
    for (int i = 0; i < 50; ++i)
    {
        if (i > 0)
            objects += ",";
        objects += R"({"name": "Spot)" + std::to_string(i) + R"(", "position": [)" + std::to_string(i % 10 - 5) + ", " +
                   std::to_string(i / 10 - 2) +
                   R"(], "components": [{"type": "BoxCollider2D"}, {"type": "Hotspot", "provideUseInteraction": true,)"
                   R"( "useButtons": [{"iconID": 0}]}]})";
    }
    BenchGame game({"Main"});
    const bool started = StartFramework(game, objects,
                                        std::string(R"("blackOutWhenInitialising": false, "movementMethod": "None",)") +
                                            R"( "hotspotIconDisplay": "Always", "hotspotDrawing": ")" +
                                            (inWorldSpace ? "WorldSpace" : "ScreenSpace") + R"(")");
    const Engine::Ref<Ovix::SettingsManager> settings = Ovix::VaraZirizev::GetSettingsManager();
    const Engine::Ref<Engine::GameObject> last = Engine::GameObject::Find("Spot49");
    if (!started || !settings || !last)
    {
        state.SkipWithError("The framework did not start");
        return;
    }
    settings->hotspotIconTexture = Engine::Assets::Create<Engine::Texture>(4, 4, Engine::Color::white);
    game.MeasureFrames(state);
    if (last->GetComponent<Ovix::Hotspot>()->iconAlpha != 1)
        state.SkipWithError("The icons did not show");
}

} // namespace

BENCHMARK(HotspotFrame)->Arg(0)->Arg(1)->ArgName("worldSpace")->Unit(benchmark::kMicrosecond);
