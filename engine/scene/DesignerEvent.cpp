#include "engine/scene/DesignerEvent.h"

#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "engine/core/TypeInfo.h"
#include "engine/scene/GameObject.h"

#include <fmt/format.h>

namespace Engine
{

namespace
{

bool CallOn(Object& target, const DesignerEvent::Call& call)
{
    bool called = false;
    Guarded(&target, [&] { called = CallMethod(target, call.method, call.argument); });
    return called;
}

} // namespace

void DesignerEvent::Invoke() const
{
    for (const Call& call : calls)
    {
        Object* target = call.target.Get();
        if (!target)
            continue;
        bool called = CallOn(*target, call);
        if (const auto* object = dynamic_cast<const GameObject*>(target))
            object->ForEachComponent<Component>([&](Component& component) { called |= CallOn(component, call); });
        if (!called)
            Log::Warning(fmt::format("{}: has no method {} for an event to call", target->Name(), call.method),
                         call.target);
    }
}

void DesignerEvent::Call::Describe(TypeBuilder<Call>& type)
{
    type.Field("target", &Call::target).Field("method", &Call::method).Field("argument", &Call::argument);
}

void DesignerEvent::Describe(TypeBuilder<DesignerEvent>& type)
{
    type.Field("calls", &DesignerEvent::calls);
}

} // namespace Engine
