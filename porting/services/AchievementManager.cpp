/*
 * Unlocks and resets achievements in a local store and passes the same changes to the platform's
 * service. Initialize() must first take the list from the settings and create the store; until
 * then the public calls do nothing or return false or an empty list. A change goes through
 * SetAchievementState(), which looks up the objective, runs the local and remote steps that the
 * scope allows, and then raises OnAchievementStateChanged. All of them share the static state, so
 * no instance is needed after start-up.
 */
#include "porting/services/AchievementManager.h"

#include "engine/core/Log.h"
#include "porting/core/KSEngine.h"
#include "porting/core/KSSettings.h"
#include "porting/core/utils/Achievements.h"
#include "porting/services/AchievementsStorage_SystemFile.h"
#include "porting/services/IAchievementsService.h"
#include "porting/services/PlatformSocialAchievementsService.h"

#include <fmt/format.h>

namespace Kestrum
{

// Defined here and not in the header, where the two interfaces are only declared: unique_ptr needs
// the complete types to destroy them. The list and the store are set or cleared together by
// Initialize(), and Initialized() requires both.
struct AchievementManager::State
{
    /// None while achievements are off.
    std::optional<std::vector<Achievement>> _achievements;
    std::unique_ptr<IAchievementsStorage> _achievementsStorage;
    std::unique_ptr<IAchievementsService> _achievementsService;
};
RunLocal<AchievementManager::State> AchievementManager::state;
Event<Achievement> AchievementManager::OnAchievementStateChanged;

namespace
{

// The verb for the log, as in "Objective #7 not found while trying to Unlock achievement."
const char* ActionName(bool achieved)
{
    return achieved ? "Unlock" : "Reset";
}

} // namespace

bool AchievementManager::Initialized()
{
    return state->_achievements && state->_achievementsStorage;
}

// Returns a copy, so callers cannot change the list the manager works from.
std::vector<Achievement> AchievementManager::Achievements()
{
    return state->_achievements ? *state->_achievements : std::vector<Achievement>{};
}

void AchievementManager::Awake()
{
    Initialize();
}

void AchievementManager::Initialize()
{
    // Keeps the store and service already in use when another component wakes in the same run.
    if (Initialized())
        return;
    std::vector<Achievement> list = KSEngine::SettingsOrDefaults()->AchievementModule().Achievements();
    // An empty list counts as achievements being off, so a list that is present always has at
    // least one entry.
    if (list.empty())
    {
        Engine::Log::Warning("Achievements.asset is not set or empty. Achievements disabled.");
        state->_achievements.reset();
        state->_achievementsStorage.reset();
        return;
    }
    // The list is moved, so the local variable must not be read below this point.
    state->_achievements = std::move(list);
    SelectStorage();
    SelectService();
    // Initialized() does not depend on the service: local unlocks work whether or not this task
    // succeeds.
    if (state->_achievementsService)
        StartTask(state->_achievementsService->Initialize());
}

void AchievementManager::SelectStorage()
{
    state->_achievementsStorage = std::make_unique<AchievementsStorage_SystemFile>();
    state->_achievementsStorage->Initialize();
}

void AchievementManager::SelectService()
{
    state->_achievementsService = std::make_unique<PlatformSocialAchievementsService>();
}

bool AchievementManager::ScopeAffectsLocal(OperationScope scope)
{
    return scope == OperationScope::IngameAndStore || scope == OperationScope::IngameOnly;
}

bool AchievementManager::ScopeAffectsRemote(OperationScope scope)
{
    return scope == OperationScope::IngameAndStore || scope == OperationScope::StoreOnly;
}

// Also serves as the guard for SetAchievementState(): an ID that is not in the list, or a manager
// that is not initialised, gives no value. Of two entries with the same ID, the first is found.
std::optional<Achievement> AchievementManager::TryGetAchievement(int objectiveId)
{
    if (!Initialized())
        return std::nullopt;
    for (const Achievement& achievement : *state->_achievements)
        if (achievement.objectiveId == objectiveId)
            return achievement;
    return std::nullopt;
}

void AchievementManager::UnlockAchievement(int objectiveId, OperationScope scope)
{
    SetAchievementState(objectiveId, scope, true);
}

void AchievementManager::ResetAchievement(int objectiveId, OperationScope scope)
{
    SetAchievementState(objectiveId, scope, false);
}

void AchievementManager::SetAchievementState(int objectiveId, OperationScope scope, bool achieved)
{
    const std::optional<Achievement> achievement = TryGetAchievement(objectiveId);
    if (!achievement)
        return;
    // Read before the local step, which may change it; afterwards the comparison below could no
    // longer tell a change from a repeat.
    const bool wasAchieved = Utils::Achievements::IsAchieved(achievement->objectiveId);
    if (ScopeAffectsLocal(scope))
        LocalAchievements_SetState(*achievement, achieved, true);
    // Does not depend on the result of the local step. Unlocking an achievement again with
    // IngameAndStore logs a warning locally but still reaches the service, whereas StoreOnly
    // leaves the local store alone and raises no event.
    if (ScopeAffectsRemote(scope))
        RemoteAchievements_SetState(*achievement, achieved);
    // Follows the state before the call, whatever the local step made of it: listeners only refresh.
    if (ScopeAffectsLocal(scope) && wasAchieved != achieved)
        Raise(*achievement);
}

void AchievementManager::ResetAllAchievements(OperationScope scope)
{
    if (!Initialized())
        return;
    if (ScopeAffectsLocal(scope))
        LocalAchievements_ResetAll();
    if (ScopeAffectsRemote(scope))
        RemoteAchievements_ResetAll();
}

bool AchievementManager::GetAchievementState(int objectiveId)
{
    // The order matters: the store pointer may be null until Initialized() is true.
    return Initialized() && state->_achievementsStorage->GetState(objectiveId);
}

// Returns true only when the store was written. Unlocking twice is refused with a warning, while
// resetting an achievement that is not unlocked goes through. With saveStorage false, the caller
// must save.
bool AchievementManager::LocalAchievements_SetState(const Achievement& achievement, bool achieved, bool saveStorage)
{
    const int id = achievement.objectiveId;
    if (!Utils::Achievements::GetObjective(id, true))
    {
        Engine::Log::Warning(
            fmt::format("Objective #{} not found while trying to {} achievement.", id, ActionName(achieved)));
        return false;
    }
    if (achieved && state->_achievementsStorage->GetState(id))
    {
        Engine::Log::Warning(fmt::format("Attempting to unlock an already achieved achievement: {}: {}", id,
                                         Utils::Achievements::GetObjectiveTitle(id, true)));
        return false;
    }
    state->_achievementsStorage->SetState(id, achieved);
    if (saveStorage)
        state->_achievementsStorage->Save();
    return true;
}

void AchievementManager::LocalAchievements_ResetAll()
{
    // A copy: a listener may reach the list while it is walked.
    const std::vector<Achievement> achievements = *state->_achievements;
    for (const Achievement& achievement : achievements)
    {
        // Read before the reset, so that listeners hear only of achievements that were unlocked.
        const bool wasAchieved = Utils::Achievements::IsAchieved(achievement.objectiveId);
        // Not saved here: one save after the loop covers the whole list. Listeners therefore run
        // before the store is saved.
        LocalAchievements_SetState(achievement, false, false);
        if (wasAchieved)
            Raise(achievement);
    }
    if (state->_achievementsStorage)
        state->_achievementsStorage->Save();
}

void AchievementManager::RemoteAchievements_SetState(const Achievement& achievement, bool achieved)
{
    // Without a service, the remote half of an operation is skipped silently.
    if (!state->_achievementsService)
        return;
    if (achieved)
        state->_achievementsService->UnlockAchievement(achievement);
    else
        state->_achievementsService->ResetAchievement(achievement);
}

void AchievementManager::RemoteAchievements_ResetAll()
{
    if (state->_achievementsService)
        state->_achievementsService->ResetAllAchievements();
}

void AchievementManager::Raise(const Achievement& achievement)
{
    if (OnAchievementStateChanged.HasSubscribers())
        OnAchievementStateChanged(achievement);
}

void AchievementManager::Describe(TypeBuilder<AchievementManager>&) {}
ENGINE_REGISTER(AchievementManager);

} // namespace Kestrum
