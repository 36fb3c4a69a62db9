#include "bench/BenchGame.h"

#include "engine/platform/HeadlessPlatform.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <string>

namespace
{

/// A child of a menu at a rectangle of pixels from its bottom left.
std::string Control(const std::string& name, int x, int y, std::string_view component)
{
    return fmt::format(R"({{"name": "{}", "components": [{{"type": "RectTransform", "anchorMin": [0, 0],
                            "anchorMax": [0, 0], "pivot": [0, 0], "anchoredPosition": [{}, {}],
                            "sizeDelta": [200, 40]}}, {{"type": "Image"}}, {}]}})",
                       name, x, y, component);
}

/// An overlay menu of eight buttons, a toggle and a slider.
std::string Menu(int index, bool active)
{
    std::string children;
    for (int row = 0; row < 8; ++row)
        children += Control(fmt::format("Button{}_{}", index, row), 100 + 250 * (index % 3), 60 + 50 * row,
                            R"({"type": "Button"})") +
                    ",";
    children += Control(fmt::format("Toggle{}", index), 100, 500, R"({"type": "Toggle"})") + "," +
                Control(fmt::format("Slider{}", index), 100, 560, R"({"type": "Slider"})");
    return fmt::format(R"({{"name": "Menu{}", "active": {}, "components": [{{"type": "RectTransform"}},
                            {{"type": "Canvas", "sortingOrder": {}}}, {{"type": "GraphicRaycaster"}},
                            {{"type": "CanvasGroup"}}],
                          "children": [{}]}})",
                       index, active ? "true" : "false", index, children);
}

/// A frame with 20 menus loaded and 3 showing, the mouse resting on a button and another selected: the event
/// system raycasts and walks the selectables every frame, and should allocate nothing. Without the event system, the
/// same frame shows what the rest of it costs.
void UiEventsFrame(benchmark::State& state)
{
    const bool withEvents = state.range(0) != 0;
    std::string objects = withEvents ? R"({"name": "EventSystem", "components": [{"type": "EventSystem"},
                                                                                {"type": "StandaloneInputModule"}]})"
                                     : R"({"name": "Nothing"})";
    for (int index = 0; index < 20; ++index)
        objects += "," + Menu(index, index < 3);
    BenchGame game({"Main"});
    game.WriteScene("Main", objects);
    if (!game.Start(state))
        return;
    game.Device().Inject({.kind = Engine::DeviceEvent::Kind::PointerMoved, .position = {150, 80}});
    if (withEvents)
        Engine::EventSystem::Current()->SetSelectedGameObject(Engine::GameObject::Find("Button1_3"));

    game.MeasureFrames(state);
    if (!withEvents)
        return;
    const Engine::Ref<Engine::Button> hovered = Engine::GameObject::Find("Button0_0")->GetComponent<Engine::Button>();
    if (hovered->CurrentSelectionState() != Engine::Selectable::SelectionState::Highlighted ||
        !Engine::EventSystem::Current()->IsPointerOverGameObject())
        state.SkipWithError("The mouse is not over the button");
}

} // namespace

BENCHMARK(UiEventsFrame)->Arg(0)->Arg(1)->ArgName("events")->Unit(benchmark::kMicrosecond);
