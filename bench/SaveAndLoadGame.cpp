#include "bench/FrameworkGame.h"

#include "framework/core/EventManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/save/FileFormatHandler_Binary.h"
#include "framework/save/FileFormatHandler_Json.h"
#include "framework/save/FileFormatHandler_Xml.h"
#include "framework/save/LevelStorage.h"
#include "framework/save/SaveSystem.h"
#include "framework/save/Serializer.h"
#include "framework/save/iSaveFileHandler.h"
#include "framework/save/remember/HotspotData.h"
#include "framework/save/remember/TransformData.h"

#include <benchmark/benchmark.h>

#include <map>

namespace
{

constexpr int visitedScenes = 50;
constexpr int objectsPerScene = 200;

/// Keeps the slots in memory, so that what is timed is the save system's own work and not the disk's.
class MemorySlots final : public Ovix::iSaveFileHandler
{
public:
    std::string GetDefaultSaveLabel(int saveID) override { return "Save " + std::to_string(saveID); }
    void DeleteAll(int) override { slots.clear(); }
    bool Delete(const Ovix::SaveFile& saveFile) override { return slots.erase(saveFile.saveID) > 0; }
    void Save(const Ovix::SaveFile& saveFile, const std::string& dataToSave) override
    {
        slots[saveFile.saveID] = dataToSave;
        Ovix::VaraZirizev::GetSaveSystem()->OnFinishSaveRequest(saveFile, true);
    }
    std::string Load(const Ovix::SaveFile& saveFile, bool) override
    {
        const auto found = slots.find(saveFile.saveID);
        return found == slots.end() ? std::string() : found->second;
    }
    std::vector<Ovix::SaveFile> GatherSaveFiles(int profileID) override
    {
        std::vector<Ovix::SaveFile> found;
        for (const auto& [id, text] : slots)
            found.emplace_back(id, profileID, "Save " + std::to_string(id), "", id == 0, nullptr, "", 0);
        return found;
    }
    std::optional<Ovix::SaveFile> GetSaveFile(int saveID, int profileID) override
    {
        if (!slots.contains(saveID))
            return std::nullopt;
        return Ovix::SaveFile(saveID, profileID, "", "", saveID == 0, nullptr, "", 0);
    }
    std::vector<Ovix::SaveFile> GatherImportFiles(int, int, const std::string&, const std::string&) override
    {
        return {};
    }
    void SaveScreenshot(const Ovix::SaveFile&) override {}

    std::size_t SizeOf(int saveID) const { return slots.at(saveID).size(); }

private:
    std::map<int, std::string> slots;
};

std::shared_ptr<Ovix::iFileFormatHandler> Form(int form)
{
    switch (form)
    {
    case 0: return std::make_shared<Ovix::FileFormatHandler_Binary>();
    case 1: return std::make_shared<Ovix::FileFormatHandler_Json>();
    default: return std::make_shared<Ovix::FileFormatHandler_Xml>();
    }
}

/// The stored state of the scenes left behind: for each object where it stands and a state component's text, in
/// the running form, as the remembered components write them.
std::vector<Ovix::SingleLevelData> VisitedScenes()
{
    std::vector<Ovix::SingleLevelData> scenes;
    for (int scene = 1; scene <= visitedScenes; ++scene)
    {
        Ovix::SingleLevelData level;
        level.sceneNumber = scene;
        level.localVariablesData = "1:0|2:Harbour*COLON*gate|3:2.5";
        for (int object = 0; object < objectsPerScene; ++object)
        {
            const int id = scene * 1000 + object + 1;
            Ovix::TransformData transform;
            transform.objectID = id;
            transform.LocX = static_cast<float>(object) * 0.25f;
            transform.LocY = -1.5f;
            transform.RotZ = 12.5f;
            transform.ScaleX = transform.ScaleY = transform.ScaleZ = 1;
            level.allTransformData.push_back(transform);
            Ovix::HotspotData hotspot;
            hotspot.objectID = id;
            hotspot.isOn = object % 3 != 0;
            hotspot.buttonStates = "0|1|0";
            hotspot.hotspotName = "Crate " + std::to_string(object);
            level.allScriptData.emplace_back(id, Ovix::Serializer::SaveScriptData(hotspot));
        }
        scenes.push_back(std::move(level));
    }
    return scenes;
}

/// A whole save of a game with fifty scenes stored, from the request to the save system's after event, and a whole
/// load of it in the same scene, from the request to the after-load step's end; one form for each argument
/// (0 Binary, 1 Json, 2 XML). The slots stay in memory: the disk's flush is not the save system's to speed up.
void SaveAndLoadGame(benchmark::State& state, bool saving)
{
    BenchGame game({"Main"});
    if (!StartFramework(game))
    {
        state.SkipWithError("The framework did not start");
        return;
    }
    auto slots = std::make_shared<MemorySlots>();
    Ovix::SaveSystem::SetSaveFileHandler(slots);
    Ovix::SaveSystem::SetFileFormatHandler(Form(static_cast<int>(state.range(0))));
    Ovix::VaraZirizev::GetLevelStorage()->allLevelData = VisitedScenes();

    int finished = 0;
    int failed = 0;
    const Engine::Subscription saves = Ovix::EventManager::OnFinishSaving.Subscribe([&](auto) { ++finished; });
    const Engine::Subscription loads = Ovix::EventManager::OnFinishLoading.Subscribe([&] { ++finished; });
    const Engine::Subscription failedSaves = Ovix::EventManager::OnFailSaving.Subscribe([&](int) { ++failed; });
    const Engine::Subscription failedLoads = Ovix::EventManager::OnFailLoading.Subscribe([&](int) { ++failed; });

    Ovix::SaveSystem::SaveGame(1);
    game.RunFrame();
    finished = 0;
    for (auto _ : state)
    {
        if (saving)
            Ovix::SaveSystem::SaveGame(1);
        else
            Ovix::SaveSystem::LoadGame(1);
        state.PauseTiming();
        game.RunFrame();
        state.ResumeTiming();
    }
    if (failed > 0 || finished != static_cast<int>(state.iterations()))
        state.SkipWithError("A save or load did not finish");
    // The save also stores the scene that is open.
    if (Ovix::VaraZirizev::GetLevelStorage()->allLevelData.size() != visitedScenes + 1)
        state.SkipWithError("The loaded game lost its scenes");
    state.counters["bytes"] = static_cast<double>(slots->SizeOf(1));
    Ovix::SaveSystem::SetSaveFileHandler(nullptr);
    Ovix::SaveSystem::SetFileFormatHandler(nullptr);
}

void SaveGame(benchmark::State& state)
{
    SaveAndLoadGame(state, true);
}

void LoadGame(benchmark::State& state)
{
    SaveAndLoadGame(state, false);
}

} // namespace

BENCHMARK(SaveGame)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadGame)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
