/*
 * Turns the object's 2D light on or off, setting the first state in Awake and taking later
 * switches by name.
 */
#include "framework/camera/LightSwitch.h"

#include "engine/render/Light2D.h"

namespace Ovix
{

Ref<Engine::Light2D> LightSwitch::Light()
{
    // Looked up on first use, then kept; without a light, Switch does nothing.
    if (!_light)
        _light = GetComponent<Engine::Light2D>();
    return _light;
}

void LightSwitch::Switch(bool on)
{
    if (const Ref<Engine::Light2D> light = Light())
        light->SetEnabled(on);
}

void LightSwitch::Awake()
{
    Switch(enableOnStart);
}

void LightSwitch::Describe(TypeBuilder<LightSwitch>& type)
{
    type.Field("enableOnStart", &LightSwitch::enableOnStart)
        .Method("TurnOn", &LightSwitch::TurnOn)
        .Method("TurnOff", &LightSwitch::TurnOff);
}
ENGINE_REGISTER(LightSwitch);

} // namespace Ovix
