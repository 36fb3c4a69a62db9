/*
 * Holds its list for a set time in two calls of Run: the first returns the seconds to wait and the
 * second, told apart by isRunning, returns 0 to finish.
 */
#include "framework/actions/flow/ActionPause.h"

namespace Ovix
{

ActionPause::ActionPause() : Action(ActionCategory::Engine, "Wait", "Waits a set time before continuing.") {}

void ActionPause::AssignValues(const ParameterList* parameters)
{
    timeToPause = AssignFloat(parameters, parameterID, timeToPause);
}

float ActionPause::Run()
{
    if (isRunning)
    {
        isRunning = false;
        return 0;
    }
    // Zero finishes in the first call, without ever setting isRunning. A time of 2.5 returns 2.5
    // and then 0.
    if (timeToPause == 0)
        return 0;
    isRunning = true;
    return timeToPause < 0 ? defaultPauseTime : timeToPause;
}

std::shared_ptr<ActionPause> ActionPause::CreateNew(float waitTime)
{
    auto action = std::make_shared<ActionPause>();
    action->timeToPause = waitTime;
    return action;
}

void ActionPause::Describe(TypeBuilder<ActionPause>& type)
{
    type.Base<Action>().Field("parameterID", &ActionPause::parameterID).Field("timeToPause", &ActionPause::timeToPause);
}
ENGINE_REGISTER(ActionPause);

} // namespace Ovix
