/*
 * Looks up the blend for a change of camera by the two names, in one pass over the rows that
 * remembers wildcard matches while it still seeks an exact one.
 */
#include "engine/virtualcamera/BlenderSettings.h"

namespace Engine
{

void BlenderSettings::Add(std::string from, std::string to, BlendDefinition blend)
{
    customBlends.push_back({std::move(from), std::move(to), blend});
}

std::optional<BlendDefinition> BlenderSettings::Find(std::string_view from, std::string_view to) const
{
    const CustomBlend* anyToThat = nullptr;
    const CustomBlend* thisToAny = nullptr;
    for (const CustomBlend& row : customBlends)
    {
        // An exact row wins at once, even when wildcard rows stand before it.
        if (row.from == from && row.to == to)
            return row.blend;
        // The null check keeps the first such row, so later duplicates have no effect.
        if (!anyToThat && row.from == AnyCamera && row.to == to)
            anyToThat = &row;
        if (!thisToAny && row.from == from && row.to == AnyCamera)
            thisToAny = &row;
    }
    if (anyToThat)
        return anyToThat->blend;
    if (thisToAny)
        return thisToAny->blend;
    return std::nullopt;
}

void BlenderSettings::CustomBlend::Describe(TypeBuilder<CustomBlend>& type)
{
    type.Field("from", &CustomBlend::from).Field("to", &CustomBlend::to).Field("blend", &CustomBlend::blend);
}

void BlenderSettings::Describe(TypeBuilder<BlenderSettings>& type)
{
    type.Field("customBlends", &BlenderSettings::customBlends);
}
ENGINE_REGISTER(BlenderSettings);

} // namespace Engine
