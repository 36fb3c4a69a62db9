#include "bench/AllocationCounter.h"
#include "bench/SamplePlay.h"

#include "framework/core/VaraZirizev.h"
#include "framework/interface/Menu.h"
#include "framework/interface/PlayerMenus.h"
#include "framework/save/SceneChanger.h"

#include "engine/scene/Scenes.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace
{

enum Item
{
    Rope = 1,
    Hook = 2,
    Grapple = 3,
    OilTin = 4,
    Wick = 5,
    OilLamp = 7,
};

bool MenuIsOn(std::string_view title)
{
    const std::shared_ptr<Ovix::Menu> menu = Ovix::PlayerMenus::GetMenuWithName(title);
    return menu && menu->IsOn();
}

/// A frame of play on the quay, the sailor at rest and the boat sailing, without drawing: at most 50 µs, and nothing
/// allocated.
void SampleGameplayFrame(benchmark::State& state)
{
    SamplePlay play;
    if (!play.Start())
        return state.SkipWithError("The sample did not come up to play");
    play.RunFor(2);
    play.Game().MeasureFrames(state, 120);
}

/// Changes to a room visited before, with no fade, until its first frame has run: at most 16 ms.
void SampleRoomChange(benchmark::State& state)
{
    SamplePlay play;
    if (!play.Start())
        return state.SkipWithError("The sample did not come up to play");
    const int harbour = Engine::Scenes::IndexInBuild("Harbour");
    const int lighthouse = Engine::Scenes::IndexInBuild("Lighthouse");
    int frames = 0;
    const auto change = [&](int scene, const char* name) {
        const Engine::Ref<Ovix::SceneChanger> changer = Ovix::VaraZirizev::GetSceneChanger();
        if (!changer || !changer->ChangeScene(scene, true))
            return false;
        return play.RunUntil(
            [&] {
                ++frames;
                return SamplePlay::SceneName() == name;
            },
            5);
    };
    // Both rooms once, so that what is timed is a return.
    if (!change(lighthouse, "Lighthouse") || !play.RunUntilPlay() || !change(harbour, "Harbour") ||
        !play.RunUntilPlay())
        return state.SkipWithError("The rooms did not change");
    bool there = false;
    frames = 0;
    for (auto _ : state)
    {
        there = !there;
        if (!change(there ? lighthouse : harbour, there ? "Lighthouse" : "Harbour"))
            return state.SkipWithError("The room did not change");
        state.PauseTiming();
        play.RunUntilPlay();
        state.ResumeTiming();
    }
    // The frames from the request to the first frame of the room, the asking one included.
    state.counters["framesPerChange"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
}

/// The sample's puzzles as a player solves them, headless and on the stepped clock, from the quay to the keeper's
/// goodbye: at most 5 s. There is no whole walkthrough yet; this is what the sample holds now.
bool PlayThrough(SamplePlay& play, int& stage)
{
    using P = SamplePlay;
    ++stage;
    if (!play.Start())
        return false;
    ++stage;
    if (!play.TapAndWait({-4.2f, -1.95f}, [] { return P::Carried(Rope) == 1; }) ||
        !play.TapAndWait({-0.6f, -1.95f}, [] { return P::Carried(Hook) == 1; }))
        return false;
    play.Drag(P::Slot("Inventory", "Items", 0), P::Slot("Inventory", "Items", 1));
    ++stage;
    if (!play.RunUntil([] { return P::Carried(Grapple) == 1; }, 3) || !play.RunUntilPlay())
        return false;
    play.RunFrames(2);
    play.Drag(P::Slot("Inventory", "Items", 0), P::OnScreen({3, -2.0f}));
    ++stage;
    if (!play.RunUntil([] { return P::Carried(OilTin) == 1; }) || !play.RunUntilPlay())
        return false;
    play.RunFrames(2);
    ++stage;
    if (!play.TapAndWait({5.3f, -0.7f}, [] { return P::SceneName() == "Lighthouse"; }) ||
        !play.TapAndWait({-1.6f, -1.7f}, [] { return P::Carried(Wick) == 1; }))
        return false;

    play.Tap(P::Button("Inventory", "Make"));
    ++stage;
    if (!play.RunUntil([] { return MenuIsOn("Crafting"); }, 2))
        return false;
    // The tin is tapped into the panel and the wick dragged in beside it.
    play.Tap(P::Slot("Inventory", "Items", P::SlotOf(OilTin)));
    play.Tap(P::Slot("Crafting", "Ingredients", 0));
    play.Drag(P::Slot("Inventory", "Items", P::SlotOf(Wick)), P::Slot("Crafting", "Ingredients", 1));
    play.Tap(P::Slot("Crafting", "Output", 0));
    ++stage;
    if (!play.RunUntil([] { return P::Carried(OilLamp) == 1; }, 2))
        return false;
    play.Tap(P::Button("Crafting", "Close"));
    ++stage;
    if (!play.RunUntil([] { return !MenuIsOn("Crafting"); }, 2) || !play.RunUntilPlay())
        return false;

    play.RunFor(0.5f);
    play.Tap(P::OnScreen({3.4f, -1.6f}));
    for (const char* choice :
         {"Who keeps this light?", "What happened to the lamp?", "Can't you buy more?", "Goodbye."})
    {
        ++stage;
        if (!play.Choose(choice))
            return false;
    }
    return play.RunUntilPlay();
}

void SampleWalkthrough(benchmark::State& state)
{
    for (auto _ : state)
    {
        SamplePlay play;
        const auto started = std::chrono::steady_clock::now();
        int stage = 0;
        if (!PlayThrough(play, stage))
        {
            const std::string where = "The play-through stopped short at step " + std::to_string(stage);
            return state.SkipWithError(where.c_str());
        }
        state.counters["playedSeconds"] =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    }
}

} // namespace

BENCHMARK(SampleGameplayFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(SampleRoomChange)->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(SampleWalkthrough)->Unit(benchmark::kMillisecond)->Iterations(3);
