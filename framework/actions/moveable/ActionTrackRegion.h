/*
 * Declares an action that pairs a track and a region ID with the state to give that region.
 */
#pragma once

#include "framework/actionlists/Action.h"

namespace Ovix
{

class DragTrack;

/// Enables or disables one snap region of a drag track.
class ActionTrackRegion : public Action
{
public:
    Ref<DragTrack> track;
    int trackConstantID = 0;
    int trackRegionID = 0;
    int trackRegionParameterID = -1;
    // Set by AssignValues and null before that, in which case Run changes nothing.
    Ref<DragTrack> runtimeTrack;
    bool enable = true;

    ActionTrackRegion();

    void AssignValues(const ParameterList* parameters) override;
    float Run() override;

    static std::shared_ptr<ActionTrackRegion> CreateNew(Ref<DragTrack> _track, int _regionID, bool _enable);

    static void Describe(TypeBuilder<ActionTrackRegion>& type);

private:
    int runtimeRegionID = 0;
};

} // namespace Ovix
