#pragma once

#include "framework/core/Vocabulary.h"

namespace Ovix
{

/// Sorts and scales the characters that follow it by their position in the scene.
class SortingMap : public Component
{
public:
    /// Brings along the followers that share a place, in the late pass.
    virtual void UpdateSimilarFollowers() {}

    static void Describe(TypeBuilder<SortingMap>& type);
};

} // namespace Ovix
