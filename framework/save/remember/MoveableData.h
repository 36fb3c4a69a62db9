/*
 * A flat record of a draggable object, with its placement spelled out as single numbers and its
 * fields listed by name for the type description.
 */
#pragma once

#include "framework/save/remember/RememberData.h"

namespace Ovix
{

/// A draggable object: whether it can be grabbed, its place on a track, and where it stands or a timed move ends.
struct MoveableData : RememberData
{
    bool isOn = false;
    int trackID = 0;
    float trackValue = 0;
    int revolutions = 0;
    float LocX = 0;
    float LocY = 0;
    float LocZ = 0;
    bool doEulerRotation = false;
    // RecordedPose neither reads nor writes this component; it covers RotX to RotZ only.
    float RotW = 0;
    float RotX = 0;
    float RotY = 0;
    float RotZ = 0;
    // Scale starts at 0 here, not at 1 as in RecordedPose, so whoever fills a record must set all
    // three.
    float ScaleX = 0;
    float ScaleY = 0;
    float ScaleZ = 0;
    bool inWorldSpace = false;

    static void Describe(TypeBuilder<MoveableData>& type)
    {
        // The list is kept by hand: a new member stays undescribed until it is added here too.
        type.Base<RememberData>()
            .Field("isOn", &MoveableData::isOn)
            .Field("trackID", &MoveableData::trackID)
            .Field("trackValue", &MoveableData::trackValue)
            .Field("revolutions", &MoveableData::revolutions)
            .Field("LocX", &MoveableData::LocX)
            .Field("LocY", &MoveableData::LocY)
            .Field("LocZ", &MoveableData::LocZ)
            .Field("doEulerRotation", &MoveableData::doEulerRotation)
            .Field("RotW", &MoveableData::RotW)
            .Field("RotX", &MoveableData::RotX)
            .Field("RotY", &MoveableData::RotY)
            .Field("RotZ", &MoveableData::RotZ)
            .Field("ScaleX", &MoveableData::ScaleX)
            .Field("ScaleY", &MoveableData::ScaleY)
            .Field("ScaleZ", &MoveableData::ScaleZ)
            .Field("inWorldSpace", &MoveableData::inWorldSpace);
    }
};

} // namespace Ovix
