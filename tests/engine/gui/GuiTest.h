#pragma once

#include "tests/engine/gui/GuiProbe.h"
#include "tests/engine/render/RenderTest.h"

#include <functional>

/// A drawing test whose frames are drawn in the GUI pass by what the test gives.
class GuiTest : public RenderTest
{
public:
    void SetUp() override
    {
        StartDrawing();
        probe = Add<GuiProbe>("Probe");
    }

    /// Draws one frame with this GUI, and captures it at the end of the frame.
    Engine::CapturedImage DrawFrame(std::function<void()> draw)
    {
        probe->draw = std::move(draw);
        RunFrame();
        return Engine::Capture::Frame();
    }

    Engine::Ref<GuiProbe> probe;
};
