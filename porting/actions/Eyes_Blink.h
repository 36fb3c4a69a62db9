#pragma once

#include "porting/actions/LipSyncEyesAction.h"

namespace Kestrum
{

/// Makes a character blink, with its own timing or the lids' own, and waits for the blink to end.
class Eyes_Blink : public LipSyncEyesAction
{
public:
    bool customTiming = false;
    float durationOn = 0;
    float durationHold = 0;
    float durationOff = 0;
    /// The longest of the lids' own timings seen so far.
    float durOn = 0;
    float durHold = 0;
    float durOff = 0;
    /// Seconds the list waits.
    float timer = 0;

    Eyes_Blink();

    float Run() override;

    static void Describe(TypeBuilder<Eyes_Blink>& type);
};

} // namespace Kestrum
