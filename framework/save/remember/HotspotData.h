#pragma once

#include "framework/save/remember/RememberData.h"

#include <string>

namespace Ovix
{

/// A hotspot's on state, which of its buttons are enabled, and its display name.
struct HotspotData : RememberData
{
    bool isOn = false;
    std::string buttonStates;
    int displayLineID = 0;
    std::string hotspotName;

    static void Describe(TypeBuilder<HotspotData>& type)
    {
        type.Base<RememberData>()
            .Field("isOn", &HotspotData::isOn)
            .Field("buttonStates", &HotspotData::buttonStates)
            .Field("displayLineID", &HotspotData::displayLineID)
            .Field("hotspotName", &HotspotData::hotspotName);
    }
};

} // namespace Ovix
