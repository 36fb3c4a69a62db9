/*
 * Forwards one of three requests to the achievement manager's static functions, chosen by the
 * action's settings, and finishes within the same call because it never asks for a wait.
 */
#include "porting/actions/AchievementsControl.h"

namespace Kestrum
{

AchievementsControl::AchievementsControl()
    : Ovix::Action(Ovix::ActionCategory::Custom, "Achievements Control", "Control achievements")
{}

float AchievementsControl::Run()
{
    // The scope goes along with each request, but the objective ID only with Unlock and Reset;
    // ResetAll ignores it.
    switch (_action)
    {
    case Action::Unlock: AchievementManager::UnlockAchievement(_objectiveId, _scope); break;
    case Action::Reset: AchievementManager::ResetAchievement(_objectiveId, _scope); break;
    case Action::ResetAll: AchievementManager::ResetAllAchievements(_scope); break;
    }
    return 0;
}

void AchievementsControl::Describe(TypeBuilder<AchievementsControl>& type)
{
    type.Base<Ovix::Action>()
        .Field("_action", &AchievementsControl::_action)
        .Field("_scope", &AchievementsControl::_scope)
        .Field("_objectiveId", &AchievementsControl::_objectiveId);
}
ENGINE_REGISTER(AchievementsControl);

} // namespace Kestrum
