#pragma once

#include "porting/services/Achievement.h"

#include <vector>

namespace Kestrum
{

/// The designer's list of achievements, linked from the settings asset.
class AchievementsAsset final : public Asset
{
public:
    std::vector<Achievement> _achievements;

    /// A copy.
    std::vector<Achievement> Achievements() const { return _achievements; }
    int AchievementsLength() const { return static_cast<int>(_achievements.size()); }

    static void Describe(TypeBuilder<AchievementsAsset>& type);
};

} // namespace Kestrum
