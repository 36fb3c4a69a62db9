#pragma once

#include "framework/save/remember/RememberData.h"

#include <string>

namespace Ovix
{

/// Which snap regions of a drag track are enabled: per region its ID, ":", "1" or "0", and "|".
struct TrackData : RememberData
{
    bool isOn = false;
    std::string enabledStates;

    static void Describe(TypeBuilder<TrackData>& type)
    {
        type.Base<RememberData>().Field("isOn", &TrackData::isOn).Field("enabledStates", &TrackData::enabledStates);
    }
};

} // namespace Ovix
