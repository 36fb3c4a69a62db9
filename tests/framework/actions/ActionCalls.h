#pragma once

#include <memory>

/// Calls an action outside a list, as a list would: its parameters assigned (none), then the call.
struct ActionCalls
{
    template <class A>
    static float Run(const std::shared_ptr<A>& action)
    {
        action->AssignValues(nullptr);
        return action->Run();
    }
    template <class A>
    static bool Check(const std::shared_ptr<A>& action)
    {
        action->AssignValues(nullptr);
        return action->CheckCondition();
    }
};
