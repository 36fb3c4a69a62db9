#pragma once

#include "framework/core/Vocabulary.h"

namespace Ovix
{

/// Makes an object sort and scale by a sorting map.
class FollowSortingMap : public Component
{
public:
    /// Picks up its sorting map again.
    virtual void UpdateSortingMap() {}

    static void Describe(TypeBuilder<FollowSortingMap>& type);
};

} // namespace Ovix
