/*
 * Switches one snap region of a track on or off in a single step. AssignValues resolves the track
 * and the region ID, then Run looks the region up on that track and applies the enable flag. Run
 * returns 0 in every case, so the action asks for no wait.
 */
#include "framework/actions/moveable/ActionTrackRegion.h"

#include "framework/moveables/DragTrack.h"

namespace Ovix
{

ActionTrackRegion::ActionTrackRegion()
    : Action(ActionCategory::Moveable, "Toggle track region", "Enables or disables a Track's snap region.")
{}

void ActionTrackRegion::AssignValues(const ParameterList* parameters)
{
    runtimeTrack = AssignFile<DragTrack>(trackConstantID, track);
    runtimeRegionID = AssignInteger(parameters, trackRegionParameterID, trackRegionID);
}

float ActionTrackRegion::Run()
{
    // A missing track, or an ID for which the track returns null, leaves everything as it was.
    if (runtimeTrack)
        if (TrackSnapData* region = runtimeTrack->GetSnapData(runtimeRegionID))
            region->SetIsEnabled(enable);
    return 0;
}

std::shared_ptr<ActionTrackRegion> ActionTrackRegion::CreateNew(Ref<DragTrack> _track, int _regionID, bool _enable)
{
    auto action = std::make_shared<ActionTrackRegion>();
    action->track = _track;
    action->trackRegionID = _regionID;
    action->enable = _enable;
    return action;
}

void ActionTrackRegion::Describe(TypeBuilder<ActionTrackRegion>& type)
{
    type.Base<Action>()
        .Field("track", &ActionTrackRegion::track)
        .Field("trackConstantID", &ActionTrackRegion::trackConstantID)
        .Field("trackRegionID", &ActionTrackRegion::trackRegionID)
        .Field("trackRegionParameterID", &ActionTrackRegion::trackRegionParameterID)
        .Field("enable", &ActionTrackRegion::enable);
}
ENGINE_REGISTER(ActionTrackRegion);

} // namespace Ovix
