#include "bench/AllocationCounter.h"
#include "bench/BenchGame.h"

#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"

#include <benchmark/benchmark.h>

namespace
{

constexpr std::string_view managers[][2] = {
    {"ActionsManager", "actionsManager"},     {"SceneManager", "sceneManager"},
    {"SettingsManager", "settingsManager"},   {"InventoryManager", "inventoryManager"},
    {"VariablesManager", "variablesManager"}, {"SpeechManager", "speechManager"},
    {"CursorManager", "cursorManager"},       {"MenuManager", "menuManager"}};

constexpr std::string_view persistentComponents[] = {"StateHandler",     "Options",           "RuntimeInventory",
                                                     "RuntimeVariables", "PlayerMenus",       "SceneChanger",
                                                     "SaveSystem",       "LevelStorage",      "RuntimeLanguages",
                                                     "RuntimeDocuments", "RuntimeObjectives", "ActionListAssetManager"};

constexpr std::string_view sceneComponents[] = {
    "VaraZirizev",       "MultiSceneChecker", "EventManager",      "SceneSettings", "PlayerInput",
    "PlayerInteraction", "PlayerMovement",    "PlayerCursor",      "PlayerQTE",     "Dialog",
    "MenuSystem",        "NavigationManager", "ActionListManager", "LocalVariables"};

std::string ComponentList(std::span<const std::string_view> types)
{
    std::string list;
    for (std::string_view type : types)
        list += (list.empty() ? "{\"type\": \"" : ", {\"type\": \"") + std::string(type) + "\"}";
    return list;
}

/// A game whose scene came up through the framework, as every scene of the game does.
bool StartFramework(BenchGame& game)
{
    std::string references = R"({"type": "References")";
    for (const auto& [type, field] : managers)
    {
        game.Write("managers/" + std::string(type) + ".json",
                   "{\"type\": \"" + std::string(type) + "\"" +
                       (type == "SettingsManager" ? ", \"movementMethod\": \"None\"}" : "}"));
        references += ", \"" + std::string(field) + "\": \"managers/" + std::string(type) + ".json\"";
    }
    game.Write("resources/References.json", references + "}");
    game.Write("resources/PersistentEngine.json",
               R"({"name": "PersistentEngine", "components": [)" + ComponentList(persistentComponents) + "]}");
    game.WriteScene("Main", R"({"name": "GameEngine", "components": [)" + ComponentList(sceneComponents) +
                                R"(]}, {"name": "MainCamera", "components": [{"type": "MainCamera"}]})");
    return game.Start() && Ovix::VaraZirizev::GetStateHandler();
}

/// The game state is derived on every read, many times a frame, so a read must stay cheap and allocate nothing.
void GameStateRead(benchmark::State& state)
{
    BenchGame game({"Main"});
    if (!StartFramework(game))
    {
        state.SkipWithError("The framework did not start");
        return;
    }
    const Engine::Ref<Ovix::StateHandler> handler = Ovix::VaraZirizev::GetStateHandler();
    handler->SetEnforceCutsceneMode(state.range(0) != 0);

    const std::uint64_t allocationsBefore = AllocationCounter::Count();
    for (auto _ : state)
        benchmark::DoNotOptimize(handler->GetGameState());
    const auto allocations = static_cast<double>(AllocationCounter::Count() - allocationsBefore);
    state.counters["allocationsPerRead"] = allocations / static_cast<double>(state.iterations());
}

} // namespace

// 0: every rule is asked and none holds (Normal); 1: a forced cutscene answers early.
BENCHMARK(GameStateRead)->Arg(0)->Arg(1);
