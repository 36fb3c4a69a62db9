#pragma once

#include "porting/services/IAchievementsService.h"

namespace Kestrum
{

/// A service that only logs; no platform selects it.
class DummyAchievementsService final : public IAchievementsService
{
public:
    Task Initialize() override;
    void UnlockAchievement(Achievement achievement) override;
    void ResetAchievement(Achievement achievement) override;
    void ResetAllAchievements() override;
};

} // namespace Kestrum
