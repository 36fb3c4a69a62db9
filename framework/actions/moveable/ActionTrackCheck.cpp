/*
 * Tests where a draggable sits on a track, in one of two ways picked by method. AssignValues
 * resolves parameters into the runtime copies and CheckCondition reads those, so the check must
 * come after it. The two CreateNew overloads each fill the fields of one way and leave the rest at
 * their defaults.
 */
#include "framework/actions/moveable/ActionTrackCheck.h"

#include "framework/moveables/DragTrack.h"
#include "framework/moveables/Moveable_Drag.h"

namespace Ovix
{

ActionTrackCheck::ActionTrackCheck()
    : ActionCheck(ActionCategory::Moveable, "Check track position",
                  "Queries how far a Draggable object is along its track, or whether it lies within a track region.")
{}

void ActionTrackCheck::AssignValues(const ParameterList* parameters)
{
    runtimeDragObject = AssignFile<Moveable_Drag>(parameters, dragParameterID, 0, dragObject);
    runtimeDragTrack = AssignFile<DragTrack>(parameters, dragTrackParameterID, 0, dragTrack);
    // Clamped after the parameter is applied, so an override is limited as well: 1.4 becomes 1 and
    // -0.2 becomes 0.
    runtimeCheckPosition = Math::Clamp01(AssignFloat(parameters, checkPositionParameterID, checkPosition));
    runtimeSnapID = AssignInteger(parameters, snapParameterID, snapID);
}

bool ActionTrackCheck::CheckCondition()
{
    // A missing object fails every condition, NotEqualTo included.
    if (!runtimeDragObject)
        return false;
    if (method == TrackCheckMethod::WithinTrackRegion)
    {
        // An assigned track takes precedence; otherwise the object's own track is used, and an
        // object without one gives false.
        const Ref<DragTrack> track = runtimeDragTrack ? runtimeDragTrack : runtimeDragObject->track;
        return track && track->IsWithinTrackRegion(runtimeDragObject->trackValue, runtimeSnapID);
    }
    const float actual = runtimeDragObject->GetPositionAlong();
    switch (condition)
    {
    // With a target of 0.5 and a margin of 0.05, a position of 0.53 counts as equal and 0.56 does
    // not.
    case IntCondition::EqualTo: return std::fabs(actual - runtimeCheckPosition) <= errorMargin;
    case IntCondition::NotEqualTo: return std::fabs(actual - runtimeCheckPosition) > errorMargin;
    // The two orderings ignore the margin, so 0.48 against a target of 0.5 satisfies LessThan and,
    // with a margin of 0.05, EqualTo as well.
    case IntCondition::LessThan: return actual < runtimeCheckPosition;
    case IntCondition::MoreThan: return actual > runtimeCheckPosition;
    }
    // Reached only by a condition value outside the four cases.
    return false;
}

std::shared_ptr<ActionTrackCheck> ActionTrackCheck::CreateNew(Ref<Moveable_Drag> dragObject, float trackPosition,
                                                              IntCondition condition, float errorMargin)
{
    auto action = std::make_shared<ActionTrackCheck>();
    action->method = TrackCheckMethod::PositionValue;
    action->dragObject = dragObject;
    // Stored as given; AssignValues later brings it into 0 to 1.
    action->checkPosition = trackPosition;
    action->condition = condition;
    action->errorMargin = errorMargin;
    return action;
}

std::shared_ptr<ActionTrackCheck> ActionTrackCheck::CreateNew(Ref<Moveable_Drag> dragObject, int trackRegionID)
{
    auto action = std::make_shared<ActionTrackCheck>();
    action->method = TrackCheckMethod::WithinTrackRegion;
    action->dragObject = dragObject;
    action->snapID = trackRegionID;
    return action;
}

void ActionTrackCheck::Describe(TypeBuilder<ActionTrackCheck>& type)
{
    type.Base<ActionCheck>()
        .Field("dragObject", &ActionTrackCheck::dragObject)
        .Field("dragParameterID", &ActionTrackCheck::dragParameterID)
        .Field("dragTrack", &ActionTrackCheck::dragTrack)
        .Field("dragTrackParameterID", &ActionTrackCheck::dragTrackParameterID)
        .Field("checkPosition", &ActionTrackCheck::checkPosition)
        .Field("checkPositionParameterID", &ActionTrackCheck::checkPositionParameterID)
        .Field("errorMargin", &ActionTrackCheck::errorMargin)
        .Field("condition", &ActionTrackCheck::condition)
        .Field("snapID", &ActionTrackCheck::snapID)
        .Field("snapParameterID", &ActionTrackCheck::snapParameterID)
        .Field("method", &ActionTrackCheck::method);
}
ENGINE_REGISTER(ActionTrackCheck);

} // namespace Ovix
