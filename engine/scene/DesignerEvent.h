#pragma once

#include "engine/core/Object.h"

#include <optional>
#include <vector>

namespace Engine
{

/// Calls that a designer lists in content: {"calls": [{"target": "Door", "method": "TurnOn", "argument": 1}]}.
struct DesignerEvent
{
    struct Call
    {
        /// A GameObject stands for itself and all of its components.
        Ref<Object> target;
        std::string method;
        std::optional<int> argument;

        static void Describe(TypeBuilder<Call>& type);
    };

    std::vector<Call> calls;

    /// In order. An absent target is skipped; a method that the target lacks is warned of.
    void Invoke() const;

    static void Describe(TypeBuilder<DesignerEvent>& type);
};

} // namespace Engine
