#include "bench/FrameworkGame.h"

#include "engine/assets/Assets.h"
#include "engine/render/Texture.h"
#include "framework/save/SaveFileHandler_SystemFile.h"
#include "framework/save/ScreenshotCache.h"

#include <benchmark/benchmark.h>

namespace
{

constexpr int slots = 50;

/// Fills every slot of profile 0 with a small save and a screenshot of `size` pixels.
bool WriteSlots(Ovix::SaveFileHandler_SystemFile& files, int size)
{
    const Engine::Ref<Engine::Texture> picture =
        Engine::Assets::Create<Engine::Texture>(size, size * 9 / 16, Engine::Color{0.2f, 0.4f, 0.6f, 1});
    for (int saveID = 0; saveID < slots; ++saveID)
    {
        Ovix::SaveFile slot(saveID, 0, "", "", saveID == 0, picture, "", 0);
        files.Save(slot, "Json{}||");
        files.SaveScreenshot(slot);
    }
    return files.GatherSaveFiles(0).size() == slots;
}

/// Gathers all fifty slots with their screenshots, as every save and every look for a saved game does. Once the
/// pictures are decoded a gather only looks at the files; the counter "decodes" shows that none is decoded again.
/// The second argument 1 forgets the pictures before each gather, for the cost that the cache saves.
void SaveSlotGathering(benchmark::State& state)
{
    BenchGame game({"Main"});
    if (!StartFramework(game, {},
                        R"("showDebugLogs": "Never", "takeSaveScreenshots": true, "saveTimeDisplay": "TimeAndDate",
                           "useJsonSerialization": true)"))
    {
        state.SkipWithError("The framework did not start");
        return;
    }
    Ovix::SaveFileHandler_SystemFile files;
    if (!WriteSlots(files, static_cast<int>(state.range(0))))
    {
        state.SkipWithError("The slots were not written");
        return;
    }
    const int before = Ovix::ScreenshotCache::DecodeCount();
    const bool cold = state.range(1) != 0;
    for (auto _ : state)
    {
        if (cold)
            for (const Ovix::SaveFile& slot : files.GatherSaveFiles(0))
                Ovix::ScreenshotCache::Forget(slot.screenshotFilename);
        benchmark::DoNotOptimize(files.GatherSaveFiles(0));
    }
    state.counters["decodes"] =
        benchmark::Counter(Ovix::ScreenshotCache::DecodeCount() - before, benchmark::Counter::kAvgIterations);
}
BENCHMARK(SaveSlotGathering)->ArgsProduct({{320, 1280}, {0, 1}})->Unit(benchmark::kMicrosecond);

} // namespace
