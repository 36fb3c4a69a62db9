#pragma once

#include "engine/core/TypeInfo.h"

namespace Engine
{

/// Shared content that belongs to no scene. The store (Assets.h) owns it until the run ends or Assets::Release drops
/// it.
class Asset : public Object
{
public:
    using ImplicitBase = Asset;

    /// The file's name without folder and extension, unless the content says otherwise.
    const std::string& Name() const override { return assetName; }
    void SetName(std::string name) { assetName = std::move(name); }
    /// The file it came from, relative to the content folder; empty for an asset made while the game runs.
    const std::string& SourcePath() const { return sourcePath; }
    /// A named part that content reaches as "path#part", such as a mixer's group; absent when there is none.
    virtual Ref<Object> FindPart(std::string_view /*name*/) const { return {}; }

    static void Describe(TypeBuilder<Asset>& type);

private:
    friend class AssetStore;

    std::string assetName;
    std::string sourcePath;
};

} // namespace Engine
