#pragma once

#include "engine/services/GameServicesClient.h"

#include <deque>
#include <string>
#include <utility>
#include <vector>

namespace Kestrum
{

/// A game service whose answers the test writes: sign-in outcomes in order, the player's list on the service, and
/// whether the network is there. Answers come inside the call, or are held until `AnswerSignIn` when `holdSignIn`.
class ScriptedGameServices final : public Engine::GameServicesClient
{
public:
    struct Report
    {
        std::string id;
        double percent = 0;
    };

    /// Taken from the front; once empty, every attempt fails with "SIGN_IN_REQUIRED".
    std::deque<Engine::SignInStatus> signIns;
    bool holdSignIn = false;
    bool internet = true;
    bool reportsSucceed = true;
    std::optional<std::vector<Engine::ServiceAchievement>> serviceList;

    // What the game asked.
    std::vector<Engine::SignInPrompt> prompts;
    std::vector<Report> reports;
    int activations = 0;
    int signOuts = 0;
    int screensShown = 0;
    bool signedIn = false;

    void Activate() override { ++activations; }
    void Authenticate(Engine::SignInPrompt prompt, SignInCallback callback) override
    {
        prompts.push_back(prompt);
        pending = std::move(callback);
        if (!holdSignIn)
            AnswerSignIn();
    }
    void AnswerSignIn()
    {
        Engine::SignInStatus status{Engine::SignInStatus::Kind::Error, "SIGN_IN_REQUIRED"};
        if (!signIns.empty())
        {
            status = signIns.front();
            signIns.pop_front();
        }
        signedIn = status.kind == Engine::SignInStatus::Kind::Success;
        if (SignInCallback callback = std::exchange(pending, nullptr))
            callback(status);
    }
    bool IsWaiting() const { return pending != nullptr; }
    void SignOut() override
    {
        ++signOuts;
        signedIn = false;
    }
    bool IsAuthenticated() const override { return signedIn; }
    void ReportProgress(const std::string& achievementId, double percent, ReportCallback callback) override
    {
        reports.push_back({achievementId, percent});
        if (callback)
            callback(reportsSucceed);
    }
    void LoadAchievements(LoadCallback callback) override { callback(serviceList); }
    void ShowAchievementsUI() override { ++screensShown; }
    bool InternetReachable() const override { return internet; }

    static Engine::SignInStatus Success() { return {Engine::SignInStatus::Kind::Success, "SUCCESS"}; }
    static Engine::SignInStatus Canceled() { return {Engine::SignInStatus::Kind::Canceled, "CANCELED"}; }
    static Engine::SignInStatus Error(std::string name) { return {Engine::SignInStatus::Kind::Error, std::move(name)}; }

private:
    SignInCallback pending;
};

} // namespace Kestrum
