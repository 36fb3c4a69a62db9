#pragma once

#include "framework/save/remember/RememberData.h"

namespace Ovix
{

/// Whether an object's collider is enabled.
struct ColliderData : RememberData
{
    bool isOn = false;

    static void Describe(TypeBuilder<ColliderData>& type)
    {
        type.Base<RememberData>().Field("isOn", &ColliderData::isOn);
    }
};

} // namespace Ovix
