#include "bench/BenchGame.h"
#include "bench/BenchSprite.h"

#include "engine/scene/Scenes.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

namespace
{

/// Objects laid out on a grid, each with a position and a sprite, as a designer writes them.
std::string SpriteObjects(int count)
{
    std::string objects;
    objects.reserve(static_cast<std::size_t>(count) * 140);
    for (int i = 0; i < count; ++i)
        fmt::format_to(std::back_inserter(objects),
                       R"({}{{"name": "Sprite{}", "position": [{}, {}, 0], "components": [{{"type": "BenchSprite", )"
                       R"("sprite": "art/leaf.svg", "color": "#80c040", "sortingOrder": {}}}]}})",
                       i ? ",\n" : "", i, i % 100, i / 100, i % 7);
    return objects;
}

/// From asking for the scene to the end of the frame that opens it: reading, making, waking and starting.
void LoadSceneOfSprites(benchmark::State& state)
{
    BenchGame game({"Empty", "Sprites"});
    game.WriteScene("Sprites", SpriteObjects(static_cast<int>(state.range(0))));
    if (!game.Start(state))
        return;

    // Once untimed, to see that every object arrives.
    const auto count = static_cast<std::size_t>(state.range(0));
    if (!game.Open("Sprites") || Engine::Scenes::Active()->GetComponents<BenchSprite>().size() != count)
    {
        state.SkipWithError("The scene did not load whole");
        return;
    }
    game.Open("Empty");

    for (auto _ : state)
    {
        game.Open("Sprites");
        state.PauseTiming();
        game.Open("Empty");
        state.ResumeTiming();
    }
    state.counters["objects"] = static_cast<double>(state.range(0));
}

} // namespace

BENCHMARK(LoadSceneOfSprites)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
