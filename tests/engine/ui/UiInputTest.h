#pragma once

#include "engine/platform/HeadlessPlatform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineTest.h"

#include <fmt/format.h>

/// An event system with its standard input module, overlay canvases of the screen's size made from JSON, and the
/// player's fingers, mouse, keys and pad injected at the device.
class UiInputTest : public EngineTest
{
public:
    static constexpr int padId = 4;

    void StartUi()
    {
        Start();
        AddJson(
            R"({"name": "EventSystem", "components": [{"type": "EventSystem"}, {"type": "StandaloneInputModule"}]})");
        RunFrame();
    }

    /// An overlay canvas that the pointer can hit, with these children.
    Engine::Ref<Engine::GameObject> AddCanvas(std::string_view name, std::string_view children,
                                              std::string_view canvasFields = "")
    {
        return AddJson(fmt::format(
            R"({{"name": "{}", "components": [{{"type": "RectTransform"}}, {{"type": "Canvas"{}}},
                                              {{"type": "GraphicRaycaster"}}],
                 "children": [{}]}})",
            name, canvasFields, children));
    }

    /// A child at a rectangle of pixels from the bottom left of the canvas, with an image to hit and these components.
    static std::string At(std::string_view name, Engine::Rect rect, std::string_view components,
                          std::string_view more = "")
    {
        return fmt::format(
            R"({{"name": "{}", "components": [{{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0],
                 "pivot": [0, 0], "anchoredPosition": [{}, {}], "sizeDelta": [{}, {}]}},
                 {{"type": "Image"}}, {}]{}}})",
            name, rect.x, rect.y, rect.width, rect.height, components, more);
    }

    static Engine::Ref<Engine::EventSystem> Events() { return Engine::EventSystem::Current(); }
    static Engine::Ref<Engine::GameObject> Selected()
    {
        return Engine::EventSystem::Current()->CurrentSelectedGameObject();
    }

    void Touch(Engine::TouchPhase phase, Engine::Vector2 position, std::int64_t finger = 1)
    {
        Device().Inject(
            {.kind = Engine::DeviceEvent::Kind::Touch, .position = position, .finger = finger, .phase = phase});
    }
    /// A finger down in one frame and up in the next.
    void Tap(Engine::Vector2 position)
    {
        Touch(Engine::TouchPhase::Began, position);
        RunFrame();
        Touch(Engine::TouchPhase::Ended, position);
        RunFrame();
    }
    /// A finger down at `from`, moved to `to` over some frames, and lifted there.
    void Swipe(Engine::Vector2 from, Engine::Vector2 to, int steps = 4)
    {
        Touch(Engine::TouchPhase::Began, from);
        RunFrame();
        for (int step = 1; step <= steps; ++step)
        {
            Touch(Engine::TouchPhase::Moved, from + (to - from) * (static_cast<float>(step) / steps));
            RunFrame();
        }
        Touch(Engine::TouchPhase::Ended, to);
        RunFrame();
    }

    void MouseTo(Engine::Vector2 position)
    {
        Device().Inject({.kind = Engine::DeviceEvent::Kind::PointerMoved, .position = position});
        RunFrame();
    }
    void MouseButton(bool down, Engine::Vector2 position, int button = 0)
    {
        Device().Inject(
            {.kind = Engine::DeviceEvent::Kind::MouseButton, .position = position, .button = button, .down = down});
        RunFrame();
    }

    void KeyDown(Engine::KeyCode key)
    {
        Device().Inject({.kind = Engine::DeviceEvent::Kind::Key, .key = key, .down = true});
    }
    void KeyUp(Engine::KeyCode key)
    {
        Device().Inject({.kind = Engine::DeviceEvent::Kind::Key, .key = key, .down = false});
    }
    /// A key pressed and let go in the next frame.
    void Press(Engine::KeyCode key)
    {
        KeyDown(key);
        RunFrame();
        KeyUp(key);
        RunFrame();
    }
    void Type(std::string text)
    {
        Device().Inject({.kind = Engine::DeviceEvent::Kind::Text, .text = std::move(text)});
        RunFrame();
    }

    void PlugInPad() { Device().Inject({.kind = Engine::DeviceEvent::Kind::PadAdded, .text = "Pad", .pad = padId}); }
    void PressPad(Engine::PadButton button)
    {
        for (const bool down : {true, false})
        {
            Device().Inject(
                {.kind = Engine::DeviceEvent::Kind::PadButton, .padButton = button, .pad = padId, .down = down});
            RunFrame();
        }
    }

    static Engine::Vector2 CenterOf(const Engine::RectTransform& rect) { return rect.ScreenRect().Center(); }
    Engine::Vector2 CenterOf(std::string_view path) { return CenterOf(*Find<Engine::RectTransform>(path)); }
};
