#pragma once

#include "engine/assets/Asset.h"
#include "engine/render/Material.h"

namespace Engine
{

/// A material kept as a file of the content, so that code and saves can find it by name and give its settings to a
/// renderer: `{"type": "MaterialAsset", "material": {"color": "#ffcc88", "floats": {"_Glow": 0.5}}}`. The material
/// takes the file's name.
class MaterialAsset : public Asset
{
public:
    Material material;

    /// The material, named as the asset is.
    Material Named() const;

    static void Describe(TypeBuilder<MaterialAsset>& type);
};

} // namespace Engine
