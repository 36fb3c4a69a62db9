#pragma once

#include "engine/assets/Assets.h"

#include <memory>

namespace Engine
{

/// A folder under the content's "StreamingAssets/" whose assets are found by name without extension. Whoever holds
/// it shares it; when the last holder lets go, what was loaded through it is released.
class AssetBundle
{
public:
    static constexpr std::string_view streamingAssetsFolder = "StreamingAssets";

    /// Empty when there is no such folder under the content folder, or the path leads outside it.
    static std::shared_ptr<AssetBundle> LoadFromFile(std::string_view path);

    AssetBundle(const AssetBundle&) = delete;
    AssetBundle& operator=(const AssetBundle&) = delete;
    ~AssetBundle();

    /// The folder's name.
    const std::string& Name() const { return name; }
    const std::string& Folder() const { return folder; }

    /// Absent, silently, when the bundle has no such asset. A name with a folder part finds nothing.
    template <class T>
    Ref<T> LoadAsset(std::string_view assetName)
    {
        return Ref<T>::FromHandle(LoadAsset(assetName, Detail::targetOf<T>).Handle());
    }
    /// Releases every asset loaded through the bundle.
    void Unload();

private:
    explicit AssetBundle(std::string folder);
    Ref<Object> LoadAsset(std::string_view assetName, const ValueType::Target& target);

    std::string folder;
    std::string name;
    std::vector<Ref<Asset>> loaded;
};

} // namespace Engine
