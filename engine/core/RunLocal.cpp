#include "engine/core/RunLocal.h"

#include <vector>

namespace Engine
{

namespace
{

struct Local
{
    void* local;
    void (*reset)(void*);
};

/// In the order of making. Never destroyed, so that a RunLocal may be made during static destruction.
std::vector<Local>& Locals()
{
    static auto& locals = *new std::vector<Local>;
    return locals;
}

} // namespace

void ResetRunLocals()
{
    // A destructor may make another RunLocal, which then goes too.
    std::vector<Local>& locals = Locals();
    while (!locals.empty())
    {
        const Local last = locals.back();
        locals.pop_back();
        last.reset(last.local);
    }
}

namespace Detail
{

void AddRunLocal(void* local, void (*reset)(void*))
{
    Locals().push_back({local, reset});
}

} // namespace Detail

} // namespace Engine
