/*
 * Links a component to its object and to the life cycle. `owner` is null until the component is
 * attached, and the methods that use it check for that. Tasks are registered under the component,
 * which lets StopAllTasks end them together.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LifeCycle.h"

#include <fmt/format.h>

namespace Engine
{

Component::Component() : attachments(std::make_unique<Attachments>()) {}

Component::~Component() = default;

const std::string& Component::Name() const
{
    static const std::string unattached;
    return owner ? owner->Name() : unattached;
}

Ref<GameObject> Component::GetGameObject() const
{
    return owner;
}

Ref<Transform> Component::GetTransform() const
{
    return owner ? owner->GetTransform() : nullptr;
}

void Component::SetEnabled(bool value)
{
    if (enabled == value)
        return;
    enabled = value;
    // Before attachment only the flag changes, as there is no object to be enabled on.
    if (owner)
        LifeCycle::Current().EnabledChanged(*this);
}

TaskHandle Component::StartTask(Task task)
{
    TaskHandle handle;
    RestartTask(handle, std::move(task));
    return handle;
}

void Component::RestartTask(TaskHandle& slot, Task task)
{
    slot.Stop();
    // Emptied before the check, so a refused start leaves no handle to the old task.
    slot = {};
    if (!owner || !owner->ActiveInHierarchy())
    {
        Log::Warning(fmt::format("{}: a task cannot start on an inactive object", Name()), this);
        return;
    }
    slot = Tasks::Prepare(this, std::move(task));
    Tasks::Begin(slot);
}

void Component::StopAllTasks()
{
    Tasks::StopAll(this);
}

void Component::Keep(Subscription subscription)
{
    attachments->subscriptions += std::move(subscription);
}

void Component::Describe(TypeBuilder<Component>& type)
{
    type.Field("enabled", &Component::enabled);
}

ENGINE_REGISTER(Component);

} // namespace Engine
