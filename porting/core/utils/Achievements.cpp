/*
 * Looks objectives up by id, in the inventory manager for definitions and in the runtime
 * objectives for instances, and tells achievements from ordinary objectives by their title prefix.
 * The IsAchievement overloads all come down to the test on the title, so the prefix rule lives in
 * one place. Unlock state comes from AchievementManager instead.
 */
#include "porting/core/utils/Achievements.h"

#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/InventoryManager.h"
#include "framework/gameplay/Objective.h"
#include "framework/gameplay/ObjectiveInstance.h"
#include "framework/gameplay/RuntimeObjectives.h"
#include "porting/services/AchievementManager.h"

namespace Kestrum::Utils::Achievements
{

std::shared_ptr<Ovix::Objective> GetObjective(int objectiveId, bool achievemntOnly)
{
    const Ref<Ovix::InventoryManager> inventory = Ovix::VaraZirizev::GetInventoryManager();
    if (!inventory || inventory->objectives.empty())
        return nullptr;
    std::shared_ptr<Ovix::Objective> objective = inventory->GetObjective(objectiveId);
    if (!objective || (achievemntOnly && !IsAchievement(objective.get())))
        return nullptr;
    return objective;
}

std::shared_ptr<Ovix::ObjectiveInstance> GetObjectiveInstance(int objectiveId, bool achievemntOnly)
{
    const Ref<Ovix::RuntimeObjectives> runtime = Ovix::VaraZirizev::GetRuntimeObjectives();
    if (!runtime)
        return nullptr;
    std::shared_ptr<Ovix::ObjectiveInstance> instance = runtime->GetObjective(objectiveId);
    // The instance may be null here; IsAchievement answers false for null. Without the flag, a
    // null instance is returned as it is.
    if (achievemntOnly && !IsAchievement(instance.get()))
        return nullptr;
    return instance;
}

std::string GetObjectiveTitle(int objectiveId, bool achievemntOnly)
{
    const std::shared_ptr<Ovix::Objective> objective = GetObjective(objectiveId, achievemntOnly);
    return objective ? objective->title : std::string();
}

// "A/Explorer" gives "Explorer"; an unknown id or an ordinary objective gives "".
std::string GetAcievementName(int objectiveId)
{
    return TrimPrefix(GetObjectiveTitle(objectiveId, true));
}

bool IsAchievement(std::string_view objectiveTitle)
{
    // The match is case-sensitive: "a/Explorer" is no achievement.
    return objectiveTitle.starts_with(AchievementPrefix);
}

bool IsAchievement(const Ovix::Objective* objective)
{
    return objective && IsAchievement(objective->title);
}

bool IsAchievement(const Ovix::ObjectiveInstance* objectiveInstance)
{
    return objectiveInstance && IsAchievement(objectiveInstance->GetObjective().get());
}

bool IsAchievement(int objectiveId)
{
    return GetObjective(objectiveId, true) != nullptr;
}

std::string TrimPrefix(std::string_view objectiveTitle)
{
    // The check must precede the cut: substr throws on a title shorter than the prefix, and an
    // ordinary title would lose its first two characters.
    if (!IsAchievement(objectiveTitle))
        return {};
    return std::string(objectiveTitle.substr(AchievementPrefix.size()));
}

bool IsAchieved(int objectiveId)
{
    return AchievementManager::GetAchievementState(objectiveId);
}

} // namespace Kestrum::Utils::Achievements
