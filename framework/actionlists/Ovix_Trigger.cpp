#include "framework/actionlists/Ovix_Trigger.h"

#include "framework/core/OvixDebug.h"

#include "engine/physics/Collider.h"
#include "engine/physics2d/Collider2D.h"

namespace Ovix
{

void Ovix_Trigger::TurnOn()
{
    SetColliderEnabled(true, "on");
}

void Ovix_Trigger::TurnOff()
{
    SetColliderEnabled(false, "off");
}

bool Ovix_Trigger::IsOn() const
{
    if (const Ref<Engine::Collider> collider = GetGameObject()->GetComponent<Engine::Collider>())
        return collider->Enabled();
    if (const Ref<Engine::Collider2D> collider = GetGameObject()->GetComponent<Engine::Collider2D>())
        return collider->Enabled();
    return false;
}

void Ovix_Trigger::SetColliderEnabled(bool value, std::string_view state)
{
    if (const Ref<Engine::Collider> collider = GetGameObject()->GetComponent<Engine::Collider>())
        collider->SetEnabled(value);
    else if (const Ref<Engine::Collider2D> collider = GetGameObject()->GetComponent<Engine::Collider2D>())
        collider->SetEnabled(value);
    else
        OvixDebug::LogWarning("Cannot turn " + Name() + " " + std::string(state) +
                                  " because it has no Collider component.",
                              Ref<Object>(this));
}

void Ovix_Trigger::Describe(TypeBuilder<Ovix_Trigger>&) {}
ENGINE_REGISTER(Ovix_Trigger);

} // namespace Ovix
