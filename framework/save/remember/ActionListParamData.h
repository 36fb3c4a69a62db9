#pragma once

#include "framework/save/remember/RememberData.h"

#include <string>

namespace Ovix
{

/// The parameter values of an action list in the scene.
struct ActionListParamData : RememberData
{
    std::string paramData;

    static void Describe(TypeBuilder<ActionListParamData>& type)
    {
        type.Base<RememberData>().Field("paramData", &ActionListParamData::paramData);
    }
};

} // namespace Ovix
