/*
 * Declares a check whose settings form two groups, one for comparing a position and one for
 * testing a snap region, with method choosing which group counts.
 */
#pragma once

#include "framework/actionlists/ActionCheck.h"
#include "framework/actionlists/ActionComparison.h"

namespace Ovix
{

class DragTrack;
class Moveable_Drag;

/// How a track check tests a draggable.
enum class TrackCheckMethod
{
    PositionValue = 0,
    WithinTrackRegion = 1,
};

/// Branches on where a draggable lies along its track: against a position, or within a snap region.
class ActionTrackCheck : public ActionCheck
{
public:
    Ref<Moveable_Drag> dragObject;
    int dragParameterID = -1;
    // Used only by the region test; when empty, the object's own track is taken.
    Ref<DragTrack> dragTrack;
    int dragTrackParameterID = -1;
    /// 0 to 1.
    float checkPosition = 0;
    int checkPositionParameterID = -1;
    // Applies to EqualTo and NotEqualTo only.
    float errorMargin = 0.05f;
    IntCondition condition = IntCondition::EqualTo;
    int snapID = 0;
    int snapParameterID = -1;
    TrackCheckMethod method = TrackCheckMethod::PositionValue;

    ActionTrackCheck();

    void AssignValues(const ParameterList* parameters) override;
    bool CheckCondition() override;

    static std::shared_ptr<ActionTrackCheck> CreateNew(Ref<Moveable_Drag> dragObject, float trackPosition,
                                                       IntCondition condition = IntCondition::EqualTo,
                                                       float errorMargin = 0.05f);
    // The type of the second argument picks the overload: 1 selects this region test, 1.0f the
    // position test.
    static std::shared_ptr<ActionTrackCheck> CreateNew(Ref<Moveable_Drag> dragObject, int trackRegionID);

    static void Describe(TypeBuilder<ActionTrackCheck>& type);

private:
    // Filled by AssignValues; CheckCondition reads these in place of their public counterparts.
    Ref<Moveable_Drag> runtimeDragObject;
    Ref<DragTrack> runtimeDragTrack;
    float runtimeCheckPosition = 0;
    int runtimeSnapID = 0;
};

} // namespace Ovix
