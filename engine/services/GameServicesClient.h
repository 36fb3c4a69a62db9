#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Engine
{

/// Whether a sign-in may show the service's own prompt.
enum class SignInPrompt
{
    NoPrompt = 0,
    CanPrompt = 1,
};

/// How a sign-in attempt ended. Errors carry the service's own name for them.
struct SignInStatus
{
    enum class Kind
    {
        Success = 0,
        Canceled = 1,
        Error = 2,
    };

    Kind kind = Kind::Error;
    std::string name;
};

/// One achievement as the game service holds it for the player.
struct ServiceAchievement
{
    std::string id;
    bool completed = false;
};

/// The device's game service: sign-in, the player's achievements and the service's own screens. Callbacks come on the
/// main thread, possibly inside the call that asked, possibly frames later.
class GameServicesClient
{
public:
    using SignInCallback = std::function<void(SignInStatus status)>;
    using ReportCallback = std::function<void(bool success)>;
    /// None when the service gave no list at all.
    using LoadCallback = std::function<void(std::optional<std::vector<ServiceAchievement>> achievements)>;

    virtual ~GameServicesClient() = default;

    /// Makes this client the one that answers for the device's game service.
    virtual void Activate() = 0;
    virtual void Authenticate(SignInPrompt prompt, SignInCallback callback) = 0;
    virtual void SignOut() = 0;
    /// The local player is signed in.
    virtual bool IsAuthenticated() const = 0;
    /// `percent` from 0 to 100.
    virtual void ReportProgress(const std::string& achievementId, double percent, ReportCallback callback) = 0;
    virtual void LoadAchievements(LoadCallback callback) = 0;
    virtual void ShowAchievementsUI() = 0;
    /// Whether the network that the service needs can be reached.
    virtual bool InternetReachable() const = 0;
};

/// The client of a device with no game service and no network: every sign-in fails with "NetworkError", every report
/// fails, no list is loaded, and nobody is ever signed in.
class OfflineGameServicesClient final : public GameServicesClient
{
public:
    static constexpr const char* errorName = "NetworkError";

    void Activate() override {}
    void Authenticate(SignInPrompt prompt, SignInCallback callback) override;
    void SignOut() override {}
    bool IsAuthenticated() const override { return false; }
    void ReportProgress(const std::string& achievementId, double percent, ReportCallback callback) override;
    void LoadAchievements(LoadCallback callback) override;
    void ShowAchievementsUI() override {}
    bool InternetReachable() const override { return false; }
};

} // namespace Engine
