#pragma once

#include "porting/core/Vocabulary.h"

#include <vector>

namespace Kestrum
{

/// The whole content of the achievements file: the unlocked objective IDs, in ascending order.
struct AchievementsData
{
    std::vector<int> achievements;

    static void Describe(TypeBuilder<AchievementsData>& type);
};

} // namespace Kestrum
