/*
 * Answers every service call with a log line and leaves all achievement state as it is. Only
 * Initialize suspends, for one frame.
 */
#include "porting/services/DummyAchievementsService.h"

#include "engine/core/Log.h"
#include "porting/services/Achievement.h"

namespace Kestrum
{

Task DummyAchievementsService::Initialize()
{
    Engine::Log::Info("Init dummy achievement service");
    // This wait also makes the function a coroutine, which it must be to produce its Task without
    // a return statement.
    co_await Engine::NextFrame();
}

void DummyAchievementsService::UnlockAchievement(Achievement achievement)
{
    Engine::Log::Info("Try unlock achievement through dummy service: \"" + achievement.Name() + "\"");
}

void DummyAchievementsService::ResetAchievement(Achievement achievement)
{
    Engine::Log::Info("Reset achievement: \"" + achievement.Name() + "\"");
}

void DummyAchievementsService::ResetAllAchievements()
{
    Engine::Log::Info("Reset all achievements");
}

} // namespace Kestrum
