/*
 * Answers each request with its failure before the call returns, so a caller waiting on its
 * callback still goes on; an empty callback is skipped.
 */
#include "engine/services/GameServicesClient.h"

namespace Engine
{

void OfflineGameServicesClient::Authenticate(SignInPrompt, SignInCallback callback)
{
    if (callback)
        callback({SignInStatus::Kind::Error, errorName});
}

void OfflineGameServicesClient::ReportProgress(const std::string&, double, ReportCallback callback)
{
    if (callback)
        callback(false);
}

void OfflineGameServicesClient::LoadAchievements(LoadCallback callback)
{
    if (callback)
        callback(std::nullopt);
}

} // namespace Engine
