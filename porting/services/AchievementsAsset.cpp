/*
 * Registers the asset type and lists its achievements as its one field.
 */
#include "porting/services/AchievementsAsset.h"

namespace Kestrum
{

void AchievementsAsset::Describe(TypeBuilder<AchievementsAsset>& type)
{
    type.Field("_achievements", &AchievementsAsset::_achievements);
}
ENGINE_REGISTER(AchievementsAsset);

} // namespace Kestrum
