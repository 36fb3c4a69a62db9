/*
 * Shows the two-call pattern of an action that waits: the first Run sets isRunning and returns a
 * pause, and the second clears it and returns 0.
 */
#include "framework/actions/custom/ActionTemplate.h"

namespace Ovix
{

ActionTemplate::ActionTemplate() : Action(ActionCategory::Custom, "Template", "This is a blank Action template.") {}

float ActionTemplate::Run()
{
    if (!isRunning)
    {
        isRunning = true;
        return defaultPauseTime;
    }
    isRunning = false;
    return 0;
}

void ActionTemplate::Skip()
{
    Run();
}

void ActionTemplate::Describe(TypeBuilder<ActionTemplate>& type)
{
    type.Base<Action>();
}
ENGINE_REGISTER(ActionTemplate);

} // namespace Ovix
