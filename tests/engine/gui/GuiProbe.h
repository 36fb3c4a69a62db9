#pragma once

#include "engine/scene/Component.h"

#include <functional>

/// Runs what a test gives it in the GUI pass.
class GuiProbe : public Engine::Component
{
public:
    std::function<void()> draw;

    void OnGUI() override
    {
        if (draw)
            draw();
    }
};
