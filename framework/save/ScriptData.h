#pragma once

#include "framework/core/Vocabulary.h"

#include <string>

namespace Ovix
{

/// The saved text of one object's state component, under the component's constant ID.
struct ScriptData
{
    int objectID = 0;
    std::string data;

    ScriptData() = default;
    ScriptData(int objectID, std::string data) : objectID(objectID), data(std::move(data)) {}

    static void Describe(TypeBuilder<ScriptData>& type)
    {
        type.Field("objectID", &ScriptData::objectID).Field("data", &ScriptData::data);
    }
};

} // namespace Ovix
