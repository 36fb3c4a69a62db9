#pragma once

#include "framework/save/remember/RememberData.h"

#include <string>

namespace Ovix
{

/// The component variables of an object, as a variables string.
struct VariablesData : RememberData
{
    std::string variablesData;

    static void Describe(TypeBuilder<VariablesData>& type)
    {
        type.Base<RememberData>().Field("variablesData", &VariablesData::variablesData);
    }
};

} // namespace Ovix
