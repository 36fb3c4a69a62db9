#include "bench/AllocationCounter.h"
#include "bench/BenchGame.h"

#include "framework/actionlists/ActionCheck.h"
#include "framework/actionlists/Cutscene.h"
#include "framework/core/VaraZirizev.h"

#include "engine/scene/GameObject.h"

#include <benchmark/benchmark.h>

#include <span>
#include <string>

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

bool StartFramework(BenchGame& game)
{
    std::string references = R"({"type": "References")";
    for (const auto& [type, field] : managers)
    {
        game.Write(
            "managers/" + std::string(type) + ".json",
            "{\"type\": \"" + std::string(type) + "\"" +
                (type == "SettingsManager" ? ", \"movementMethod\": \"None\", \"showDebugLogs\": \"Never\"}" : "}"));
        references += ", \"" + std::string(field) + "\": \"managers/" + std::string(type) + ".json\"";
    }
    game.Write("resources/References.json", references + "}");
    game.Write("resources/PersistentEngine.json",
               R"({"name": "PersistentEngine", "components": [)" + ComponentList(persistentComponents) + "]}");
    game.WriteScene("Main", R"({"name": "GameEngine", "components": [)" + ComponentList(sceneComponents) +
                                R"(]}, {"name": "Intro", "components": [{"type": "Cutscene"}]})");
    return game.Start() && Ovix::VaraZirizev::GetActionListManager();
}

/// Adds one and continues.
class Step : public Ovix::Action
{
public:
    float Run() override
    {
        ++steps;
        return 0;
    }
    static inline std::int64_t steps = 0;
};

/// Loops back to the first action until it has run `rounds` times.
class Rounds : public Ovix::ActionCheck
{
public:
    explicit Rounds(int rounds) : rounds(rounds) {}
    float Run() override
    {
        ++Step::steps;
        ++done;
        return 0;
    }
    bool CheckCondition() override { return done < rounds; }
    void Reset(Ovix::ActionList* list) override
    {
        ActionCheck::Reset(list);
        done = 0;
    }

private:
    int rounds;
    int done = 0;
};

/// Instant actions stepped through one list: a straight run of plain steps, and a counting loop in which a check
/// jumps back. Each iteration is one whole run of the list, begun and ended with the manager.
void ActionListSteps(benchmark::State& state)
{
    BenchGame game({"Main"});
    if (!StartFramework(game))
    {
        state.SkipWithError("The framework did not start");
        return;
    }
    const auto list = Engine::GameObject::Find("Intro")->GetComponent<Ovix::Cutscene>();
    const bool loop = state.range(0) != 0;
    if (loop)
    {
        auto rounds = std::make_shared<Rounds>(5000);
        rounds->resultActionTrue = Ovix::ResultAction::Skip;
        rounds->skipActionTrue = 0;
        list->actions = {std::make_shared<Step>(), rounds};
    }
    else
        for (int i = 0; i < 10'000; ++i)
            list->actions.push_back(std::make_shared<Step>());

    Step::steps = 0;
    const std::uint64_t allocationsBefore = AllocationCounter::Count();
    for (auto _ : state)
        list->Interact();
    state.counters["allocationsPerAction"] = static_cast<double>(AllocationCounter::Count() - allocationsBefore) /
                                             static_cast<double>(std::max<std::int64_t>(Step::steps, 1));
    state.SetItemsProcessed(Step::steps);
}

} // namespace

// 0: 10,000 plain actions in a row; 1: a loop of 5,000 rounds of an action and a check.
BENCHMARK(ActionListSteps)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
