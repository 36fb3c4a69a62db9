/*
 * Turns a choice of reference point into a transform or a vector that derived actions can place
 * things by. A derived action calls AssignRelative first, which stores its result in
 * runtimeRelativeTo and runtimeRelativeVector, and then RelativeOffset, which hands both to the
 * shared free function. Joining an action list also settles which local variables a vector
 * variable is looked up in.
 */
#include "framework/actions/object/ActionRelativePlacement.h"

#include "framework/actionlists/ActionVariable.h"
#include "framework/camera/MainCamera.h"
#include "framework/characters/Player.h"
#include "framework/core/GVar.h"
#include "framework/core/LocalVariables.h"
#include "framework/core/VaraZirizev.h"
#include "framework/core/Variables.h"

namespace Ovix
{

void ActionRelativePlacement::AssignParentList(ActionList* actionList)
{
    // Passes the present localVariables along with the list and keeps whatever comes back, which
    // AssignRelative later uses to find the variable.
    localVariables = ActionVariable::LocalVariablesOf(actionList, localVariables);
    Action::AssignParentList(actionList);
}

void ActionRelativePlacement::AssignRelative(const ParameterList* parameters)
{
    // Both results are reset first, so that nothing from an earlier run survives a failed lookup.
    // If the chosen camera, player or object is missing, runtimeRelativeTo stays null.
    runtimeRelativeTo = {};
    runtimeRelativeVector = relativeVector;
    switch (positionRelativeTo)
    {
    case PositionRelativeTo::RelativeToActiveCamera:
        if (const Ref<MainCamera> camera = VaraZirizev::GetMainCamera())
            runtimeRelativeTo = camera->GetTransform();
        break;
    case PositionRelativeTo::RelativeToPlayer:
        if (const Ref<Player> player = VaraZirizev::GetPlayer())
            runtimeRelativeTo = player->GetTransform();
        break;
    case PositionRelativeTo::RelativeToGameObject:
        if (const Ref<GameObject> relative =
                AssignFile(parameters, relativeGameObjectParameterID, relativeGameObjectID, relativeGameObject))
            runtimeRelativeTo = relative->GetTransform();
        break;
    case PositionRelativeTo::EnteredValue:
        // Lets a parameter supply the vector; relativeVector is handed over as the entered value.
        runtimeRelativeVector = AssignVector3(parameters, relativeVectorParameterID, relativeVector);
        break;
    case PositionRelativeTo::VectorVariable:
        // If no variable is found, the vector stays at relativeVector, as set above the switch.
        if (const auto found = ActionVariable::Resolve(variableLocation, vectorVarID, parameters, vectorVarParameterID,
                                                       variables, variablesConstantID, localVariables, isAssetFile);
            found.variable)
            runtimeRelativeVector = found.variable->Vector3Value();
        break;
    case PositionRelativeTo::Nothing: break;
    }
}

Vector3 ActionRelativePlacement::RelativeOffset() const
{
    // The Ovix qualifier is needed: inside this class the plain name finds this member, which
    // takes no arguments, and the call would not compile.
    return Ovix::RelativeOffset(positionRelativeTo, runtimeRelativeTo, runtimeRelativeVector);
}

void ActionRelativePlacement::Describe(TypeBuilder<ActionRelativePlacement>& type)
{
    type.Base<Action>()
        .Field("relativeGameObject", &ActionRelativePlacement::relativeGameObject)
        .Field("relativeGameObjectID", &ActionRelativePlacement::relativeGameObjectID)
        .Field("relativeGameObjectParameterID", &ActionRelativePlacement::relativeGameObjectParameterID)
        .Field("positionRelativeTo", &ActionRelativePlacement::positionRelativeTo)
        .Field("relativeVectorParameterID", &ActionRelativePlacement::relativeVectorParameterID)
        .Field("relativeVector", &ActionRelativePlacement::relativeVector)
        .Field("vectorVarParameterID", &ActionRelativePlacement::vectorVarParameterID)
        .Field("vectorVarID", &ActionRelativePlacement::vectorVarID)
        .Field("variableLocation", &ActionRelativePlacement::variableLocation)
        .Field("variables", &ActionRelativePlacement::variables)
        .Field("variablesConstantID", &ActionRelativePlacement::variablesConstantID)
        .Field("localVariables", &ActionRelativePlacement::localVariables);
}
ENGINE_REGISTER(ActionRelativePlacement);

} // namespace Ovix
