#pragma once

#include "framework/save/remember/RememberData.h"

#include <string>

namespace Ovix
{

/// The asset keys of a renderer's materials.
struct MaterialData : RememberData
{
    std::string _materialIDs;

    static void Describe(TypeBuilder<MaterialData>& type)
    {
        type.Base<RememberData>().Field("_materialIDs", &MaterialData::_materialIDs);
    }
};

} // namespace Ovix
