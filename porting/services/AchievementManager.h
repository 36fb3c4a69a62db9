#pragma once

#include "porting/services/Achievement.h"

#include <memory>
#include <optional>
#include <vector>

namespace Kestrum
{

class IAchievementsService;
class IAchievementsStorage;

/// Keeps the unlocked achievements: a local store that the device owns, mirrored to the platform's game service. It
/// lives on the porting layer's persistent object; its state belongs to the run, so callers use it without a
/// reference to the component.
class AchievementManager final : public Component
{
public:
    /// Which side an operation touches.
    enum class OperationScope
    {
        IngameAndStore = 0,
        IngameOnly = 1,
        StoreOnly = 2,
    };

    using OnAchievementStateChangedEventHandler = void(Achievement achievement);
    /// Raised when a local step meets an achievement in the other state than the one asked for. Listeners refresh.
    static Event<Achievement> OnAchievementStateChanged;

    /// An achievements list and a local store are set.
    static bool Initialized();
    static void UnlockAchievement(int objectiveId, OperationScope scope);
    static void ResetAchievement(int objectiveId, OperationScope scope);
    static void ResetAllAchievements(OperationScope scope);
    /// The local state; false while not initialised.
    static bool GetAchievementState(int objectiveId);

    /// The list taken at start-up; empty while achievements are off.
    static std::vector<Achievement> Achievements();

    void Awake() override;

    static void Describe(TypeBuilder<AchievementManager>& type);

private:
    struct State;
    static RunLocal<State> state;

    void Initialize();
    static void SelectStorage();
    static void SelectService();
    static bool ScopeAffectsLocal(OperationScope scope);
    static bool ScopeAffectsRemote(OperationScope scope);
    static std::optional<Achievement> TryGetAchievement(int objectiveId);
    static void SetAchievementState(int objectiveId, OperationScope scope, bool achieved);
    static bool LocalAchievements_SetState(const Achievement& achievement, bool achieved, bool saveStorage);
    static void LocalAchievements_ResetAll();
    static void RemoteAchievements_SetState(const Achievement& achievement, bool achieved);
    static void RemoteAchievements_ResetAll();
    static void Raise(const Achievement& achievement);
};

} // namespace Kestrum
