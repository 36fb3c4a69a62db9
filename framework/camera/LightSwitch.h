#pragma once

#include "framework/core/Vocabulary.h"

namespace Engine
{
class Light2D;
}

namespace Ovix
{

/// Switches the light on its object, for scripts and actions to call by name.
class LightSwitch : public Component
{
public:
    /// The light is on from the start.
    bool enableOnStart = false;

    void Switch(bool on);
    void TurnOn() { Switch(true); }
    void TurnOff() { Switch(false); }

    void Awake() override;

    static void Describe(TypeBuilder<LightSwitch>& type);

private:
    Ref<Engine::Light2D> Light();

    Ref<Engine::Light2D> _light;
};

} // namespace Ovix
