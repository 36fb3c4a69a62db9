/*
 * Answers what an achievement shows by looking up its framework objective through objectiveId on
 * each call, so nothing is cached and a change of language shows at the next read. A missing
 * objective gives an empty title, description or texture instead of an error.
 */
#include "porting/services/Achievement.h"

#include "framework/gameplay/Objective.h"
#include "framework/save/Options.h"
#include "porting/core/utils/Achievements.h"

namespace Kestrum
{

namespace Achievements = Utils::Achievements;

// Trims without first testing for the prefix, unlike GetTitle(), and takes no account of the
// current language.
std::string Achievement::Name() const
{
    return Achievements::TrimPrefix(ObjectiveTitle());
}

std::string Achievement::ObjectiveTitle() const
{
    return Achievements::GetObjectiveTitle(objectiveId, true);
}

bool Achievement::Achieved() const
{
    return Achievements::IsAchieved(objectiveId);
}

std::string Achievement::GetTitle() const
{
    const std::shared_ptr<Ovix::Objective> objective = Achievements::GetObjective(objectiveId, true);
    if (!objective)
        return {};
    // The title is fetched in the current language first, because the prefix is looked for in that
    // text; a title without it is returned whole.
    std::string title = objective->GetTitle(Ovix::Options::GetLanguage());
    // The prefix marks the objective as an achievement; the player reads the name alone.
    return Achievements::IsAchievement(title) ? Achievements::TrimPrefix(title) : title;
}

std::string Achievement::GetDescription() const
{
    const std::shared_ptr<Ovix::Objective> objective = Achievements::GetObjective(objectiveId, true);
    return objective ? objective->GetDescription(Ovix::Options::GetLanguage()) : std::string();
}

// The state is ignored: locked and unlocked achievements share one picture.
Ref<Engine::Texture> Achievement::GetTexture(bool) const
{
    const std::shared_ptr<Ovix::Objective> objective = Achievements::GetObjective(objectiveId, true);
    return objective ? objective->texture : Ref<Engine::Texture>();
}

void Achievement::Describe(TypeBuilder<Achievement>& type)
{
    type.Field("_index", &Achievement::_index)
        .Field("objectiveId", &Achievement::objectiveId)
        .Field("steamId", &Achievement::steamId)
        .Field("googleId", &Achievement::googleId)
        .Field("gameCenterId", &Achievement::gameCenterId);
}

} // namespace Kestrum
