#include "engine/platform/FramePacer.h"

#include <algorithm>

namespace Engine
{

namespace
{

/// Of the interval, the least that a synced frame waits for. The rest leaves room for the display's jitter, and for
/// a display that runs a little faster than it says.
constexpr double syncedShare = 0.75;

} // namespace

void FramePacer::SetInterval(double seconds)
{
    interval = std::max(seconds, 0.0);
}

void FramePacer::SetSynced(bool value)
{
    synced = value;
}

double FramePacer::RestBefore(double now)
{
    // A clock that went back, or a frame that fell far behind, starts afresh.
    if (!started || now < lastStart - interval || now - due > interval || due - now > 2 * interval)
    {
        started = true;
        lastStart = now;
        due = now + interval;
        return 0;
    }
    // A synced frame follows the display, not a grid of its own, which would drift from the display's.
    const double rest = synced ? std::max(lastStart + interval * syncedShare - now, 0.0) : std::max(due - now, 0.0);
    lastStart = now + rest;
    due = synced ? lastStart + interval : due + interval;
    return rest;
}

} // namespace Engine
