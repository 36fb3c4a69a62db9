#pragma once

#include <string>
#include <string_view>

namespace Kestrum
{

/// One backend of the game-service sign-in.
class IStoreServices
{
public:
    virtual ~IStoreServices() = default;

    virtual std::string Name() const = 0;
    /// A sign-in attempt is in progress.
    virtual bool Authenticating() const = 0;
    virtual bool Authenticated() const = 0;
    virtual void Initialize() = 0;
    virtual void Shutdown() = 0;
    virtual void SignIn(bool interactively) = 0;
    virtual void SignOut() = 0;
    virtual void ShowAchievementsUI() = 0;

protected:
    /// The frame count, "  ***  StoreServices_", the name, ": " and the operation.
    std::string MessagePrefix(std::string_view operation) const;
    /// ": initialized" or ": shutdown" after the name.
    void LogLifecycle(std::string_view what) const;
    /// Each check logs its warning when it applies; true when any did.
    static bool RefuseSignIn(const std::string& prefix, bool initialized, bool authenticated, bool authenticating);
    static bool RefuseSignOut(const std::string& prefix, bool initialized, bool authenticated);
    static bool RefuseShowAchievements(const std::string& prefix, bool initialized, bool authenticating);
    static const char* Manner(bool interactively) { return interactively ? "interactively" : "noninteractively"; }
};

} // namespace Kestrum
