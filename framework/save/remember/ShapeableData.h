#pragma once

#include "framework/save/remember/RememberData.h"

#include <string>

namespace Ovix
{

/// The active blend-shape key of each shape group, and its value.
struct ShapeableData : RememberData
{
    std::string _activeKeyIDs;
    std::string _values;

    static void Describe(TypeBuilder<ShapeableData>& type)
    {
        type.Base<RememberData>()
            .Field("_activeKeyIDs", &ShapeableData::_activeKeyIDs)
            .Field("_values", &ShapeableData::_values);
    }
};

} // namespace Ovix
