#include "bench/AllocationCounter.h"
#include "bench/SamplePlay.h"

#include "engine/assets/Assets.h"
#include "framework/actionlists/ActionList.h"
#include "framework/actionlists/ActionListAsset.h"
#include "framework/core/AdvGame.h"
#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/RuntimeInventory.h"
#include "framework/save/SceneChanger.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scenes.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace
{

// The sample's items, by their IDs in its inventory manager.
enum Item
{
    Grapple = 3,
    OilTin = 4,
    Wick = 5,
    OilLamp = 7,
};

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

/// Runs the list on the object at `path` of the scene in play, and waits for play, in `scene` when one is named.
bool Run(SamplePlay& play, std::string_view path, std::string_view scene = {})
{
    const Engine::Ref<Engine::GameObject> object = Engine::GameObject::Find(path);
    const Engine::Ref<Ovix::ActionList> list = object ? object->GetComponent<Ovix::ActionList>() : nullptr;
    if (!list)
        return false;
    list->Interact();
    play.RunFrames(2);
    if (!play.RunUntil([&] { return SamplePlay::AtPlay() && (scene.empty() || SamplePlay::SceneName() == scene); }))
        return false;
    play.RunFrames(2);
    return true;
}

/// The sample's story from dusk over the harbour to the title after the night, headless and on the stepped clock,
/// each step the list that the player's tap, drop or choice runs (as the sample's story test plays it): at most 5 s.
/// The first puzzle, the grapple made of the rope and the hook, is given, as that test gives it.
bool PlayThrough(SamplePlay& play, int& stage)
{
    const auto step = [&](std::string_view path, std::string_view scene = {}) {
        ++stage;
        return Run(play, path, scene);
    };
    const auto runAsset = [&](const char* path) {
        Ovix::AdvGame::RunActionListAsset(Engine::Assets::Load<Ovix::ActionListAsset>(path));
    };
    if (!play.Start())
        return false;
    const Engine::Ref<Ovix::RuntimeInventory> inventory = Ovix::VaraZirizev::GetRuntimeInventory();
    if (!inventory || !step("UseDoor"))
        return false;
    inventory->Add(Grapple);
    if (!step("GrappleCrates") || !step("UseDoor", "Lighthouse") || !step("LampTalk/FindOil") || !step("EmptyChest") ||
        !step("ClimbStairs"))
        return false;
    // Made from the oil and the wick, as the crafting panel makes it.
    inventory->Remove(OilTin);
    inventory->Remove(Wick);
    inventory->Add(OilLamp);
    runAsset("resources/lists/LampMade.json");
    if (!play.RunUntilPlay() || !step("UseDoor", "Harbour") || !step("UseSignpost", "Boathouse") ||
        !step("MaraTalk/BuyMatches") || !step("UseDoor", "Harbour") || !step("UseDoor", "Lighthouse") ||
        !step("ClimbStairs", "LampRoom") || !step("PutLampIn") || !step("StrikeMatch"))
        return false;
    ++stage;
    const Engine::Ref<Engine::GameObject> clockwork = Engine::GameObject::Find("WindClockwork");
    if (!clockwork || !clockwork->GetComponent<Ovix::ActionList>())
        return false;
    clockwork->GetComponent<Ovix::ActionList>()->Interact();
    return play.RunUntil([] { return SamplePlay::SceneName() == "MainMenu"; }, 90);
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
