#include "bench/BenchGame.h"

#include "engine/assets/Assets.h"
#include "engine/gui/Gui.h"
#include "engine/render/Camera.h"
#include "engine/render/Capture.h"
#include "engine/render/Drawing.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"

#include <benchmark/benchmark.h>

namespace
{

/// Labels drawn in the GUI pass, as a game's menus are, with style tags.
class BenchLabels final : public Engine::Component
{
public:
    void OnGUI() override
    {
        for (int i = 0; i < 10; ++i)
            Engine::Gui::Label({20, 20 + 30.f * float(i), 400, 30},
                               "Load game, <b>slot 3</b>: The <color=#ffd080>harbour</color> at dusk", style);
    }

    Engine::GuiStyle style;
};

/// Gives every sprite a new sorting order each frame, as a sorting map does for characters that walk.
class BenchSortingMap final : public Engine::Component
{
public:
    void Update() override
    {
        ++frame;
        for (std::size_t i = 0; i < renderers.size(); ++i)
            renderers[i]->sortingOrder = int((i + frame) % 7);
    }

    std::vector<Engine::Ref<Engine::SpriteRenderer>> renderers;
    std::size_t frame = 0;
};

/// A frame drawn and read back in a scene at rest: sprites of four textures in three sorting orders, text in the
/// world and GUI labels; with a second argument of 1, their orders change every frame. It should allocate nothing.
void DrawnFrameOfSprites(benchmark::State& state)
{
    using namespace Engine;
    BenchGame game({"Main"});
    if (!game.Start(state))
        return;
    GameObject::Create("Camera")->AddComponent<Camera>();
    Camera::All().front()->GetTransform()->SetPosition({0, 0, -10});

    const Color colours[] = {Color::red, Color::green, Color::blue, Color::yellow};
    std::vector<Ref<Sprite>> sprites;
    for (const Color colour : colours)
        sprites.push_back(Sprite::Create(Assets::Create<Texture>(64, 64, colour)));
    std::vector<Ref<SpriteRenderer>> renderers;
    for (int i = 0; i < state.range(0); ++i)
    {
        const Ref<GameObject> object = GameObject::Create("Sprite" + std::to_string(i));
        object->GetTransform()->SetPosition({float(i % 17) * 0.5f - 4, float(i % 11) * 0.8f - 4, 0});
        renderers.push_back(object->AddComponent<SpriteRenderer>([&](SpriteRenderer& renderer) {
            renderer.sprite = sprites[std::size_t(i) % sprites.size()];
            renderer.sortingOrder = i % 3;
        }));
    }
    if (state.range(1) != 0)
        GameObject::Create("SortingMap")->AddComponent<BenchSortingMap>([&](BenchSortingMap& map) {
            map.renderers = std::move(renderers);
        });
    GameObject::Create("Title")->AddComponent<TextMesh>([](TextMesh& text) { text.text = "The harbour at dusk"; });
    GameObject::Create("Menu")->AddComponent<BenchLabels>();

    if (!Drawing::Target())
    {
        state.SkipWithError("Nothing can be drawn here");
        return;
    }
    // The first frames lay out the text, fill the glyph atlases and let the buffers reach their size.
    game.MeasureDrawnFrames(state);
    state.counters["sprites"] = static_cast<double>(state.range(0));
    state.counters["drawCalls"] = Drawing::LastBatchCount();
}

} // namespace

BENCHMARK(DrawnFrameOfSprites)->Args({1'000, 0})->Args({10'000, 0})->Args({1'000, 1})->Unit(benchmark::kMicrosecond);
