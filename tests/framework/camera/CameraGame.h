#pragma once

#include "engine/assets/Assets.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/render/Camera.h"
#include "engine/render/Capture.h"
#include "engine/render/Texture.h"
#include "framework/camera/MainCamera.h"
#include "framework/camera/_Camera.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "tests/support/GameTest.h"

#include <fmt/format.h>

/// A game on a small screen whose main camera shows two world units from top to bottom, with solid squares of one
/// world unit to look at and a black fade picture.
class CameraGame : public GameTest
{
public:
    static constexpr int width = 200;
    static constexpr int height = 100;

    CameraGame()
    {
        for (const auto& [name, fill] : {std::pair{"red", "#ff0000"}, {"blue", "#0000ff"}, {"black", "#000000"}})
            WriteContent(fmt::format("art/{}.svg", name),
                         fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)"
                                     R"(<rect width="100" height="100" fill="{}"/></svg>)",
                                     fill));
    }

    /// A game camera that sees two units from top to bottom, looking at z = 0 from `x`.
    static std::string GameCamera(std::string_view name, float x, std::string_view type = "_Camera",
                                  std::string_view fields = R"("targetIsPlayer": false)")
    {
        return fmt::format(R"({{"name": "{}", "position": [{}, 0, -10], "components": [)"
                           R"({{"type": "Camera", "orthographicSize": 1}}, {{"type": "{}", {}}}]}})",
                           name, x, type, fields);
    }

    static std::string Square(std::string_view name, std::string_view colour, float x)
    {
        return fmt::format(R"({{"name": "{}", "position": [{}, 0, 0],)"
                           R"( "components": [{{"type": "SpriteRenderer", "sprite": "art/{}.svg"}}]}})",
                           name, x, colour);
    }

    void StartOn(std::string_view objects, Engine::Vector2Int screen = {width, height})
    {
        WriteGameScene("Main", objects);
        Device().Resize(screen);
        Start();
        mainCamera = Ovix::VaraZirizev::GetMainCamera();
        mainCamera->fadeTexture = Engine::Assets::Load<Engine::Texture>("art/black.svg");
    }

    Engine::Ref<Ovix::_Camera> Camera(std::string_view name) { return Find<Ovix::_Camera>(name); }

    /// The pixel at a screen point counted from the bottom left, in a capture taken now.
    Engine::Color PixelAt(int x, int y)
    {
        const Engine::CapturedImage image = Engine::Capture::Frame();
        return image.At(x, image.height - 1 - y);
    }
    Engine::Color CentrePixel() { return PixelAt(width / 2, height / 2); }

    /// Pauses or resumes the game, its clock with it.
    void Pause(bool paused)
    {
        Engine::Time::SetScale(paused ? 0.f : 1.f);
        GetStateHandler()->SetEnforcePauseMode(paused);
    }

    Engine::Ref<Ovix::MainCamera> mainCamera;
};

MATCHER_P2(ColourNear, expected, tolerance, fmt::format("within {} of {}", tolerance, expected.ToHex()))
{
    return std::abs(arg.r - expected.r) <= tolerance && std::abs(arg.g - expected.g) <= tolerance &&
           std::abs(arg.b - expected.b) <= tolerance;
}
