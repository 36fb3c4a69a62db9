#include "porting/services/Achievement.h"

namespace Kestrum
{

void Achievement::Describe(TypeBuilder<Achievement>& type)
{
    type.Field("_index", &Achievement::_index)
        .Field("objectiveId", &Achievement::objectiveId)
        .Field("steamId", &Achievement::steamId)
        .Field("googleId", &Achievement::googleId)
        .Field("gameCenterId", &Achievement::gameCenterId);
}

} // namespace Kestrum
