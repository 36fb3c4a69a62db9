#pragma once

namespace Kestrum::InputSystem
{

/// The autorepeat of one action: a pulse `delay` seconds after it goes on, then every `repeat` seconds while it stays
/// on, by unscaled time.
struct RepeatState
{
    /// Below 0: no autorepeat.
    float delay = -1;
    float repeat = -1;
    /// Pulses since the action went on.
    int count = 0;
    /// The time of the last pulse, or of the action going on; -1 while idle.
    float startTime = -1;
    /// A pulse fired this frame.
    bool triggered = false;

    void Update(bool on, float now);
    void Reset();
};

} // namespace Kestrum::InputSystem
