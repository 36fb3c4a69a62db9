#pragma once

#include "engine/platform/HeadlessPlatform.h"
#include "engine/render/Camera.h"
#include "engine/render/Capture.h"
#include "tests/support/EngineTest.h"

#include <fmt/format.h>

/// A small square screen seen by an orthographic camera that shows two world units across, so that a world unit is
/// 100 pixels and the origin is the middle of the screen.
class RenderTest : public EngineTest
{
public:
    static constexpr int side = 200;

    /// Images every drawing test may use: solid squares and a 100x50 one, red on its left half and blue on its right.
    void WriteImages()
    {
        WriteContent("art/red.svg", Square("#ff0000"));
        WriteContent("art/blue.svg", Square("#0000ff"));
        WriteContent("art/white.svg", Square("#ffffff"));
        WriteContent("art/halves.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="50">)"
                                       R"(<rect width="50" height="50" fill="#ff0000"/>)"
                                       R"(<rect x="50" width="50" height="50" fill="#0000ff"/></svg>)");
    }

    /// Starts on a scene of these objects, written with the images before the run, as a game's content is.
    void StartDrawing(std::string_view objects = "")
    {
        WriteImages();
        WriteScene("Main", objects);
        Device().Resize({side, side});
        Start();
        camera = AddCamera("MainCamera");
    }

    Engine::Ref<Engine::Camera> AddCamera(std::string name, Engine::Vector3 position = {0, 0, -10})
    {
        const Engine::Ref<Engine::GameObject> object = AddObject(std::move(name), position);
        object->SetTag("MainCamera");
        return object->AddComponent<Engine::Camera>([](Engine::Camera& added) { added.orthographicSize = 1; });
    }

    /// The JSON of an object with a sprite renderer of these fields, and perhaps more of the object's own.
    static std::string SpriteObject(std::string_view name, std::string_view fields, std::string_view more = "")
    {
        return fmt::format(R"({{"name": "{}", "components": [{{"type": "SpriteRenderer", {}}}]{}{}}})", name, fields,
                           more.empty() ? "" : ", ", more);
    }

    /// The pixel at a screen point, counted from the bottom left, in a capture taken now.
    Engine::Color PixelAt(int x, int y)
    {
        const Engine::CapturedImage image = Engine::Capture::Frame();
        return image.At(x, image.height - 1 - y);
    }

    static std::string Square(std::string_view fill, int size = 100)
    {
        return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}">)"
                           R"(<rect width="{0}" height="{0}" fill="{1}"/></svg>)",
                           size, fill);
    }

    Engine::Ref<Engine::Camera> camera;
};

/// The box round the pixels whose green is above `threshold`, in pixels from the top left; empty when there are none.
inline Engine::Rect BrightArea(const Engine::CapturedImage& image, float threshold = 0.5f)
{
    int left = image.width, top = image.height, right = -1, bottom = -1;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (image.At(x, y).g > threshold)
            {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right < 0)
        return {};
    return {float(left), float(top), float(right - left + 1), float(bottom - top + 1)};
}

MATCHER_P(LooksLike, expected, fmt::format("looks like {}", expected.ToHex()))
{
    constexpr float tolerance = 0.06f;
    const bool near = std::abs(arg.r - expected.r) <= tolerance && std::abs(arg.g - expected.g) <= tolerance &&
                      std::abs(arg.b - expected.b) <= tolerance;
    if (!near)
        *result_listener << "which is " << arg.ToHex();
    return near;
}
