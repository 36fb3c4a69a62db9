#pragma once

#include "porting/services/IAchievementsService.h"

#include <string>
#include <vector>

namespace Kestrum
{

/// Reports achievements to the device's game service once the player is signed in, and after the first sign-in of a
/// run reports every local unlock that the service lacks.
class PlatformSocialAchievementsService final : public IAchievementsService
{
public:
    /// Every report is of a finished achievement.
    static constexpr double completePercent = 100.0;

    static bool Authenticated();
    static std::string GetAchievementID(const Achievement& achievement);

    Task Initialize() override;
    void UnlockAchievement(Achievement achievement) override;
    void ResetAchievement(Achievement achievement) override;
    void ResetAllAchievements() override;

private:
    static void CheckAndReportMissingAchievements();
    static Task ReportMissingAchievements(std::vector<Achievement> missing);
};

} // namespace Kestrum
