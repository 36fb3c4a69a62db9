/*
 * Opens a content folder as a bundle, finds assets in it by name and releases them again.
 * LoadAsset notes each asset once in a list that Unload walks, and the destructor unloads too.
 */
#include "engine/assets/AssetBundle.h"

#include "engine/core/Lists.h"

namespace Engine
{

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(std::string_view path)
{
    if (path.empty() || !Assets::FolderExists(path))
        return {};
    return std::shared_ptr<AssetBundle>(new AssetBundle(std::string(path)));
}

AssetBundle::AssetBundle(std::string folder) : folder(std::move(folder)), name(Assets::NameOf(this->folder)) {}

AssetBundle::~AssetBundle()
{
    Unload();
}

Ref<Object> AssetBundle::LoadAsset(std::string_view assetName, const ValueType::Target& target)
{
    // Keeps the search to the folder itself, neither below nor above it.
    if (assetName.empty() || assetName.find('/') != std::string_view::npos ||
        assetName.find('\\') != std::string_view::npos)
        return {};
    const Ref<Object> found = Assets::Detail::Find(folder + "/" + std::string(assetName), target);
    // A template or a component on its root is no Asset, so it is handed out but not noted, and
    // Unload leaves it.
    if (auto* asset = dynamic_cast<Asset*>(found.Get()); asset && !Contains(loaded, Ref<Asset>(asset)))
        loaded.push_back(asset);
    return found;
}

void AssetBundle::Unload()
{
    for (const Ref<Asset>& asset : loaded)
        if (asset)
            Assets::Release(asset);
    loaded.clear();
}

} // namespace Engine
