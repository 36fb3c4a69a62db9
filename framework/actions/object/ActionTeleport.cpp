/*
 * Puts an object at a marker's position plus a relative offset, within a single call. AssignValues
 * finds the object, the marker and the base class's offset settings, and Run depends on all three.
 * Run then places the object, turns it, snaps the camera and announces the teleport, in that
 * order.
 */
#include "framework/actions/object/ActionTeleport.h"

#include "framework/camera/MainCamera.h"
#include "framework/characters/Char.h"
#include "framework/characters/Marker.h"
#include "framework/characters/Player.h"
#include "framework/core/EventManager.h"
#include "framework/core/VaraZirizev.h"

namespace Ovix
{

ActionTeleport::ActionTeleport()
    : ActionRelativePlacement(
          ActionCategory::Object, "Teleport",
          "Moves an object, a character or the player to a marker at once, optionally offset from the camera, "
          "the player, another object or a vector, and turned to the marker's rotation.")
{}

void ActionTeleport::AssignValues(const ParameterList* parameters)
{
    if (isPlayer)
    {
        const Ref<Player> player = AssignPlayer(playerID, parameters, -1);
        // With no such player the target is left empty, and Run then does nothing and raises no
        // event.
        runtimeObToMove = player ? player->GetGameObject() : Ref<GameObject>();
    }
    else
        runtimeObToMove = AssignFile(parameters, obToMoveParameterID, obToMoveID, obToMove);
    runtimeTeleporter = AssignFile<Marker>(parameters, markerParameterID, markerID, teleporter);

    AssignRelative(parameters);
}

float ActionTeleport::Run()
{
    if (!runtimeObToMove)
        return 0;
    // Without a marker the offset is counted from the origin, so an offset of (1, 0, 2) is itself
    // the final position.
    Vector3 position = runtimeTeleporter ? runtimeTeleporter->Position() : Vector3{};
    position += RelativeOffset();

    const Ref<Transform> transform = runtimeObToMove->GetTransform();
    // A character is moved and turned through its own methods and not through its transform.
    // recalculateActivePathFind goes only to Char::Teleport, so it has no effect on a plain
    // object.
    const Ref<Char> character = runtimeObToMove->GetComponent<Char>();
    if (character)
        character->Teleport(position, recalculateActivePathFind);
    else
        transform->SetPosition(position);

    // With no marker there is no rotation to copy, and the object keeps the one it has.
    if (copyRotation && runtimeTeleporter)
    {
        const Quaternion rotation = runtimeTeleporter->Rotation();
        if (character)
            character->SetRotation(rotation);
        else
            transform->SetRotation(rotation);
    }

    // The camera is snapped only when the object moved is the current player. Teleporting some
    // other Player leaves the camera as it is.
    const Ref<Player> player = runtimeObToMove->GetComponent<Player>();
    if (snapCamera && player && player == VaraZirizev::GetPlayer())
        if (const Ref<MainCamera> camera = VaraZirizev::GetMainCamera())
            camera->SnapToAttached();

    // The event comes last, after the position, the rotation and the camera have been dealt with.
    if (const Ref<EventManager> events = VaraZirizev::GetEventManager())
        events->Call_OnTeleport(runtimeObToMove);
    return 0;
}

std::shared_ptr<ActionTeleport> ActionTeleport::CreateNew(Ref<GameObject> objectToMove, Ref<Marker> markerToTeleportTo,
                                                          bool copyRotation)
{
    // snapCamera and recalculateActivePathFind keep their default of false, so a caller who wants
    // either must set it on the returned action.
    auto action = std::make_shared<ActionTeleport>();
    action->obToMove = objectToMove;
    action->teleporter = markerToTeleportTo;
    action->copyRotation = copyRotation;
    return action;
}

void ActionTeleport::Describe(TypeBuilder<ActionTeleport>& type)
{
    type.Base<ActionRelativePlacement>()
        .Field("obToMoveParameterID", &ActionTeleport::obToMoveParameterID)
        .Field("obToMoveID", &ActionTeleport::obToMoveID)
        .Field("obToMove", &ActionTeleport::obToMove)
        .Field("markerParameterID", &ActionTeleport::markerParameterID)
        .Field("markerID", &ActionTeleport::markerID)
        .Field("teleporter", &ActionTeleport::teleporter)
        .Field("recalculateActivePathFind", &ActionTeleport::recalculateActivePathFind)
        .Field("isPlayer", &ActionTeleport::isPlayer)
        .Field("playerID", &ActionTeleport::playerID)
        .Field("snapCamera", &ActionTeleport::snapCamera)
        .Field("copyRotation", &ActionTeleport::copyRotation);
}
ENGINE_REGISTER(ActionTeleport);

} // namespace Ovix
