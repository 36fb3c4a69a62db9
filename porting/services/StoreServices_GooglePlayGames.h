#pragma once

#include "porting/core/Vocabulary.h"
#include "porting/services/IStoreServices.h"

#include <string_view>

namespace Engine
{
struct SignInStatus;
}

namespace Kestrum
{

/// The sign-in backend of the device's game service. It remembers across runs whether the player cancelled a sign-in
/// or signed out, and then makes no silent attempt.
class StoreServices_GooglePlayGames final : public IStoreServices
{
public:
    static constexpr std::string_view GPG_AUTH_STATUS_PREFS_KEY = "gpg_auth.status";

    enum class AuthStatus
    {
        Ok = 0,
        Canceled = 1,
        Signedout = 2,
    };

    /// The stored status, read once and written through when it changes.
    class PersistentAuthStatus
    {
    public:
        static constexpr int UNINITIALIZED = -1;

        static AuthStatus Get();
        static void Set(AuthStatus status);

    private:
        static RunLocal<int> _statusCached;
    };

    std::string Name() const override { return "GPG"; }
    bool Authenticating() const override { return _authenticating; }
    bool Authenticated() const override;
    void Initialize() override;
    void Shutdown() override;
    void SignIn(bool interactively) override;
    void SignOut() override;
    void ShowAchievementsUI() override;

    /// Sign-in attempts started in this run.
    int AuthCount() const { return _authCount; }

private:
    bool _initialized = false;
    bool _authenticating = false;
    int _authCount = 0;

    std::string Prefix(std::string_view operation) const;
    void OnAuthenticated(const std::string& prefix, bool interactively, const Engine::SignInStatus& status);
    static Task RetryInteractively();
    static Task ShowAchievementsFlow();
};

} // namespace Kestrum
