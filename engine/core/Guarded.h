#pragma once

#include "engine/core/Object.h"

namespace Engine
{

void ReportAbsentRef(Ref<Object> culprit);

/// Calls into game code. A use of an absent handle ends that call alone, and is logged against the culprit.
template <class Function>
[[gnu::always_inline]] inline void Guarded(Ref<Object> culprit, Function&& function)
{
    try
    {
        function();
    }
    catch (const AbsentRef&)
    {
        ReportAbsentRef(culprit);
    }
}

} // namespace Engine
