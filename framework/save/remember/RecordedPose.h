#pragma once

#include "framework/core/Vocabulary.h"

namespace Ovix
{

/// The position, Euler angles (degrees) and scale that the transform and character records keep field by field, as
/// LocX to ScaleZ.
struct RecordedPose
{
    Vector3 position{};
    Vector3 angles{};
    Vector3 scale{1, 1, 1};

    template <class Record>
    void WriteTo(Record& record) const
    {
        record.LocX = position.x;
        record.LocY = position.y;
        record.LocZ = position.z;
        record.RotX = angles.x;
        record.RotY = angles.y;
        record.RotZ = angles.z;
        record.ScaleX = scale.x;
        record.ScaleY = scale.y;
        record.ScaleZ = scale.z;
    }

    template <class Record>
    static RecordedPose Of(const Record& record)
    {
        return {{record.LocX, record.LocY, record.LocZ},
                {record.RotX, record.RotY, record.RotZ},
                {record.ScaleX, record.ScaleY, record.ScaleZ}};
    }
};

} // namespace Ovix
