/*
 * Sends local unlocks to the device's game service, which takes them only while the player is
 * signed in. Initialize waits for the sign-in, loads what the service already counts as completed,
 * and starts a task that reports the local unlocks absent from that list. UnlockAchievement
 * reports one entry at once, and resets are only logged.
 */
#include "porting/services/PlatformSocialAchievementsService.h"

#include "engine/core/Log.h"
#include "engine/services/GameServices.h"
#include "engine/services/GameServicesClient.h"
#include "porting/core/KSEngine.h"
#include "porting/core/KSSettings.h"
#include "porting/services/Achievement.h"

#include <fmt/format.h>

#include <algorithm>

namespace Kestrum
{

namespace
{

/// The achievement as the log names it: its name in quotes, then its identifier in parentheses.
std::string Named(const Achievement& achievement)
{
    return fmt::format("\"{}\"({})", achievement.Name(), achievement.googleId);
}

} // namespace

bool PlatformSocialAchievementsService::Authenticated()
{
    return Engine::GameServices::Client().IsAuthenticated();
}

std::string PlatformSocialAchievementsService::GetAchievementID(const Achievement& achievement)
{
    return achievement.googleId;
}

Task PlatformSocialAchievementsService::Initialize()
{
    // Checks once a frame without a time limit, so the task stays suspended for as long as nobody
    // signs in.
    while (!Authenticated())
        co_await Engine::NextFrame();
    CheckAndReportMissingAchievements();
}

void PlatformSocialAchievementsService::CheckAndReportMissingAchievements()
{
    Engine::GameServices::Client().LoadAchievements([](std::optional<std::vector<Engine::ServiceAchievement>> loaded) {
        std::vector<std::string> completed;
        // When no list could be loaded, the completed IDs stay empty and every local unlock is
        // reported again.
        if (loaded)
            for (const Engine::ServiceAchievement& achievement : *loaded)
                if (achievement.completed)
                    completed.push_back(achievement.id);
        std::vector<Achievement> missing;
        // With A and B unlocked locally and only A completed at the service, only B is reported.
        // Entries that the service has completed but the local store lacks are left alone.
        for (const Achievement& achievement : KSEngine::SettingsOrDefaults()->AchievementModule().Achievements())
            if (achievement.Achieved() &&
                std::find(completed.begin(), completed.end(), GetAchievementID(achievement)) == completed.end())
                missing.push_back(achievement);
        // The list is moved into the task's by-value parameter, because the local vector ends with
        // this callback while the task still has to run.
        if (!missing.empty())
            KSEngine::Instance()->StartTask(ReportMissingAchievements(std::move(missing)));
    });
}

Task PlatformSocialAchievementsService::ReportMissingAchievements(std::vector<Achievement> missing)
{
    co_await Engine::NextFrame();
    std::string message = fmt::format("GPG achievements: reporting missing achievements({}):\n", missing.size());
    for (std::size_t i = 0; i < missing.size(); ++i)
    {
        message += fmt::format("{} {}\n", i, Named(missing[i]));
        // No callback is passed, so the message below lists what was sent and not what the service
        // accepted.
        Engine::GameServices::Client().ReportProgress(GetAchievementID(missing[i]), completePercent, nullptr);
    }
    Engine::Log::Info(message);
}

void PlatformSocialAchievementsService::UnlockAchievement(Achievement achievement)
{
    // An unlock made before the sign-in is not queued here. It reaches the service through the
    // comparison that Initialize starts, provided that the local store holds it by then.
    if (!Authenticated())
        return;
    // The callback keeps its own copy of the achievement, because the parameter is gone once this
    // method has returned.
    Engine::GameServices::Client().ReportProgress(
        GetAchievementID(achievement), completePercent, [achievement](bool success) {
            if (success)
                Engine::Log::Info("GPG achievements: " + Named(achievement) + " unlocked!");
            else
                Engine::Log::Warning("GPG achievements: failed to unlock " + Named(achievement));
        });
}

// The service keeps its completed state, so after a local reset the two sides can differ.
void PlatformSocialAchievementsService::ResetAchievement(Achievement achievement)
{
    if (!Authenticated())
        return;
    Engine::Log::Info("GPG achievements: trying to reset " + Named(achievement) + ". Reset is not supported, ignoring");
}

void PlatformSocialAchievementsService::ResetAllAchievements()
{
    if (!Authenticated())
        return;
    Engine::Log::Info("GPG achievements: trying to reset all achievements. ResetAll is not supported, ignoring");
}

} // namespace Kestrum
