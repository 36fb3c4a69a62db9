/*
 * Hands out a copy of the asset's material under the asset's own name, leaving the stored one
 * unchanged.
 */
#include "engine/render/MaterialAsset.h"

namespace Engine
{

Material MaterialAsset::Named() const
{
    Material named = material;
    named.name = Name();
    return named;
}

void MaterialAsset::Describe(TypeBuilder<MaterialAsset>& type)
{
    type.Field("material", &MaterialAsset::material);
}
ENGINE_REGISTER(MaterialAsset);

} // namespace Engine
