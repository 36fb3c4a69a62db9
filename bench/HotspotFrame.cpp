/*
 * Measures undrawn gameplay frames of a scene full of hotspots, alone or with characters walking
 * through it. Both benchmarks describe their scene as JSON text, bring it up with StartFramework,
 * and only then set the icon texture on the running settings manager. Each checks the state of the
 * scene after measuring, so that a run in which the icons or the walkers did nothing ends as an
 * error and not as a good time.
 */
#include "bench/FrameworkGame.h"

#include "engine/assets/Assets.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "framework/characters/NPC.h"
#include "framework/characters/Paths.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/Hotspot.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <string>
#include <vector>

namespace
{

/// Fifty hotspots on a ten by five grid, each with a use button.
std::string Hotspots()
{
    std::string objects;
    for (int i = 0; i < 50; ++i)
    {
        if (i > 0)
            objects += ",";
        // The index is split into column and row, centred near the origin: i = 49 gives x = 49 %
        // 10 - 5 = 4 and y = 49 / 10 - 2 = 2, so the grid runs from (-5, -2) to (4, 2).
        objects += R"({"name": "Spot)" + std::to_string(i) + R"(", "position": [)" + std::to_string(i % 10 - 5) + ", " +
                   std::to_string(i / 10 - 2) +
                   R"(], "components": [{"type": "BoxCollider2D"}, {"type": "Hotspot", "provideUseInteraction": true,)"
                   R"( "useButtons": [{"iconID": 0}]}]})";
    }
    return objects;
}

/// A gameplay frame with 50 hotspots whose icons always show, in screen or world space: it should allocate nothing.
void HotspotFrame(benchmark::State& state)
{
    const bool inWorldSpace = state.range(0) != 0;
    const std::string objects = Hotspots();
    BenchGame game({"Main"});
    const bool started = StartFramework(game, objects,
                                        std::string(R"("blackOutWhenInitialising": false, "movementMethod": "None",)") +
                                            R"( "hotspotIconDisplay": "Always", "hotspotDrawing": ")" +
                                            (inWorldSpace ? "WorldSpace" : "ScreenSpace") + R"(")");
    const Engine::Ref<Ovix::SettingsManager> settings = Ovix::VaraZirizev::GetSettingsManager();
    // The last of the fifty, so finding it shows that the list was read to its end; it also serves
    // as the sample for the check after the measurement.
    const Engine::Ref<Engine::GameObject> last = Engine::GameObject::Find("Spot49");
    if (!started || !settings || !last)
    {
        state.SkipWithError("The framework did not start");
        return;
    }
    settings->hotspotIconTexture = Engine::Assets::Create<Engine::Texture>(4, 4, Engine::Color::white);
    game.MeasureFrames(state);
    // Read after the frames have run, as the alpha is a result of them. Anything but exactly 1
    // means that this icon was not fully shown.
    if (last->GetComponent<Ovix::Hotspot>()->iconAlpha != 1)
        state.SkipWithError("The icons did not show");
}

/// A gameplay frame, not drawn, with the fifty hotspots and twenty characters walking to and fro along their paths: it
/// should take at most 100 us and allocate nothing.
void WalkingFrame(benchmark::State& state)
{
    std::string objects = Hotspots();
    for (int i = 0; i < 20; ++i)
    {
        // Gives each walker a lane of its own, half a unit from the next: from -5 for i = 0 to 4.5
        // for i = 19.
        const std::string y = std::to_string(float(i) * 0.5f - 5);
        // In a fmt string {{ and }} stand for single braces, while {0} and {1} put in the index
        // and the lane, used several times each. The walker starts on the first node of its route
        // and has 16 units to go before it turns at x = 8.
        objects +=
            fmt::format(R"(, {{"name": "Walker{0}", "position": [-8, {1}, 0], "components": [{{"type": "NPC"}}]}})"
                        R"(, {{"name": "Route{0}", "position": [-8, {1}, 0], "components": [{{"type": "Paths",)"
                        R"( "pathType": "PingPong", "nodes": [[-8, {1}], [8, {1}]]}}]}})",
                        i, y);
    }
    BenchGame game({"Main"});
    const bool started =
        StartFramework(game, objects,
                       R"("blackOutWhenInitialising": false, "hotspotIconDisplay": "Always", "cameraPerspective": )"
                       R"("TwoD", "movingTurning": "Engine2D")");
    const Engine::Ref<Ovix::SettingsManager> settings = Ovix::VaraZirizev::GetSettingsManager();
    if (!started || !settings)
    {
        state.SkipWithError("The framework did not start");
        return;
    }
    settings->hotspotIconTexture = Engine::Assets::Create<Engine::Texture>(4, 4, Engine::Color::white);
    std::vector<Engine::Ref<Ovix::NPC>> walkers;
    for (int i = 0; i < 20; ++i)
    {
        const auto walker = Engine::GameObject::Find("Walker" + std::to_string(i))->GetComponent<Ovix::NPC>();
        // The path is given from code once the scene is up, pairing walker and route by their
        // number; the JSON does not link them.
        walker->SetPath(Engine::GameObject::Find("Route" + std::to_string(i))->GetComponent<Ovix::Paths>(),
                        Ovix::PathSpeed::Walk, 1, 0);
        walkers.push_back(walker);
    }
    // Long enough for every walker to be under way.
    game.MeasureFrames(state, 60);
    // One character that is not moving spoils the whole result, since the frame would then be
    // cheaper than the one meant to be measured. The return keeps it to a single error.
    for (const Engine::Ref<Ovix::NPC>& walker : walkers)
        if (walker->charState != Ovix::CharState::Move)
        {
            state.SkipWithError("A character stopped walking");
            return;
        }
}

} // namespace

BENCHMARK(WalkingFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(HotspotFrame)->Arg(0)->Arg(1)->ArgName("worldSpace")->Unit(benchmark::kMicrosecond);
