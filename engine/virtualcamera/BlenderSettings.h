#pragma once

#include "engine/assets/Asset.h"
#include "engine/virtualcamera/BlendDefinition.h"

namespace Engine
{

/// A table of blends between virtual cameras named by their objects, which a brain consults before its default blend.
/// Either name may be the wildcard AnyCamera.
class BlenderSettings : public Asset
{
public:
    static constexpr const char* AnyCamera = "**ANY CAMERA**";

    struct CustomBlend
    {
        std::string from;
        std::string to;
        BlendDefinition blend;

        static void Describe(TypeBuilder<CustomBlend>& type);
    };

    std::vector<CustomBlend> customBlends;

    void Add(std::string from, std::string to, BlendDefinition blend);
    /// The blend for going from `from` to `to`: the first row that names both, else the first from any camera to
    /// `to`, else the first from `from` to any camera; absent when no row fits.
    std::optional<BlendDefinition> Find(std::string_view from, std::string_view to) const;

    static void Describe(TypeBuilder<BlenderSettings>& type);
};

} // namespace Engine
