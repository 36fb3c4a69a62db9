/*
 * Plays through the sign-in states without any real service. SignIn marks an attempt as running
 * and starts a task that reports success after a fixed wait. ShowAchievementsUI starts a task that
 * signs in first if needed, waits for the attempt to end and logs the outcome.
 */
#include "porting/services/StoreServices_Dummy.h"

#include "engine/core/Log.h"
#include "porting/core/KSEngine.h"

#include <fmt/format.h>

namespace Kestrum
{

namespace
{

// Counted in real seconds.
constexpr float simulatedSignInSeconds = 2;

} // namespace

void StoreServices_Dummy::Initialize()
{
    _initialized = true;
    LogLifecycle("initialized");
}

void StoreServices_Dummy::Shutdown()
{
    _initialized = false;
    LogLifecycle("shutdown");
}

void StoreServices_Dummy::SignIn(bool interactively)
{
    const std::string prefix = MessagePrefix(fmt::format("SignIn({}) ", Manner(interactively)));
    if (RefuseSignIn(prefix, _initialized, _authenticated, _authenticating))
        return;
    // Set before the task starts, so that a second SignIn during the wait is refused.
    _authenticating = true;
    KSEngine::Instance()->StartTask(FinishSignIn(prefix));
}

// The prefix is taken by value, because the caller's string ends before the wait does. Its frame
// number is therefore that of the SignIn call, not of the completion.
Task StoreServices_Dummy::FinishSignIn(std::string prefix)
{
    co_await Engine::RealSeconds(simulatedSignInSeconds);
    _authenticating = false;
    _authenticated = true;
    Engine::Log::Info(prefix + "ok.");
}

void StoreServices_Dummy::SignOut()
{
    const std::string prefix = MessagePrefix("SignOut() ");
    if (RefuseSignOut(prefix, _initialized, _authenticated))
        return;
    _authenticated = false;
    Engine::Log::Info(prefix + "ok.");
}

void StoreServices_Dummy::ShowAchievementsUI()
{
    const std::string prefix = MessagePrefix("ShowAchievementsUI() ");
    if (RefuseShowAchievements(prefix, _initialized, _authenticating))
        return;
    if (!_authenticated)
        Engine::Log::Info(prefix + "called while not authenticated; starting authentication flow.");
    KSEngine::Instance()->StartTask(ShowAchievementsFlow());
}

Task StoreServices_Dummy::ShowAchievementsFlow()
{
    if (!_authenticated && !_authenticating)
        SignIn(true);
    // If SignIn was refused, no attempt is running and the loop ends at once, which leads to the
    // warning below.
    while (_authenticating)
        co_await Engine::NextFrame();
    // Built anew, since frames may have passed since ShowAchievementsUI made its own prefix.
    const std::string prefix = MessagePrefix("ShowAchievementsUI() ");
    if (_authenticated)
        Engine::Log::Info(prefix + "ok.");
    else
        Engine::Log::Warning(prefix + "failed: not authenticated.");
}

} // namespace Kestrum
