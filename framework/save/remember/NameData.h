#pragma once

#include "framework/save/remember/RememberData.h"

#include <string>

namespace Ovix
{

/// An object's name as it was when saved.
struct NameData : RememberData
{
    std::string newName;

    static void Describe(TypeBuilder<NameData>& type)
    {
        type.Base<RememberData>().Field("newName", &NameData::newName);
    }
};

} // namespace Ovix
