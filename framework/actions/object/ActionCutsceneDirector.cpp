/*
 * Registers the action type with its three authored fields, on top of those of Action; playing it
 * falls to the base class's behaviour.
 */
#include "framework/actions/object/ActionCutsceneDirector.h"

namespace Ovix
{

void ActionCutsceneDirector::Describe(TypeBuilder<ActionCutsceneDirector>& type)
{
    type.Base<Action>()
        .Field("disableCamera", &ActionCutsceneDirector::disableCamera)
        .Field("constantID", &ActionCutsceneDirector::constantID)
        .Field("parameterID", &ActionCutsceneDirector::parameterID);
}
ENGINE_REGISTER(ActionCutsceneDirector);

} // namespace Ovix
