/*
 * Turns an object's collider on or off and then moves the object to the layer that the settings
 * name for that state. Both public methods go through Switch, which handles the collider first, so
 * a missing settings manager or an unusable layer name affects only the layer.
 */
#include "framework/gameplay/_Collision.h"

#include "framework/core/SettingsManager.h"
#include "framework/core/VaraZirizev.h"

#include "engine/core/Layers.h"
#include "engine/physics/Collider.h"
#include "engine/physics2d/Collider2D.h"

namespace Ovix
{

void _Collision::TurnOn()
{
    Switch(true);
}

void _Collision::TurnOff()
{
    Switch(false);
}

void _Collision::Switch(bool on)
{
    // With both kinds on one object, only the 3D collider changes.
    if (const Ref<Engine::Collider> collider = GetComponent<Engine::Collider>())
        collider->SetEnabled(on);
    else if (const Ref<Engine::Collider2D> collider = GetComponent<Engine::Collider2D>())
        collider->SetEnabled(on);

    // Turning off always leaves the hotspot layer; turning on returns to it only when this component owns the layer.
    if (on && !controlsObjectLayer)
        return;
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (!settings)
        return;
    const int layer = Engine::Layers::NameToLayer(on ? settings->hotspotLayer : settings->deactivatedLayer);
    // A negative number is not applied, and the object keeps its present layer.
    if (layer >= 0)
        GetGameObject()->SetLayer(layer);
}

void _Collision::Describe(TypeBuilder<_Collision>& type)
{
    type.Field("controlsObjectLayer", &_Collision::controlsObjectLayer)
        .Method("TurnOn", &_Collision::TurnOn)
        .Method("TurnOff", &_Collision::TurnOff);
}
ENGINE_REGISTER(_Collision);

} // namespace Ovix
