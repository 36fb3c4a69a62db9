#pragma once

#include "framework/save/remember/RememberData.h"

#include <string>

namespace Ovix
{

/// The items in a container. Older saves carry item IDs and counts in the first two lists.
struct ContainerData : RememberData
{
    std::string _linkedIDs;
    std::string _counts;
    std::string _IDs;
    std::string collectionData;

    static void Describe(TypeBuilder<ContainerData>& type)
    {
        type.Base<RememberData>()
            .Field("_linkedIDs", &ContainerData::_linkedIDs)
            .Field("_counts", &ContainerData::_counts)
            .Field("_IDs", &ContainerData::_IDs)
            .Field("collectionData", &ContainerData::collectionData);
    }
};

} // namespace Ovix
