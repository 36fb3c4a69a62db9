#pragma once

#include "framework/core/Vocabulary.h"

namespace Ovix
{

/// The start of every per-object state record: whose state it is, and whether loading it is prevented. A derived
/// record's own fields follow these two.
struct RememberData
{
    int objectID = 0;
    bool savePrevented = false;

    static void Describe(TypeBuilder<RememberData>& type)
    {
        type.Field("objectID", &RememberData::objectID).Field("savePrevented", &RememberData::savePrevented);
    }
};

} // namespace Ovix
