#pragma once

namespace Engine
{

/// Spaces frames out on a clock, so that a loop with nothing to do rests instead of spinning.
class FramePacer
{
public:
    /// Frames are due on a grid of this many seconds, so that a rest that overshoots does not slow the rate; a frame
    /// that falls more than an interval behind starts a new grid rather than racing to catch up.
    void SetInterval(double seconds);
    /// Whether presenting a frame waits for the display already. Frames then keep the display's time and are only kept
    /// from coming much faster than the interval, for when the sync does not hold (a hidden window, a driver that
    /// ignores it).
    void SetSynced(bool value);

    /// Seconds to rest, from `now`, before the next frame starts.
    double RestBefore(double now);

private:
    double interval = 1.0 / 60;
    bool synced = false;
    bool started = false;
    double due = 0;
    double lastStart = 0;
};

} // namespace Engine
