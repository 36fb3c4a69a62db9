/*
 * Times frames of a scene of twenty menus written as JSON, three of them shown, under three
 * growing loads: layout alone, with pointer checks, and with the picture captured too. Menu writes
 * each menu's text; the benchmark loads the scene, hands the menus' rectangles to a component that
 * checks them in its update, and runs a few frames untimed. Only then does it start to count
 * allocations, so that first-time work stays out of the figure.
 */
#include "bench/AllocationCounter.h"
#include "bench/BenchGame.h"

#include "engine/render/Camera.h"
#include "engine/render/Capture.h"
#include "engine/render/Drawing.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

namespace
{

/// A menu as the game's are made: a scaled canvas, a sliced panel with a column of four buttons with labels, a title
/// and a volume bar.
std::string Menu(int index, bool active)
{
    std::string buttons;
    // Doubled braces come out of the format as single ones. The comma goes before every button but
    // the first, because the panel's text supplies the one that follows the list.
    for (int button = 0; button < 4; ++button)
        buttons += fmt::format(
            R"({}{{"name": "Button{}", "components": [{{"type": "RectTransform"}}, {{"type": "Image",
                "sprite": {{"texture": "art/panel.svg", "border": [8, 8, 8, 8]}}, "imageType": "Sliced"}},
                {{"type": "LayoutElement", "preferredHeight": 48}}],
              "children": [{{"name": "Label", "components": [{{"type": "RectTransform", "anchorMin": [0, 0],
                "anchorMax": [1, 1], "sizeDelta": [0, 0]}}, {{"type": "UiText", "text": "Option {}",
                "fontSize": 24, "alignment": "MiddleCenter"}}]}}]}})",
            button == 0 ? "" : ",", button, button);
    // The arguments fill in order the name, the active flag, the sorting order, the title and the
    // buttons, so menu 7 is named Menu7 and sorts at 7.
    return fmt::format(
        R"({{"name": "Menu{}", "active": {}, "components": [{{"type": "RectTransform"}},
            {{"type": "Canvas", "sortingOrder": {}}}, {{"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize",
            "referenceResolution": [1280, 720], "matchWidthOrHeight": 1}}, {{"type": "GraphicRaycaster"}},
            {{"type": "CanvasGroup"}}],
          "children": [{{"name": "Panel", "components": [{{"type": "RectTransform", "sizeDelta": [400, 420]}},
            {{"type": "Image", "sprite": {{"texture": "art/panel.svg", "border": [8, 8, 8, 8]}},
              "imageType": "Sliced"}},
            {{"type": "VerticalLayoutGroup", "spacing": 10, "childForceExpandHeight": false,
              "padding": {{"left": 20, "right": 20, "top": 20, "bottom": 20}}}}],
            "children": [{{"name": "Title", "components": [{{"type": "RectTransform"}}, {{"type": "UiText",
              "text": "<b>Menu {}</b>", "fontSize": 32}}, {{"type": "LayoutElement", "preferredHeight": 50}}]}},
              {},
              {{"name": "Volume", "components": [{{"type": "RectTransform"}}, {{"type": "Image",
                "imageType": "Filled", "fillMethod": "Horizontal", "fillAmount": 0.4}},
                {{"type": "LayoutElement", "preferredHeight": 12}}]}}]}}]}})",
        index, active ? "true" : "false", index, index, buttons);
}

/// What a framework asks of its menus each frame: whether the pointer is over each menu's rectangle, shown or not,
/// and what the pointer hits.
class BenchPointerChecks final : public Engine::Component
{
public:
    void Update() override
    {
        // With argument 0 the component is still updated but leaves here, so only the checks
        // themselves are missing.
        if (!enabled)
            return;
        int over = 0;
        for (const Engine::Ref<Engine::RectTransform>& panel : panels)
            over += panel->ContainsScreenPoint({640, 360}) ? 1 : 0;
        Engine::GraphicRaycaster::RaycastAll({640, 360}, hits);
        // The count is used nowhere else, so this keeps the compiler from dropping the work behind
        // it.
        benchmark::DoNotOptimize(over);
    }

    std::vector<Engine::Ref<Engine::RectTransform>> panels;
    // A member, so that storage it has gained can serve later frames too.
    std::vector<Engine::RaycastResult> hits;
    bool enabled = true;
};

/// A frame with 20 menus loaded and 3 showing, at rest: its layout (argument 0), with the pointer's checks (1), and
/// with its drawing too (2). It should allocate nothing.
void UiFrameOfMenus(benchmark::State& state)
{
    using namespace Engine;
    BenchGame game({"Main"});
    game.Write("art/panel.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32">)"
                                R"(<rect width="32" height="32" rx="8" fill="#ffffff"/></svg>)");
    std::string objects;
    constexpr int menuCount = 20;
    // Menus 0, 7 and 14 are the ones shown.
    for (int index = 0; index < menuCount; ++index)
        objects += (index == 0 ? "" : ",") + Menu(index, index % 7 == 0);
    game.WriteScene("Main", objects);
    if (!game.Start(state))
        return;
    GameObject::Create("Camera")->AddComponent<Camera>();
    const Ref<BenchPointerChecks> checks = GameObject::Create("Checks")->AddComponent<BenchPointerChecks>();
    // The roots also hold the camera and the checks object, which are given no RectTransform and
    // so are passed over.
    for (const Ref<Transform>& root : checks->GetGameObject()->GetScene()->Roots())
        if (const Ref<RectTransform> menu = root->GetComponent<RectTransform>())
            checks->panels.push_back(menu);

    checks->enabled = state.range(0) >= 1;
    const bool drawing = state.range(0) >= 2;
    if (drawing && !Drawing::Target())
    {
        state.SkipWithError("Nothing can be drawn here");
        return;
    }
    // One image serves all the frames, so that its memory can be reused.
    CapturedImage picture;
    for (int i = 0; i < 3; ++i)
    {
        game.RunFrame();
        if (drawing)
            Capture::Frame(picture);
    }

    const std::uint64_t allocationsBefore = AllocationCounter::Count();
    for (auto _ : state)
    {
        game.RunFrame();
        if (drawing)
            benchmark::DoNotOptimize(Capture::Frame(picture));
    }
    // Read before the counters are filled in, since adding those allocates as well.
    const auto allocations = static_cast<double>(AllocationCounter::Count() - allocationsBefore);
    state.counters["menusFound"] = double(checks->panels.size());
    state.counters["allocationsPerFrame"] = allocations / static_cast<double>(state.iterations());
}

} // namespace

BENCHMARK(UiFrameOfMenus)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
