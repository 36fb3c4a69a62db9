/*
 * Plain record that keeps a playback position twice, as a 64-bit frame number and as a time, next
 * to the play flag and the clip's ID.
 */
#pragma once

#include "framework/save/remember/RememberData.h"

#include <cstdint>
#include <string>

namespace Ovix
{

/// A video player's play state, position and clip.
struct VideoPlayerData : RememberData
{
    bool isPlaying = false;
    // Nothing here keeps this in step with currentTime, so whoever fills the record sets both.
    std::int64_t currentFrame = 0;
    double currentTime = 0;
    std::string clipAssetID;

    static void Describe(TypeBuilder<VideoPlayerData>& type)
    {
        type.Base<RememberData>()
            .Field("isPlaying", &VideoPlayerData::isPlaying)
            .Field("currentFrame", &VideoPlayerData::currentFrame)
            .Field("currentTime", &VideoPlayerData::currentTime)
            .Field("clipAssetID", &VideoPlayerData::clipAssetID);
    }
};

} // namespace Ovix
