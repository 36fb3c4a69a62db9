/*
 * Brings a draggable to a point on a track, either by snapping it to a newly given track or by
 * starting an automatic move along its own. AssignValues must come first, since Run and Skip act
 * on the object and position resolved there. When the action waits, the first Run starts the move
 * and later calls only poll whether it has ended. Skip asks for the same position at speed 0 and
 * drops the waiting state.
 */
#include "framework/actions/moveable/ActionTrackSet.h"

#include "framework/moveables/DragTrack.h"
#include "framework/moveables/Moveable_Drag.h"

namespace Ovix
{

ActionTrackSet::ActionTrackSet()
    : Action(ActionCategory::Moveable, "Set track position",
             "Moves a Draggable object along its track automatically to a specific point. The effect will be "
             "disabled once the object reaches the intended point, or the Action is run again with the speed value "
             "set as a negative number.")
{}

void ActionTrackSet::AssignValues(const ParameterList* parameters)
{
    runtimeDragObject = AssignFile<Moveable_Drag>(parameters, dragParameterID, 0, dragObject);
    // Limits a parameter's value as well as the field's: 1.2 becomes 1.
    runtimePositionAlong = Math::Clamp01(AssignFloat(parameters, positionParameterID, positionAlong));
}

float ActionTrackSet::Run()
{
    if (!runtimeDragObject)
        return 0;
    // A new track wins over the move settings: speed, blockers and willWait have no effect here.
    if (newTrack)
    {
        runtimeDragObject->SnapToTrack(newTrack, runtimePositionAlong);
        return 0;
    }
    // Polling comes before the start below, so a waiting action does not restart its own move.
    if (isRunning)
    {
        if (runtimeDragObject->IsAutoMoving())
            return defaultPauseTime;
        isRunning = false;
        return 0;
    }
    const LayerMask blockers = stopOnCollide ? layerMask : LayerMask{};
    runtimeDragObject->AutoMoveAlongTrack(runtimePositionAlong, isInstant ? 0 : speed, removePlayerControl, blockers);
    // An instant move is not waited for, even with willWait set.
    if (willWait && !isInstant)
    {
        isRunning = true;
        return defaultPauseTime;
    }
    return 0;
}

void ActionTrackSet::Skip()
{
    if (!runtimeDragObject)
        return;
    if (newTrack)
    {
        runtimeDragObject->SnapToTrack(newTrack, runtimePositionAlong);
        return;
    }
    // Speed 0 matches the instant case in Run, but no blockers are passed, whatever stopOnCollide
    // holds.
    runtimeDragObject->AutoMoveAlongTrack(runtimePositionAlong, 0, removePlayerControl);
    isRunning = false;
}

std::shared_ptr<ActionTrackSet> ActionTrackSet::CreateNew(Ref<Moveable_Drag> draggableObject, float newTrackPosition,
                                                          float movementSpeed, bool removePlayerControl,
                                                          bool stopUponCollision, LayerMask collisionLayer,
                                                          bool waitUntilFinish)
{
    auto action = std::make_shared<ActionTrackSet>();
    action->dragObject = draggableObject;
    action->positionAlong = newTrackPosition;
    action->speed = movementSpeed;
    // The default speed of 0 makes the move instant, and waitUntilFinish then has no effect; a
    // speed of 200 gives a timed move.
    action->isInstant = movementSpeed <= 0;
    action->removePlayerControl = removePlayerControl;
    action->stopOnCollide = stopUponCollision;
    action->layerMask = collisionLayer;
    action->willWait = waitUntilFinish;
    return action;
}

void ActionTrackSet::Describe(TypeBuilder<ActionTrackSet>& type)
{
    type.Base<Action>()
        .Field("newTrack", &ActionTrackSet::newTrack)
        .Field("dragObject", &ActionTrackSet::dragObject)
        .Field("dragParameterID", &ActionTrackSet::dragParameterID)
        .Field("positionAlong", &ActionTrackSet::positionAlong)
        .Field("positionParameterID", &ActionTrackSet::positionParameterID)
        .Field("speed", &ActionTrackSet::speed)
        .Field("removePlayerControl", &ActionTrackSet::removePlayerControl)
        .Field("isInstant", &ActionTrackSet::isInstant)
        .Field("stopOnCollide", &ActionTrackSet::stopOnCollide)
        .Field("layerMask", &ActionTrackSet::layerMask);
}
ENGINE_REGISTER(ActionTrackSet);

} // namespace Ovix
