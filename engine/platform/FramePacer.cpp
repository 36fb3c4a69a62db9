#include "engine/platform/FramePacer.h"

#include <algorithm>

namespace Engine
{

void FramePacer::SetInterval(double seconds, double slackSeconds)
{
    interval = std::max(seconds, 0.0);
    slack = std::clamp(slackSeconds, 0.0, interval);
}

double FramePacer::RestBefore(double now)
{
    // A frame due more than two intervals ahead means that the clock went back.
    const bool offGrid = !started || now - due > interval || due - now > 2 * interval;
    started = true;
    if (offGrid)
    {
        due = now + interval;
        return 0;
    }
    const double rest = std::max(due - slack - now, 0.0);
    due += interval;
    return rest;
}

} // namespace Engine
