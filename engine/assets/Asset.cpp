/*
 * Registers the base type of assets, whose name content may set.
 */
#include "engine/assets/Asset.h"

namespace Engine
{

void Asset::Describe(TypeBuilder<Asset>& type)
{
    type.Field("name", &Asset::assetName);
}
ENGINE_REGISTER(Asset);

} // namespace Engine
