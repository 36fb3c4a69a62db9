/*
 * Keeps one list of functions for each phase, sorted as hooks register, so that Run only has to
 * walk the phase's list and call each function under Guarded.
 */
#include "engine/scene/Phase.h"

#include "engine/core/Guarded.h"

#include <algorithm>
#include <array>
#include <vector>

namespace Engine
{

namespace
{

struct Hook
{
    void (*function)();
    int order;
};

// Relies on Shutdown being the last phase; one added after it would index past the array.
constexpr std::size_t phaseCount = std::size_t(Phase::Shutdown) + 1;

/// Made on first use, since hooks register while static objects are being made.
std::array<std::vector<Hook>, phaseCount>& Hooks()
{
    static std::array<std::vector<Hook>, phaseCount> hooks;
    return hooks;
}

} // namespace

PhaseHook::PhaseHook(Phase phase, void (*function)(), int order)
{
    std::vector<Hook>& hooks = Hooks()[std::size_t(phase)];
    // The upper bound places a hook behind those of equal order, so they run as registered.
    const auto place = std::upper_bound(hooks.begin(), hooks.end(), order,
                                        [](int value, const Hook& hook) { return value < hook.order; });
    hooks.insert(place, {function, order});
}

void PhaseHook::Run(Phase phase)
{
    for (const Hook& hook : Hooks()[std::size_t(phase)])
        Guarded({}, hook.function);
}

} // namespace Engine
