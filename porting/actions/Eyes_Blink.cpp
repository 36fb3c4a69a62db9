/*
 * Starts a blink on the first call to Run and returns its length as the wait; the following call
 * only clears isRunning and returns 0. It replaces the base class's Run but still uses its
 * FindEyes, so Apply plays no part here.
 */
#include "porting/actions/Eyes_Blink.h"

#include "engine/lipsync/EyesController.h"

#include <algorithm>

namespace Kestrum
{

Eyes_Blink::Eyes_Blink()
    : LipSyncEyesAction(Ovix::ActionCategory::ThirdParty, "LipSync_Eyes_Blink", "Perform a new blink.")
{}

void Eyes_Blink::Describe(TypeBuilder<Eyes_Blink>& type)
{
    type.Base<LipSyncEyesAction>()
        .Field("customTiming", &Eyes_Blink::customTiming)
        .Field("durationOn", &Eyes_Blink::durationOn)
        .Field("durationHold", &Eyes_Blink::durationHold)
        .Field("durationOff", &Eyes_Blink::durationOff)
        .Field("durOn", &Eyes_Blink::durOn)
        .Field("durHold", &Eyes_Blink::durHold)
        .Field("durOff", &Eyes_Blink::durOff)
        .Field("timer", &Eyes_Blink::timer);
}
ENGINE_REGISTER(Eyes_Blink);

float Eyes_Blink::Run()
{
    if (isRunning)
    {
        isRunning = false;
        return 0;
    }
    isRunning = true;
    if (!FindEyes())
        return timer;
    if (customTiming)
    {
        eyes->NewBlink(durationOn, durationHold, durationOff);
        // The three phases follow one another, so they add up: 0.1 on, 0.05 held and 0.1 off wait
        // 0.25.
        timer = durationOn + durationHold + durationOff;
        return timer;
    }
    eyes->NewBlink(0, 0, 0);
    for (const Engine::Expression& lid : eyes->blinkLids)
        for (const Engine::ExpressionComponent& component : lid.components)
        {
            durOn = std::max(durOn, component.durationOn);
            durHold = std::max(durHold, component.durationHold);
            durOff = std::max(durOff, component.durationOff);
        }
    // Each phase's maximum is taken on its own. Lids timed 0.1, 0, 0.3 and 0.2, 0.1, 0.1 give 0.2
    // + 0.1 + 0.3 = 0.6, longer than either lid's 0.4.
    timer = durOn + durHold + durOff;
    return timer;
}

} // namespace Kestrum
