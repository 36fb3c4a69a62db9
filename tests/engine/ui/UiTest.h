#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/render/RenderTest.h"

/// A screen of a given size with a camera that clears it to black, and canvases made from JSON.
class UiTest : public RenderTest
{
public:
    void StartScreen(Engine::Vector2Int size)
    {
        WriteImages();
        WriteScene("Main", "");
        Device().Resize(size);
        Start();
        camera = AddCamera("MainCamera");
    }

    /// A UI object from its JSON, with a rectangle transform unless it names one.
    Engine::Ref<Engine::RectTransform> AddUi(std::string_view json)
    {
        return AddJson(json)->GetComponent<Engine::RectTransform>();
    }

    Engine::Ref<Engine::RectTransform> Rect(std::string_view path) { return Find<Engine::RectTransform>(path); }

    /// The pixel at a point counted from the top left, in a capture taken now.
    Engine::Color PixelFromTop(int x, int y) { return Engine::Capture::Frame().At(x, y); }
};
