#include "bench/AllocationCounter.h"
#include "bench/FrameworkGame.h"

#include "engine/platform/DeviceEvent.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/PlayerInput.h"

#include <benchmark/benchmark.h>

#include <optional>

namespace
{

/// A frame in touch mode in which a finger drags the player, the named buttons and axes are answered by an
/// installed override as the porting layer answers them, and the update reads them as a frame of play does: it
/// should allocate nothing.
void PlayerInputDragFrame(benchmark::State& state)
{
    BenchGame game({"Main"});
    const bool started = StartFramework(game, {}, R"("inputMethod": "TouchScreen", "movementMethod": "Drag")");
    const Engine::Ref<Ovix::PlayerInput> input = Ovix::VaraZirizev::GetPlayerInput();
    if (!started || !input)
    {
        state.SkipWithError("The framework did not start");
        return;
    }

    Engine::Vector2 finger{100, 200};
    bool landed = false;
    std::optional<Engine::Subscription> subscriptions[6];
    subscriptions[0] = input->InputTouchCountDelegate.Subscribe([] { return 1; });
    subscriptions[1] = input->InputGetTouchPhaseDelegate.Subscribe(
        [&](int) { return landed ? Engine::TouchPhase::Moved : Engine::TouchPhase::Began; });
    subscriptions[2] = input->InputTouchPositionDelegate.Subscribe([&](int) { return finger; });
    subscriptions[3] =
        input->InputGetButtonDownDelegate.Subscribe([](std::string_view name) { return name == "InteractionA"; });
    subscriptions[4] = input->InputGetButtonDelegate.Subscribe([](std::string_view) { return false; });
    subscriptions[5] = input->InputGetAxisDelegate.Subscribe([](std::string_view) { return 0.f; });
    for (int i = 0; i < 8; ++i)
    {
        game.RunFrame();
        landed = true;
    }

    int pressed = 0;
    const std::uint64_t allocationsBefore = AllocationCounter::Count();
    for (auto _ : state)
    {
        finger.x = finger.x > 1000 ? 100 : finger.x + 1;
        game.RunFrame();
        // What the other parts ask of it in a frame.
        for (const std::string_view name : {"InteractionA", "EndCutscene", "SkipSpeech", "DialogueOption5"})
            pressed += input->InputGetButtonDown(name) ? 1 : 0;
        benchmark::DoNotOptimize(input->InputGetAxis("CursorHorizontal"));
    }
    const auto allocations = static_cast<double>(AllocationCounter::Count() - allocationsBefore);
    if (input->GetDragState() != Ovix::DragState::Player || pressed == 0)
        state.SkipWithError("The finger did not drag the player");
    state.counters["allocationsPerFrame"] = allocations / static_cast<double>(state.iterations());
}

} // namespace

BENCHMARK(PlayerInputDragFrame)->Unit(benchmark::kMicrosecond);
