#pragma once

#include "porting/core/Vocabulary.h"

#include <memory>
#include <string>
#include <string_view>

namespace Ovix
{
class Objective;
class ObjectiveInstance;
} // namespace Ovix

/// Which framework objectives are achievements (their titles begin with "A/"), and whether they are unlocked.
namespace Kestrum::Utils::Achievements
{

inline constexpr std::string_view AchievementPrefix = "A/";

inline constexpr bool Enabled = true;
/// The game service's achievements button is shown.
inline constexpr bool StoreEnabled = true;
/// The in-game achievements menu is not offered; the elements bound to this are hidden.
inline constexpr bool IngameEnabled = false;

/// None without an inventory manager or such an objective, or, with `achievemntOnly`, when it is no achievement.
std::shared_ptr<Ovix::Objective> GetObjective(int objectiveId, bool achievemntOnly);
std::shared_ptr<Ovix::ObjectiveInstance> GetObjectiveInstance(int objectiveId, bool achievemntOnly);
/// The stored title; "" when there is no objective.
std::string GetObjectiveTitle(int objectiveId, bool achievemntOnly);
std::string GetAcievementName(int objectiveId);
bool IsAchievement(std::string_view objectiveTitle);
bool IsAchievement(const Ovix::Objective* objective);
bool IsAchievement(const Ovix::ObjectiveInstance* objectiveInstance);
bool IsAchievement(int objectiveId);
/// The title without the prefix; "" for a title that is no achievement's.
std::string TrimPrefix(std::string_view objectiveTitle);
bool IsAchieved(int objectiveId);

} // namespace Kestrum::Utils::Achievements
