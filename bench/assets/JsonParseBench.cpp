/*
 * Measures how fast JSON scene text is parsed into a node and written back, on text that SceneOf
 * makes for the number of objects asked.
 */
#include "engine/assets/Json.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

namespace
{

/// A scene as designers write it: objects with a transform and a sprite.
std::string SceneOf(int objects)
{
    std::string text = "{\n  \"objects\": [\n";
    for (int i = 0; i < objects; ++i)
    {
        // Values repeat by remainders, so object 150 stands at 50.5 and -2.25. The last object
        // gets no comma, which JSON does not allow before a closing bracket.
        text += fmt::format("    {{\"name\": \"Prop{}\", \"position\": [{}.5, -{}.25, 0], \"rotation\": [0, 0, {}], "
                            "\"scale\": [1, 1, 1], \"layer\": \"Default\",\n"
                            "     \"components\": [{{\"type\": \"SpriteRenderer\", \"sprite\": \"art/prop{}.svg\", "
                            "\"sortingOrder\": {}, \"color\": \"#ffffffff\"}}]}}{}\n",
                            i, i % 100, i % 37, i % 360, i % 12, i % 5, i + 1 < objects ? "," : "");
    }
    return text + "  ]\n}\n";
}

void ParseScene(benchmark::State& state)
{
    const std::string text = SceneOf(static_cast<int>(state.range(0)));
    std::string error;
    for (auto _ : state)
    {
        auto node = Engine::Json::Parse(text, error);
        if (!node)
            state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(node);
    }
    // Lets the result be given as bytes a second, comparable between the two sizes.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void WriteScene(benchmark::State& state)
{
    std::string error;
    // Parsed before the loop, so that only the writing is timed.
    const auto node = Engine::Json::Parse(SceneOf(static_cast<int>(state.range(0))), error);
    for (auto _ : state)
        benchmark::DoNotOptimize(Engine::Json::Write(*node));
}

} // namespace

BENCHMARK(ParseScene)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteScene)->Arg(10'000)->Unit(benchmark::kMillisecond);
