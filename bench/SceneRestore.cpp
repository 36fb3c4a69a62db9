#include "bench/FrameworkGame.h"

#include "framework/core/VaraZirizev.h"
#include "framework/save/LevelStorage.h"

#include "engine/scene/GameObject.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <string>

namespace
{

/// Restoring a scene of n remembered objects, each with its place, its presence, its name and its visibility, from
/// the record stored as it was left: the cost should grow with n and no faster.
void SceneRestore(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    std::string objects;
    for (int i = 1; i <= count; ++i)
    {
        if (i > 1)
            objects += ",";
        objects +=
            fmt::format(R"({{"name": "Prop{0}", "position": [{1}, {2}], "components": [{{"type": "SpriteRenderer"}},)"
                        R"({{"type": "RememberTransform", "saveScenePresence": true, "constantID": {0}}},)"
                        R"({{"type": "RememberName", "constantID": {0}}},)"
                        R"({{"type": "RememberVisibility", "constantID": {0}}}]}})",
                        i, i % 100, i / 100);
    }
    BenchGame game({"Main"});
    const bool started =
        StartFramework(game, objects, R"("blackOutWhenInitialising": false, "movementMethod": "None")");
    const Engine::Ref<Ovix::LevelStorage> storage = Ovix::VaraZirizev::GetLevelStorage();
    if (!started || !storage)
    {
        state.SkipWithError("The framework did not start");
        return;
    }
    storage->StoreCurrentLevelData();
    const Ovix::SingleLevelData* stored = storage->GetLevelData();
    if (!stored || static_cast<int>(stored->allTransformData.size()) != count ||
        static_cast<int>(stored->allScriptData.size()) != 2 * count)
    {
        state.SkipWithError("The scene was not stored whole");
        return;
    }
    // The last object is moved and renamed before each restore, to see that the restore reaches it.
    const Engine::Ref<Engine::GameObject> last = Engine::GameObject::Find("Prop" + std::to_string(count));

    for (auto _ : state)
    {
        state.PauseTiming();
        last->GetTransform()->SetPosition({-1, -1, 0});
        last->SetName("Moved");
        state.ResumeTiming();
        storage->ReturnCurrentLevelData();
    }
    if (last->Name() != "Prop" + std::to_string(count) || last->GetTransform()->Position().x < 0)
        state.SkipWithError("The scene was not restored");
    state.SetComplexityN(count);
    state.counters["objects"] = static_cast<double>(count);
}

} // namespace

BENCHMARK(SceneRestore)->Arg(200)->Arg(2000)->Arg(20000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
