/*
 * Lists the one field through which the record is written.
 */
#include "porting/services/AchievementsData.h"

namespace Kestrum
{

void AchievementsData::Describe(TypeBuilder<AchievementsData>& type)
{
    type.Field("achievements", &AchievementsData::achievements);
}

} // namespace Kestrum
