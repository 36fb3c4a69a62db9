#pragma once

#include "framework/actionlists/Action.h"
#include "porting/services/AchievementManager.h"

namespace Kestrum
{

/// Unlocks or resets an achievement, or resets them all, and goes on at once.
class AchievementsControl : public Ovix::Action
{
public:
    enum class Action
    {
        Unlock = 0,
        Reset = 1,
        ResetAll = 2,
    };

    Action _action = Action::Unlock;
    AchievementManager::OperationScope _scope = AchievementManager::OperationScope::IngameAndStore;
    int _objectiveId = 0;

    AchievementsControl();

    float Run() override;

    static void Describe(TypeBuilder<AchievementsControl>& type);
};

} // namespace Kestrum
