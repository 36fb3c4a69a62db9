#include "framework/characters/NavMeshBase.h"

#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"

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

void NavMeshBase::RegisterWithStateHandler()
{
    if (const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler())
        stateHandler->Register(Ref<NavMeshBase>(this));
}

void NavMeshBase::BaseAwake()
{
    _meshRenderer = GetComponent<Engine::Renderer>();
    if (disableRenderer)
        Hide();
}

void NavMeshBase::IgnoreNavMeshCollisions()
{
    if (!ignoreCollisions)
        return;
    // TODO(Collider): with the own collider enabled on an active object, gather every collider of the loaded scenes
    // and, for each other one that is enabled, active, no trigger while the own is none, and the own no terrain,
    // call Physics::IgnoreCollision between the two.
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
    // TODO(Collider): with a mesh filter and a mesh collider that has a mesh, show the collider's mesh.
}

void NavMeshBase::Describe(TypeBuilder<NavMeshBase>& type)
{
    type.Field("disableRenderer", &NavMeshBase::disableRenderer)
        .Field("_meshRenderer", &NavMeshBase::_meshRenderer)
        .Field("ignoreCollisions", &NavMeshBase::ignoreCollisions);
}
ENGINE_REGISTER(NavMeshBase);

} // namespace Ovix
