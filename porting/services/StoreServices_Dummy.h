#pragma once

#include "porting/core/Vocabulary.h"
#include "porting/services/IStoreServices.h"

#include <string_view>

namespace Kestrum
{

/// A simulated backend that claims a sign-in after two seconds. No platform selects it: it would tell the player that
/// they are signed in when they are not.
class StoreServices_Dummy final : public IStoreServices
{
public:
    std::string Name() const override { return "Dummy"; }
    bool Authenticating() const override { return _authenticating; }
    bool Authenticated() const override { return _authenticated; }
    void Initialize() override;
    void Shutdown() override;
    void SignIn(bool interactively) override;
    void SignOut() override;
    void ShowAchievementsUI() override;

private:
    bool _initialized = false;
    bool _authenticating = false;
    bool _authenticated = false;

    std::string Prefix(std::string_view operation) const;
    Task FinishSignIn(std::string prefix);
};

} // namespace Kestrum
