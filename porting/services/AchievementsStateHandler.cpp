/*
 * Keeps the unlocked IDs in ascending order, so that lookups and changes can find their place by
 * binary search.
 */
#include "porting/services/AchievementsStateHandler.h"

#include <algorithm>

namespace Kestrum
{

void AchievementsStateHandler::SetState(int objectiveId, bool state)
{
    std::vector<int>& ids = _data.achievements;
    const auto place = std::lower_bound(ids.begin(), ids.end(), objectiveId);
    const bool found = place != ids.end() && *place == objectiveId;
    if (!found && state)
    {
        // Inserting at the lower bound keeps the order: 5 goes into {2, 9} before the 9.
        ids.insert(place, objectiveId);
        dirty = true;
    }
    else if (found && !state)
    {
        ids.erase(place);
        dirty = true;
    }
}

bool AchievementsStateHandler::GetState(int objectiveId) const
{
    return std::binary_search(_data.achievements.begin(), _data.achievements.end(), objectiveId);
}

} // namespace Kestrum
