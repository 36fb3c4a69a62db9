/*
 * Plain record whose members start as not playing, at time zero and with empty strings, and whose
 * Describe names each of them to the type builder after the base's fields.
 */
#pragma once

#include "framework/save/remember/RememberData.h"

#include <string>

namespace Ovix
{

/// A timeline director's play state, time, asset and track bindings.
struct TimelineData : RememberData
{
    bool isPlaying = false;
    double currentTime = 0;
    // Kept as one opaque string; nothing in this type parses or checks it.
    std::string trackObjectData;
    std::string timelineAssetID;

    static void Describe(TypeBuilder<TimelineData>& type)
    {
        type.Base<RememberData>()
            .Field("isPlaying", &TimelineData::isPlaying)
            .Field("currentTime", &TimelineData::currentTime)
            .Field("trackObjectData", &TimelineData::trackObjectData)
            .Field("timelineAssetID", &TimelineData::timelineAssetID);
    }
};

} // namespace Ovix
