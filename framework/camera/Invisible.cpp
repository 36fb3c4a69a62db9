/*
 * Collects renderers from the object, or from it and its children, and disables them once on
 * Awake; nothing here enables them again.
 */
#include "framework/camera/Invisible.h"

#include "engine/render/Renderer.h"

namespace Ovix
{

void Invisible::Awake()
{
    const Ref<Engine::Renderer> own = GetComponent<Engine::Renderer>();
    std::vector<Ref<Engine::Renderer>> renderers;
    if (childrenToAffect == ChildrenToAffect::None)
    {
        if (own)
            renderers.push_back(own);
    }
    else
        renderers = GetComponentsInChildren<Engine::Renderer>(childrenToAffect == ChildrenToAffect::All);

    // A child search can return the object's own renderer too, so it is filtered out here unless
    // affectOwnGameObject is set.
    for (const Ref<Engine::Renderer>& renderer : renderers)
        if (affectOwnGameObject || renderer != own)
            renderer->SetEnabled(false);
}

void Invisible::Describe(TypeBuilder<Invisible>& type)
{
    type.Field("affectOwnGameObject", &Invisible::affectOwnGameObject)
        .Field("childrenToAffect", &Invisible::childrenToAffect);
}
ENGINE_REGISTER(Invisible);

} // namespace Ovix
