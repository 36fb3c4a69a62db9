/*
 * Signs the player in through the platform's game service client and remembers how the last
 * attempt or sign-out ended. SignIn checks the state, lets the stored status veto a silent
 * attempt, and hands over to the client, whose answer comes back through OnAuthenticated. That
 * method stores the outcome or, after a first silent failure, starts one interactive retry.
 * ShowAchievementsUI goes through the same SignIn when needed and waits for _authenticating to
 * fall before it opens the list.
 */
#include "porting/services/StoreServices_GooglePlayGames.h"

#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/services/GameServices.h"
#include "engine/services/GameServicesClient.h"
#include "porting/core/KSEngine.h"

#include <fmt/format.h>

namespace Kestrum
{

namespace
{

Engine::GameServicesClient& Client()
{
    return Engine::GameServices::Client();
}

} // namespace

RunLocal<StoreServices_GooglePlayGames::PersistentAuthStatus::Cache>
    StoreServices_GooglePlayGames::PersistentAuthStatus::_statusCached;

StoreServices_GooglePlayGames::AuthStatus StoreServices_GooglePlayGames::PersistentAuthStatus::Get()
{
    int& cached = _statusCached->status;
    // UNINITIALIZED lies outside the stored values 0 to 2 and marks a cache not yet filled. A
    // missing preference reads as 0, which is Ok, so a first run may try silently.
    if (cached == UNINITIALIZED)
        cached = Engine::Preferences::GetInt(GPG_AUTH_STATUS_PREFS_KEY, 0);
    return static_cast<AuthStatus>(cached);
}

void StoreServices_GooglePlayGames::PersistentAuthStatus::Set(AuthStatus status)
{
    int& cached = _statusCached->status;
    const int value = static_cast<int>(status);
    // An unchanged status costs neither a write nor a save. While the cache still holds
    // UNINITIALIZED no status equals it, so the value is written.
    if (cached == value)
        return;
    cached = value;
    Engine::Preferences::SetInt(GPG_AUTH_STATUS_PREFS_KEY, value);
    KSEngine::SavePrefs();
}

// Asks the client each time instead of keeping a flag, so the answer follows the client's own
// state.
bool StoreServices_GooglePlayGames::Authenticated() const
{
    return Client().IsAuthenticated();
}

void StoreServices_GooglePlayGames::Initialize()
{
    _initialized = true;
    Client().Activate();
    LogLifecycle("initialized");
}

void StoreServices_GooglePlayGames::Shutdown()
{
    _initialized = false;
    LogLifecycle("shutdown");
}

void StoreServices_GooglePlayGames::SignIn(bool interactively)
{
    const std::string prefix = MessagePrefix(fmt::format("SignIn({}) ", Manner(interactively)));
    if (RefuseSignIn(prefix, _initialized, Authenticated(), _authenticating))
        return;
    // Only silent attempts respect an earlier cancel or sign-out; an interactive one goes ahead
    // regardless of the stored status.
    if (!interactively)
    {
        const AuthStatus status = PersistentAuthStatus::Get();
        if (status == AuthStatus::Canceled)
        {
            Engine::Log::Info(prefix + "ignored(previous attempt was canceled by user)");
            return;
        }
        if (status == AuthStatus::Signedout)
        {
            Engine::Log::Info(prefix + "ignored(user signed-off)");
            return;
        }
    }
    // Before the call: the client may answer inside it.
    _authenticating = true;
    // Counts the attempts that reach the client. Refused and ignored calls have returned before
    // this line, so they do not use up the first attempt that OnAuthenticated looks for.
    ++_authCount;
    Client().Authenticate(interactively ? Engine::SignInPrompt::CanPrompt : Engine::SignInPrompt::NoPrompt,
                          [this, prefix, interactively](const Engine::SignInStatus& status) {
                              OnAuthenticated(prefix, interactively, status);
                          });
}

void StoreServices_GooglePlayGames::OnAuthenticated(const std::string& prefix, bool interactively,
                                                    const Engine::SignInStatus& status)
{
    // Cleared on every outcome, because ShowAchievementsFlow waits for it and SignIn would refuse
    // the retry while it is set.
    _authenticating = false;
    switch (status.kind)
    {
    case Engine::SignInStatus::Kind::Canceled:
        PersistentAuthStatus::Set(AuthStatus::Canceled);
        Engine::Log::Info(prefix + "Canceled by user.");
        return;
    case Engine::SignInStatus::Kind::Success:
        PersistentAuthStatus::Set(AuthStatus::Ok);
        Engine::Log::Info(prefix + "ok.");
        return;
    case Engine::SignInStatus::Kind::Error: break;
    }
    // The retry happens at most once: a silent first attempt fails with the count at 1, the
    // interactive retry raises it to 2, and a failure of that one falls through to the warning.
    // Without internet there is no retry, as a prompt could not succeed either.
    if (!interactively && _authCount == 1 && Client().InternetReachable())
    {
        Engine::Log::Info(prefix + "failed with error: " + status.name + "; trying to repeat interactively.");
        KSEngine::Instance()->StartTask(RetryInteractively());
        return;
    }
    // An error is not the player's decision, so Ok is stored and later silent attempts stay
    // allowed. This also replaces an earlier Canceled or Signedout when an interactive attempt
    // ends in an error.
    PersistentAuthStatus::Set(AuthStatus::Ok);
    Engine::Log::Warning(prefix + "failed with error: " + status.name);
}

Task StoreServices_GooglePlayGames::RetryInteractively()
{
    // The waits let the client's callback return before the next attempt starts.
    co_await Engine::NextFrame();
    co_await Engine::NextFrame();
    SignIn(true);
}

void StoreServices_GooglePlayGames::SignOut()
{
    const std::string prefix = MessagePrefix("SignOut() ");
    if (RefuseSignOut(prefix, _initialized, Authenticated()))
        return;
    // From here on silent attempts are ignored, in later runs too, until the outcome of an
    // interactive one replaces this status.
    PersistentAuthStatus::Set(AuthStatus::Signedout);
    Client().SignOut();
    Engine::Log::Info(prefix + "ok.");
}

void StoreServices_GooglePlayGames::ShowAchievementsUI()
{
    const std::string prefix = MessagePrefix("ShowAchievementsUI() ");
    if (RefuseShowAchievements(prefix, _initialized, _authenticating))
        return;
    if (!Authenticated())
        Engine::Log::Info(prefix + "called while not authenticated; starting authentication flow.");
    // The flow runs as a task because a sign-in may take many frames.
    KSEngine::Instance()->StartTask(ShowAchievementsFlow());
}

Task StoreServices_GooglePlayGames::ShowAchievementsFlow()
{
    // The state is read again here, since it may have changed between the call and the start of
    // the task.
    if (!Authenticated() && !_authenticating)
        SignIn(true);
    // Passes at once when the client has already answered inside SignIn or when SignIn was
    // refused; the check below then decides.
    while (_authenticating)
        co_await Engine::NextFrame();
    const std::string prefix = MessagePrefix("ShowAchievementsUI() ");
    if (Authenticated())
    {
        Client().ShowAchievementsUI();
        Engine::Log::Info(prefix + "ok.");
        co_return;
    }
    Engine::Log::Warning(prefix + "failed: not authenticated.");
}

} // namespace Kestrum
