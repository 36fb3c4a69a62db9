/*
 * Changes the speed of game time through the player input, either to a fixed scale or by handing
 * over a curve. Run and Skip share Apply for the change itself. Only a curve can be waited for,
 * and then a second Run merely ends the wait.
 */
#include "framework/actions/object/ActionTimescale.h"

#include "framework/core/OvixDebug.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/PlayerInput.h"

namespace Ovix
{

ActionTimescale::ActionTimescale()
    : Action(ActionCategory::Engine, "Change timescale", "Changes the speed of game time, at once or along a curve.")
{}

void ActionTimescale::AssignValues(const ParameterList* parameters)
{
    // The value found replaces timeScale, which is also the fallback passed in, so Apply has one
    // field to read.
    timeScale = AssignFloat(parameters, parameterID, timeScale);
}

float ActionTimescale::Run()
{
    if (isRunning)
    {
        isRunning = false;
        return 0;
    }
    Apply();
    // A curve whose EndTime is 1.5 gives a wait of 1.5, while one that ends at 0 is not waited for
    // and isRunning stays false.
    if (useTimeCurve && willWait && timeCurve.EndTime() > 0)
    {
        isRunning = true;
        return timeCurve.EndTime();
    }
    return 0;
}

void ActionTimescale::Skip()
{
    // A skip may come with no Run before it, so the change is made here whatever isRunning holds.
    Apply();
    isRunning = false;
}

void ActionTimescale::Apply() const
{
    const Ref<PlayerInput> playerInput = VaraZirizev::GetPlayerInput();
    if (!playerInput)
        return;
    // The curve takes precedence: timeScale is then neither used nor tested.
    if (useTimeCurve)
    {
        playerInput->SetTimeCurve(timeCurve);
        return;
    }
    // A negative scale would run game time backwards; it is refused as 0 is.
    if (timeScale > 0)
        playerInput->SetTimeScale(timeScale);
    else
        OvixDebug::LogWarning("Cannot set timescale to zero!");
}

std::shared_ptr<ActionTimescale> ActionTimescale::CreateNew(const AnimationCurve& newTimeCurve, bool waitUntilFinish)
{
    auto action = std::make_shared<ActionTimescale>();
    action->useTimeCurve = true;
    action->timeCurve = newTimeCurve;
    action->willWait = waitUntilFinish;
    return action;
}

std::shared_ptr<ActionTimescale> ActionTimescale::CreateNew(float newTimeScale)
{
    auto action = std::make_shared<ActionTimescale>();
    action->timeScale = newTimeScale;
    return action;
}

void ActionTimescale::Describe(TypeBuilder<ActionTimescale>& type)
{
    type.Base<Action>()
        .Field("timeScale", &ActionTimescale::timeScale)
        .Field("parameterID", &ActionTimescale::parameterID)
        .Field("useTimeCurve", &ActionTimescale::useTimeCurve)
        .Field("timeCurve", &ActionTimescale::timeCurve);
}
ENGINE_REGISTER(ActionTimescale);

} // namespace Ovix
