#pragma once

namespace Engine
{

/// Spaces frames out on a clock, so that a loop with nothing to do rests instead of spinning. Frames are due on a grid
/// of the interval, so that a rest that overshoots does not slow the rate; a frame that falls more than an interval
/// behind starts a new grid rather than racing to catch up.
class FramePacer
{
public:
    /// Seconds between frames. A frame may start up to `slack` seconds early, for when vertical sync waits already.
    void SetInterval(double seconds, double slack = 0);

    /// Seconds to rest, from `now`, before the next frame starts.
    double RestBefore(double now);

private:
    double interval = 1.0 / 60;
    double slack = 0;
    double due = 0;
    bool started = false;
};

} // namespace Engine
