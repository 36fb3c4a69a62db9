#include "bench/AllocationCounter.h"
#include "bench/FrameworkGame.h"

#include "framework/actionlists/ActionCheck.h"
#include "framework/actionlists/Cutscene.h"
#include "framework/core/VaraZirizev.h"

#include "engine/scene/GameObject.h"

#include <benchmark/benchmark.h>

namespace
{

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
    if (!StartFramework(game, R"({"name": "Intro", "components": [{"type": "Cutscene"}]})",
                        R"("showDebugLogs": "Never")") ||
        !Ovix::VaraZirizev::GetActionListManager())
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
