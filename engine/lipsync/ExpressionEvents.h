#pragma once

#include "engine/core/Event.h"

namespace Engine
{

/// Where every lip-sync, emotion and eye component says that one of its expressions starts or ends: by its controller's
/// event name, with the component that raised it, so that a listener can keep to its own.
class ExpressionEvents
{
public:
    static Event<Ref<Object>, const std::string&> OnAnimationStarting;
    static Event<Ref<Object>, const std::string&> OnAnimationEnding;
};

} // namespace Engine
