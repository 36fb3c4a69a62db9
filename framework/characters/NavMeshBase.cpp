/*
 * Gives walkable areas their shared upkeep: they look up their own components, hide their drawing,
 * and sign in to the state handler while enabled. IgnoreNavMeshCollisions is for callers to run,
 * since nothing here calls it; it relies on the collider found by BaseAwake.
 */
#include "framework/characters/NavMeshBase.h"

#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"

#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"

namespace Ovix
{

void NavMeshBase::Awake()
{
    BaseAwake();
}

void NavMeshBase::OnEnable()
{
    RegisterWithStateHandler();
}

void NavMeshBase::Start()
{
    // The state handler may not have existed yet when the area was enabled.
    RegisterWithStateHandler();
}

void NavMeshBase::OnDisable()
{
    if (const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler())
        stateHandler->Unregister(Ref<NavMeshBase>(this));
}

// Runs from both OnEnable and Start, so the handler can be given the same area twice.
void NavMeshBase::RegisterWithStateHandler()
{
    if (const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler())
        stateHandler->Register(Ref<NavMeshBase>(this));
}

// Kept apart from Awake so that a derived area with its own Awake can still run this set-up.
void NavMeshBase::BaseAwake()
{
    _collider = GetComponent<Engine::Collider>();
    _meshRenderer = GetComponent<Engine::Renderer>();
    _meshCollider = GetComponent<Engine::MeshCollider>();
    if (disableRenderer)
        Hide();
}

void NavMeshBase::IgnoreNavMeshCollisions(const std::vector<Ref<Engine::Collider>>* allColliders)
{
    if (!ignoreCollisions)
        return;
    if (!_collider || !_collider->IsActiveAndEnabled())
        return;

    std::vector<Ref<Engine::Collider>> gathered;
    // The local list must outlive the loop, because allColliders is pointed at it.
    if (!allColliders)
    {
        gathered = Engine::FindObjectsOfType<Engine::Collider>();
        allColliders = &gathered;
    }
    // Works on the colliders present at the time of the call; one created later is not covered by
    // it.
    for (const Ref<Engine::Collider>& other : *allColliders)
    {
        if (!other || other == _collider || !other->IsActiveAndEnabled())
            continue;
        // Triggers do not push bodies away, so a pair with a trigger in it needs no exception.
        if (_collider->isTrigger || other->isTrigger)
            continue;
        Engine::Physics::IgnoreCollision(_collider, other);
    }
}

void NavMeshBase::Hide()
{
    if (_meshRenderer)
        _meshRenderer->SetEnabled(false);
}

void NavMeshBase::Show()
{
    if (_meshRenderer)
        _meshRenderer->SetEnabled(true);
}

void NavMeshBase::Describe(TypeBuilder<NavMeshBase>& type)
{
    type.Field("disableRenderer", &NavMeshBase::disableRenderer)
        .Field("_collider", &NavMeshBase::_collider)
        .Field("_meshRenderer", &NavMeshBase::_meshRenderer)
        .Field("_meshCollider", &NavMeshBase::_meshCollider)
        .Field("ignoreCollisions", &NavMeshBase::ignoreCollisions);
}
ENGINE_REGISTER(NavMeshBase);

} // namespace Ovix
