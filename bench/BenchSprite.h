#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

/// What a sprite carries in a scene file, so that loading a scene reads a realistic component. It draws nothing.
class BenchSprite final : public Engine::Component
{
public:
    std::string sprite;
    Engine::Color color{1, 1, 1, 1};
    Engine::Vector2 size{1, 1};
    int sortingOrder = 0;
    bool flipX = false;

    static void Describe(Engine::TypeBuilder<BenchSprite>& type);
};
