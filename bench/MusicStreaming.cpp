#include "bench/BenchGame.h"

#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/GameObject.h"
#include "tests/framework/audio/WavFile.h"

#include <benchmark/benchmark.h>

namespace
{

constexpr int rate = 48000;

/// Frames of a long music track streamed to the loopback device by several sources at once, each with a cursor of its
/// own, mixing a frame's worth of sound each frame. The clip is never decoded whole: "decodedBytes" stays 0 however
/// long the track.
void FrameOfStreamedMusic(benchmark::State& state)
{
    BenchGame game({"Main"});
    game.Write("sound/track.wav", WavFileOf(120, rate, [](std::uint32_t frame) {
                   return static_cast<std::int16_t>((frame / 50) % 2 ? 6000 : -6000);
               }));
    if (!game.Start(state))
        return;
    Engine::AudioSystem::Get().UseDevice(Engine::AudioDevice::OpenLoopback(rate));
    Engine::AudioDevice* device = Engine::AudioSystem::Get().Device();
    const Engine::Ref<Engine::AudioClip> clip = Engine::Assets::Load<Engine::AudioClip>("sound/track.wav");
    if (!device || !clip || !clip->IsStreamed())
    {
        state.SkipWithError("No loopback device, or the clip is not streamed");
        return;
    }
    for (int i = 0; i < state.range(0); ++i)
    {
        const Engine::Ref<Engine::AudioSource> source =
            Engine::GameObject::Create("Track" + std::to_string(i))
                ->AddComponent<Engine::AudioSource>([](Engine::AudioSource& added) { added.playOnAwake = false; });
        source->SetClip(clip);
        source->loop = true;
        source->SetTimeSamples(i * rate * 7);
        source->Play();
    }
    std::vector<float> mixed;
    mixed.reserve(rate / 30 * 2);
    for (auto _ : state)
    {
        game.RunFrame();
        mixed.clear();
        device->Render(rate / 60, mixed);
        benchmark::DoNotOptimize(mixed.data());
    }
    state.counters["decodedBytes"] = static_cast<double>(clip->Pcm().size() * sizeof(std::int16_t));
}

} // namespace

BENCHMARK(FrameOfStreamedMusic)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);
