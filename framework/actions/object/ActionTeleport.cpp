#include "framework/actions/object/ActionTeleport.h"

#include "framework/actionlists/ActionVariable.h"
#include "framework/camera/MainCamera.h"
#include "framework/characters/Char.h"
#include "framework/characters/Marker.h"
#include "framework/characters/Player.h"
#include "framework/core/EventManager.h"
#include "framework/core/GVar.h"
#include "framework/core/LocalVariables.h"
#include "framework/core/VaraZirizev.h"
#include "framework/core/Variables.h"

namespace Ovix
{

ActionTeleport::ActionTeleport()
    : Action(ActionCategory::Object, "Teleport",
             "Moves an object, a character or the player to a marker at once, optionally offset from the camera, "
             "the player, another object or a vector, and turned to the marker's rotation.")
{}

void ActionTeleport::AssignParentList(ActionList* actionList)
{
    localVariables = ActionVariable::LocalVariablesOf(actionList, localVariables);
    Action::AssignParentList(actionList);
}

void ActionTeleport::AssignValues(const ParameterList* parameters)
{
    if (isPlayer)
    {
        const Ref<Player> player = AssignPlayer(playerID, parameters, -1);
        runtimeObToMove = player ? player->GetGameObject() : Ref<GameObject>();
    }
    else
        runtimeObToMove = AssignFile(parameters, obToMoveParameterID, obToMoveID, obToMove);
    runtimeTeleporter = AssignFile<Marker>(parameters, markerParameterID, markerID, teleporter);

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
        runtimeRelativeVector = AssignVector3(parameters, relativeVectorParameterID, relativeVector);
        break;
    case PositionRelativeTo::VectorVariable:
        if (const auto found = ActionVariable::Resolve(variableLocation, vectorVarID, parameters, vectorVarParameterID,
                                                       variables, variablesConstantID, localVariables, isAssetFile);
            found.variable)
            runtimeRelativeVector = found.variable->Vector3Value();
        break;
    case PositionRelativeTo::Nothing: break;
    }
}

float ActionTeleport::Run()
{
    if (!runtimeObToMove)
        return 0;
    Vector3 position = runtimeTeleporter ? runtimeTeleporter->Position() : Vector3{};
    position += RelativeOffset(positionRelativeTo, runtimeRelativeTo, runtimeRelativeVector);

    const Ref<Transform> transform = runtimeObToMove->GetTransform();
    const Ref<Char> character = runtimeObToMove->GetComponent<Char>();
    if (character)
        character->Teleport(position, recalculateActivePathFind);
    else
        transform->SetPosition(position);

    if (copyRotation && runtimeTeleporter)
    {
        const Quaternion rotation = runtimeTeleporter->Rotation();
        if (character)
            character->SetRotation(rotation);
        else
            transform->SetRotation(rotation);
    }

    const Ref<Player> player = runtimeObToMove->GetComponent<Player>();
    if (snapCamera && player && player == VaraZirizev::GetPlayer())
        if (const Ref<MainCamera> camera = VaraZirizev::GetMainCamera())
            camera->SnapToAttached();

    if (const Ref<EventManager> events = VaraZirizev::GetEventManager())
        events->Call_OnTeleport(runtimeObToMove);
    return 0;
}

std::shared_ptr<ActionTeleport> ActionTeleport::CreateNew(Ref<GameObject> objectToMove, Ref<Marker> markerToTeleportTo,
                                                          bool copyRotation)
{
    auto action = std::make_shared<ActionTeleport>();
    action->obToMove = std::move(objectToMove);
    action->teleporter = std::move(markerToTeleportTo);
    action->copyRotation = copyRotation;
    return action;
}

void ActionTeleport::Describe(TypeBuilder<ActionTeleport>& type)
{
    type.Base<Action>()
        .Field("obToMoveParameterID", &ActionTeleport::obToMoveParameterID)
        .Field("obToMoveID", &ActionTeleport::obToMoveID)
        .Field("obToMove", &ActionTeleport::obToMove)
        .Field("markerParameterID", &ActionTeleport::markerParameterID)
        .Field("markerID", &ActionTeleport::markerID)
        .Field("teleporter", &ActionTeleport::teleporter)
        .Field("relativeGameObject", &ActionTeleport::relativeGameObject)
        .Field("relativeGameObjectID", &ActionTeleport::relativeGameObjectID)
        .Field("relativeGameObjectParameterID", &ActionTeleport::relativeGameObjectParameterID)
        .Field("positionRelativeTo", &ActionTeleport::positionRelativeTo)
        .Field("relativeVectorParameterID", &ActionTeleport::relativeVectorParameterID)
        .Field("relativeVector", &ActionTeleport::relativeVector)
        .Field("vectorVarParameterID", &ActionTeleport::vectorVarParameterID)
        .Field("vectorVarID", &ActionTeleport::vectorVarID)
        .Field("variableLocation", &ActionTeleport::variableLocation)
        .Field("recalculateActivePathFind", &ActionTeleport::recalculateActivePathFind)
        .Field("isPlayer", &ActionTeleport::isPlayer)
        .Field("playerID", &ActionTeleport::playerID)
        .Field("snapCamera", &ActionTeleport::snapCamera)
        .Field("copyRotation", &ActionTeleport::copyRotation)
        .Field("variables", &ActionTeleport::variables)
        .Field("variablesConstantID", &ActionTeleport::variablesConstantID)
        .Field("localVariables", &ActionTeleport::localVariables);
}
ENGINE_REGISTER(ActionTeleport);

} // namespace Ovix
