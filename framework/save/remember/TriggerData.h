#pragma once

#include "framework/save/remember/RememberData.h"

namespace Ovix
{

/// Whether a trigger volume's collider is enabled.
struct TriggerData : RememberData
{
    bool isOn = false;

    static void Describe(TypeBuilder<TriggerData>& type)
    {
        type.Base<RememberData>().Field("isOn", &TriggerData::isOn);
    }
};

} // namespace Ovix
