/*
 * Plain record that holds values and does no work of its own; its one method hands the type
 * builder a string name and a member pointer for each of its fields, on top of those of the base.
 */
#pragma once

#include "framework/save/remember/RememberData.h"

#include <string>

namespace Ovix
{

/// A sound object's playback state, written and applied by the sound object itself.
struct SoundData : RememberData
{
    bool isPlaying = false;
    bool isLooping = false;
    // An integer, so a playback position kept here has no fractional part.
    int samplePoint = 0;
    std::string clipID;
    float relativeVolume = 0;
    float maxVolume = 0;
    float smoothVolume = 0;
    float fadeTime = 0;
    float originalFadeTime = 0;
    // Held as a bare int, so this type does not limit it to a known set of fade kinds.
    int fadeType = 0;
    float otherVolume = 0;
    float targetRelativeVolume = 0;
    float originalRelativeVolume = 0;
    float relativeChangeTime = 0;
    float originalRelativeChangeTime = 0;

    // A new member needs its own Field line here too, or the type builder is never told of it by
    // this type.
    static void Describe(TypeBuilder<SoundData>& type)
    {
        type.Base<RememberData>()
            .Field("isPlaying", &SoundData::isPlaying)
            .Field("isLooping", &SoundData::isLooping)
            .Field("samplePoint", &SoundData::samplePoint)
            .Field("clipID", &SoundData::clipID)
            .Field("relativeVolume", &SoundData::relativeVolume)
            .Field("maxVolume", &SoundData::maxVolume)
            .Field("smoothVolume", &SoundData::smoothVolume)
            .Field("fadeTime", &SoundData::fadeTime)
            .Field("originalFadeTime", &SoundData::originalFadeTime)
            .Field("fadeType", &SoundData::fadeType)
            .Field("otherVolume", &SoundData::otherVolume)
            .Field("targetRelativeVolume", &SoundData::targetRelativeVolume)
            .Field("originalRelativeVolume", &SoundData::originalRelativeVolume)
            .Field("relativeChangeTime", &SoundData::relativeChangeTime)
            .Field("originalRelativeChangeTime", &SoundData::originalRelativeChangeTime);
    }
};

} // namespace Ovix
