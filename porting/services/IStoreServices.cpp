/*
 * Gives the sign-in backends one form of log line and one set of checks for calls that come at the
 * wrong moment. A backend builds a prefix with MessagePrefix, hands it with its current flags to
 * the matching Refuse function, and gives up the call when the answer is true. The checks only log
 * and answer; they change no backend state.
 */
#include "porting/services/IStoreServices.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <fmt/format.h>

namespace Kestrum
{

namespace
{

/// Logs the warning when `applies`, and tells.
bool Refuse(bool applies, const std::string& prefix, std::string_view why)
{
    if (applies)
        Engine::Log::Warning(prefix + std::string(why));
    return applies;
}

} // namespace

// In frame 120 the backend "GPG" and the operation "SignOut() " give "120  ***  StoreServices_GPG:
// SignOut() ". The operation brings its own trailing space, since the message is appended
// directly.
std::string IStoreServices::MessagePrefix(std::string_view operation) const
{
    return fmt::format("{}  ***  StoreServices_{}: {}", Engine::Time::FrameCount(), Name(), operation);
}

void IStoreServices::LogLifecycle(std::string_view what) const
{
    Engine::Log::Info(fmt::format("{}  ***  StoreServices_{}: {}", Engine::Time::FrameCount(), Name(), what));
}

bool IStoreServices::RefuseSignIn(const std::string& prefix, bool initialized, bool authenticated, bool authenticating)
{
    // Every check that applies is logged, not only the first.
    const bool notInitialized = Refuse(!initialized, prefix, "called while not initialized.");
    const bool signedIn = Refuse(authenticated, prefix, "called while already authenticated.");
    const bool busy = Refuse(authenticating, prefix, "called while authenticating.");
    // The results are held in variables first, because || over the calls themselves would stop at
    // the first refusal.
    return notInitialized || signedIn || busy;
}

bool IStoreServices::RefuseSignOut(const std::string& prefix, bool initialized, bool authenticated)
{
    const bool notInitialized = Refuse(!initialized, prefix, "called while not initialized.");
    const bool signedOut = Refuse(!authenticated, prefix, "called while not authenticated.");
    return notInitialized || signedOut;
}

// Not being signed in is no ground for refusal here, as the backends then start a sign-in
// themselves.
bool IStoreServices::RefuseShowAchievements(const std::string& prefix, bool initialized, bool authenticating)
{
    const bool notInitialized = Refuse(!initialized, prefix, "called while not initialized.");
    const bool busy = Refuse(authenticating, prefix, "called while authenticating.");
    return notInitialized || busy;
}

} // namespace Kestrum
