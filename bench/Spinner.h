#pragma once

#include "engine/scene/Component.h"

/// A component with an update of its own that does a little arithmetic, to measure what a frame costs per component.
class Spinner final : public Engine::Component
{
public:
    /// Degrees a second.
    float speed = 90;
    float angle = 0;

    void Update() override;

    static void Describe(Engine::TypeBuilder<Spinner>& type);
};
