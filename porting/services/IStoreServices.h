#pragma once

#include <string>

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
};

} // namespace Kestrum
