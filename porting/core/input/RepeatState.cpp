#include "porting/core/input/RepeatState.h"

namespace Kestrum::InputSystem
{

void RepeatState::Update(bool on, float now)
{
    if (on)
    {
        // The clock starts on the first update that is on. With delay 0.5 and repeat 0.1, going on
        // at 10.0 pulses at 10.5, then 10.6.
        if (startTime < 0)
            startTime = now;
        const float wait = count < 1 ? delay : repeat;
        triggered = now >= startTime + wait;
        if (triggered)
        {
            ++count;
            startTime = now;
        }
        return;
    }
    if (startTime >= 0)
        Reset();
}

void RepeatState::Reset()
{
    count = 0;
    startTime = -1;
    triggered = false;
}

} // namespace Kestrum::InputSystem
