#include "bench/BenchGame.h"

#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawing.h"
#include "engine/render/Light2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ShadowCaster2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

#include <benchmark/benchmark.h>

namespace
{

/// A frame drawn and read back in a lit scene at rest: a picture of sprites under a global light and a number of
/// point lights (the first argument, half of them casting the shadows of as many sprites), with particle systems (the
/// second) emitting and dying steadily. It should allocate nothing once the particles and the light map have reached
/// their size.
void DrawnFrameLitWithParticles(benchmark::State& state)
{
    using namespace Engine;
    BenchGame game({"Main"});
    if (!game.Start(state))
        return;
    GameObject::Create("Camera")->AddComponent<Camera>();
    Camera::All().front()->GetTransform()->SetPosition({0, 0, -10});

    const Ref<Sprite> sprite = Sprite::Create(Assets::Create<Texture>(64, 64, Color::grey));
    for (int i = 0; i < 200; ++i)
    {
        const Ref<GameObject> object = GameObject::Create("Sprite" + std::to_string(i));
        object->GetTransform()->SetPosition({float(i % 17) * 0.5f - 4, float(i % 11) * 0.8f - 4, 0});
        object->AddComponent<SpriteRenderer>([&](SpriteRenderer& renderer) { renderer.sprite = sprite; });
    }
    GameObject::Create("Ambient")->AddComponent<Light2D>([](Light2D& light) {
        light.lightType = Light2DType::Global;
        light.intensity = 0.6f;
    });
    for (int i = 0; i < state.range(0); ++i)
    {
        const Ref<GameObject> object = GameObject::Create("Lamp" + std::to_string(i));
        object->GetTransform()->SetPosition({float(i % 5) * 2 - 4, float(i % 3) * 2 - 2, 0});
        object->AddComponent<Light2D>([&](Light2D& light) {
            light.color = Color::yellow;
            light.pointLightOuterRadius = 2;
            light.pointLightOuterAngle = i % 2 ? 360.f : 90.f;
            light.pointLightInnerRadius = 0.5f;
            // Every other light casts shadows, of every sprite that casts one.
            light.SetShadowIntensity(i % 2 ? 0.6f : 0.f);
        });
    }
    for (int i = 0; i < state.range(0); ++i)
        GameObject::Find("Sprite" + std::to_string(i * 5))->AddComponent<ShadowCaster2D>();
    const Ref<Texture> mote = Assets::Create<Texture>(8, 8, Color::white);
    for (int i = 0; i < state.range(1); ++i)
    {
        const Ref<GameObject> object = GameObject::Create("Sparks" + std::to_string(i));
        object->GetTransform()->SetPosition({float(i % 4) - 2, -3, 0});
        object->AddComponent<ParticleSystem>([&](ParticleSystem& system) {
            system.rateOverTime = 60;
            system.startLifetime = 1;
            system.maxParticles = 100;
            system.texture = mote;
            system.randomSeed = i + 1;
        });
    }

    if (!Drawing::Target())
    {
        state.SkipWithError("Nothing can be drawn here");
        return;
    }
    // The particles live a second, so the systems are full after some sixty frames.
    game.MeasureDrawnFrames(state, 90);
    state.counters["pointLights"] = static_cast<double>(state.range(0));
    state.counters["particleSystems"] = static_cast<double>(state.range(1));
}

} // namespace

BENCHMARK(DrawnFrameLitWithParticles)->Args({0, 0})->Args({8, 4})->Args({32, 16})->Unit(benchmark::kMicrosecond);
