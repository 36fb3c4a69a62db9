#pragma once

#include "framework/save/remember/RememberData.h"

#include <string>

namespace Ovix
{

/// The constant IDs of a navigation mesh's holes, joined by "|".
struct NavMesh2DData : RememberData
{
    std::string _linkedIDs;

    static void Describe(TypeBuilder<NavMesh2DData>& type)
    {
        type.Base<RememberData>().Field("_linkedIDs", &NavMesh2DData::_linkedIDs);
    }
};

} // namespace Ovix
