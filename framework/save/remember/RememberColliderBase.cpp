/*
 * Reads and switches the collider on an object, whether 3D or 2D, for the components that build on
 * it.
 */
#include "framework/save/remember/RememberColliderBase.h"

#include "engine/physics/Collider.h"
#include "engine/physics2d/Collider2D.h"

namespace Ovix
{

bool RememberColliderBase::ColliderIsOn() const
{
    // The 3D collider is looked for first, so on an object with both kinds the 2D one is never
    // consulted.
    if (const Ref<Engine::Collider> collider = GetGameObject()->GetComponent<Engine::Collider>())
        return collider->Enabled();
    if (const Ref<Engine::Collider2D> collider = GetGameObject()->GetComponent<Engine::Collider2D>())
        return collider->Enabled();
    return false;
}

void RememberColliderBase::SetColliderOn(bool isOn)
{
    // The same order as in ColliderIsOn, so that the collider switched is the one whose state is
    // read. With neither kind nothing happens.
    if (const Ref<Engine::Collider> collider = GetGameObject()->GetComponent<Engine::Collider>())
        collider->SetEnabled(isOn);
    else if (const Ref<Engine::Collider2D> collider = GetGameObject()->GetComponent<Engine::Collider2D>())
        collider->SetEnabled(isOn);
}

void RememberColliderBase::Describe(TypeBuilder<RememberColliderBase>& type)
{
    type.Base<Remember>().Field("startState", &RememberColliderBase::startState);
}
ENGINE_REGISTER(RememberColliderBase);

} // namespace Ovix
