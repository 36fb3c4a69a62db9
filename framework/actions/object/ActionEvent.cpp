/*
 * Invokes one of two designer-made events, depending on whether the action is played or skipped,
 * and finishes at once either way.
 */
#include "framework/actions/object/ActionEvent.h"

namespace Ovix
{

ActionEvent::ActionEvent()
    : Action(ActionCategory::Object, "Call event",
             "Calls the methods listed in an event, and optionally a different list when the cutscene is skipped.")
{}

float ActionEvent::Run()
{
    engineEvent.Invoke();
    return 0;
}

void ActionEvent::Skip()
{
    // Without the flag a skip has the same effect as a normal run, since it goes through Run.
    if (ignoreWhenSkipping)
        skipEvent.Invoke();
    else
        Run();
}

void ActionEvent::Describe(TypeBuilder<ActionEvent>& type)
{
    type.Base<Action>()
        .Field("engineEvent", &ActionEvent::engineEvent)
        .Field("skipEvent", &ActionEvent::skipEvent)
        .Field("ignoreWhenSkipping", &ActionEvent::ignoreWhenSkipping);
}
ENGINE_REGISTER(ActionEvent);

} // namespace Ovix
