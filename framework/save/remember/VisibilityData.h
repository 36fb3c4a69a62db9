/*
 * Plain record of flags, fade numbers, a tint map reference and four separate colour channels,
 * with a Describe that names them all to the type builder.
 */
#pragma once

#include "framework/save/remember/RememberData.h"

namespace Ovix
{

/// Whether an object's renderers show, with its fade, colour and tint-map following.
struct VisibilityData : RememberData
{
    bool isOn = false;
    // Independent of isFadingIn as far as this type goes: one flag tells that a fade is under way,
    // the other its direction, and any mix of the two can be stored.
    bool isFading = false;
    bool isFadingIn = false;
    float fadeTime = 0;
    float fadeStartTime = 0;
    float fadeAlpha = 0;
    bool useDefaultTintMap = false;
    int tintMapID = 0;
    float tintIntensity = 0;
    // The colour is split into four floats, each described as a field of its own; a record nobody
    // fills in holds zero in all four, alpha included.
    float colourR = 0;
    float colourG = 0;
    float colourB = 0;
    float colourA = 0;

    static void Describe(TypeBuilder<VisibilityData>& type)
    {
        type.Base<RememberData>()
            .Field("isOn", &VisibilityData::isOn)
            .Field("isFading", &VisibilityData::isFading)
            .Field("isFadingIn", &VisibilityData::isFadingIn)
            .Field("fadeTime", &VisibilityData::fadeTime)
            .Field("fadeStartTime", &VisibilityData::fadeStartTime)
            .Field("fadeAlpha", &VisibilityData::fadeAlpha)
            .Field("useDefaultTintMap", &VisibilityData::useDefaultTintMap)
            .Field("tintMapID", &VisibilityData::tintMapID)
            .Field("tintIntensity", &VisibilityData::tintIntensity)
            .Field("colourR", &VisibilityData::colourR)
            .Field("colourG", &VisibilityData::colourG)
            .Field("colourB", &VisibilityData::colourB)
            .Field("colourA", &VisibilityData::colourA);
    }
};

} // namespace Ovix
