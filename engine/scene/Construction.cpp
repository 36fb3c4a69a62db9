/*
 * Builds objects and components for content readers and leaves waking them to Finish. The work is
 * handed to LifeCycle, which receives each new component.
 */
#include "engine/scene/Construction.h"

#include "engine/core/Log.h"
#include "engine/scene/LifeCycle.h"
#include "engine/scene/Scene.h"

#include <fmt/format.h>

namespace Engine
{

GameObject& Construction::NewObject(std::string name, Ref<Scene> scene, Ref<Transform> parent)
{
    Transform* above = parent.Get();
    // A scene that differs from the parent's is only warned about; the object is still made under
    // that parent.
    if (above && above->GetGameObject()->GetScene() != scene)
        Log::Warning(fmt::format("{}: made in the scene of its parent {}", name, above->GetGameObject()->Path()));
    return LifeCycle::Current().NewObject(std::move(name), scene, above, true);
}

Component* Construction::NewComponent(GameObject& object, const TypeInfo& type)
{
    // Every object has its Transform already: content that names one sets its fields.
    if (type.IsA(typeid(Transform)))
        return object.GetTransform().Get();
    std::unique_ptr<Component> created = type.Create<Component>();
    // Taken before the move, which leaves `created` empty; it stays null when the type could not
    // be made.
    Component* component = created.get();
    if (component)
        LifeCycle::Attach(object, std::move(created), type);
    return component;
}

void Construction::Finish(std::span<const Ref<GameObject>> roots)
{
    LifeCycle::Current().Finish(roots);
}

} // namespace Engine
