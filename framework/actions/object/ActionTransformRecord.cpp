/*
 * Copies one vector of an object's transform into a variable in a single step. AssignParentList
 * settles the local variables, AssignValues uses them to resolve the object and the variable into
 * runtime fields, and Run reads the vector through Recorded, stores it and uploads it. Run depends
 * on those runtime fields, so AssignValues has to come first.
 */
#include "framework/actions/object/ActionTransformRecord.h"

#include "framework/actionlists/ActionVariable.h"
#include "framework/characters/Player.h"
#include "framework/core/GVar.h"
#include "framework/core/LocalVariables.h"
#include "framework/core/Variables.h"

namespace Ovix
{

ActionTransformRecord::ActionTransformRecord()
    : Action(ActionCategory::Object, "Record transform",
             "Copies an object's position, rotation or scale into a Vector3 variable.")
{}

void ActionTransformRecord::AssignParentList(ActionList* actionList)
{
    // The field is replaced by the lookup's result, with its present value passed in as an input,
    // because AssignValues later hands it to ActionVariable::Resolve.
    localVariables = ActionVariable::LocalVariablesOf(actionList, localVariables);
    Action::AssignParentList(actionList);
}

void ActionTransformRecord::AssignValues(const ParameterList* parameters)
{
    // With isPlayer set, obToRead and its parameter are ignored. If no player is found the
    // reference is emptied, so Run does nothing instead of reading an object left from an earlier
    // call.
    if (isPlayer)
    {
        const Ref<Player> player = AssignPlayer(playerID, parameters, -1);
        runtimeObToRead = player ? player->GetGameObject() : Ref<GameObject>();
    }
    else
        runtimeObToRead = AssignFile(parameters, obToReadParameterID, 0, obToRead);
    const ActionVariable::Found found = ActionVariable::Resolve(
        variableLocation, variableID, parameters, variableParameterID, variables, 0, localVariables, isAssetFile);
    // Both parts of the result are kept, since Run writes to the variable but also needs its
    // Variables owner for the upload.
    runtimeVariable = found.variable;
    runtimeVariables = found.variables;
}

float ActionTransformRecord::Run()
{
    // Recorded dereferences the object and the next statement dereferences the variable, so both
    // must be present. If either is missing, the variable keeps its old value.
    if (!runtimeObToRead || !runtimeVariable)
        return 0;
    runtimeVariable->SetVector3Value(Recorded());
    // The upload follows the write so that it has the new value to pass on.
    runtimeVariable->Upload(variableLocation, runtimeVariables);
    return 0;
}

// Needs runtimeObToRead to be set, which Run checks. For a child at local x = 1 under an
// unrotated, unscaled parent at x = 10, Global gives 11 and Local gives 1.
Vector3 ActionTransformRecord::Recorded() const
{
    const Ref<Transform> transform = runtimeObToRead->GetTransform();
    const bool global = transformLocation == GlobalLocal::Global;
    switch (transformRecordType)
    {
    case TransformRecordType::Position: return global ? transform->Position() : transform->LocalPosition();
    case TransformRecordType::Rotation: return global ? transform->EulerAngles() : transform->LocalEulerAngles();
    case TransformRecordType::Scale: return global ? transform->LossyScale() : transform->LocalScale();
    }
    // Reached only when the enum holds a number outside its three named values.
    return {};
}

std::shared_ptr<ActionTransformRecord> ActionTransformRecord::CreateNew(Ref<GameObject> objectToRecord,
                                                                        TransformRecordType recordType,
                                                                        bool inWorldSpace,
                                                                        VariableLocation variableLocation,
                                                                        int variableID, Ref<Variables> variables)
{
    // Only authored fields are filled here. isPlayer stays false, so the given object is the one
    // read, and the runtime references stay empty until AssignValues runs.
    auto action = std::make_shared<ActionTransformRecord>();
    action->obToRead = objectToRecord;
    action->transformRecordType = recordType;
    action->transformLocation = inWorldSpace ? GlobalLocal::Global : GlobalLocal::Local;
    action->variableLocation = variableLocation;
    action->variableID = variableID;
    action->variables = variables;
    return action;
}

// The three runtime fields are left out because AssignValues works them out afresh.
void ActionTransformRecord::Describe(TypeBuilder<ActionTransformRecord>& type)
{
    type.Base<Action>()
        .Field("isPlayer", &ActionTransformRecord::isPlayer)
        .Field("playerID", &ActionTransformRecord::playerID)
        .Field("obToRead", &ActionTransformRecord::obToRead)
        .Field("obToReadParameterID", &ActionTransformRecord::obToReadParameterID)
        .Field("transformRecordType", &ActionTransformRecord::transformRecordType)
        .Field("transformLocation", &ActionTransformRecord::transformLocation)
        .Field("variableLocation", &ActionTransformRecord::variableLocation)
        .Field("variableID", &ActionTransformRecord::variableID)
        .Field("variableParameterID", &ActionTransformRecord::variableParameterID)
        .Field("variables", &ActionTransformRecord::variables)
        .Field("localVariables", &ActionTransformRecord::localVariables);
}
ENGINE_REGISTER(ActionTransformRecord);

} // namespace Ovix
