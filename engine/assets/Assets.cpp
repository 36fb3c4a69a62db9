/*
 * Keeps the run's one content store and forwards path-based calls to it. Open has to come first:
 * before it, and again after Close, requests get an empty answer. Loading, finding, listing and
 * adopting then also log an error, while releasing and the path queries stay silent.
 */
#include "engine/assets/Assets.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <fmt/format.h>

#include <filesystem>

namespace Engine::Assets
{

namespace
{

std::unique_ptr<AssetStore>& Store()
{
    static std::unique_ptr<AssetStore> store;
    return store;
}

AssetStore* StoreFor(std::string_view use, std::string_view path = {})
{
    AssetStore* store = AssetStore::Current();
    if (!store)
        Log::Error(fmt::format("No content folder is open to {} \"{}\"", use, path));
    return store;
}

} // namespace

bool Open(const std::string& folder)
{
    // The old store goes before the folder is checked, so a failed Open leaves none open.
    Close();
    // With an error code the query does not throw; a path that cannot be examined counts as no
    // folder.
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error))
    {
        Log::Error(fmt::format("No content folder at \"{}\"", folder));
        return false;
    }
    Store() = std::make_unique<AssetStore>(folder);
    return true;
}

void Close()
{
    Store().reset();
}

namespace Detail
{

Ref<Object> Load(std::string_view path, const ValueType::Target& target)
{
    AssetStore* store = StoreFor("load", path);
    return store ? store->Load(path, target) : Ref<Object>();
}

Ref<Object> Find(std::string_view pathWithoutExtension, const ValueType::Target& target)
{
    AssetStore* store = StoreFor("find", pathWithoutExtension);
    return store ? store->Find(pathWithoutExtension, target) : Ref<Object>();
}

std::vector<std::string> List(std::string_view folder, const ValueType::Target& target)
{
    AssetStore* store = StoreFor("list", folder);
    return store ? store->List(folder, target) : std::vector<std::string>();
}

void Adopt(std::unique_ptr<Asset> asset)
{
    if (AssetStore* store = StoreFor("keep", asset ? asset->Name() : ""))
        store->Adopt(std::move(asset));
}

} // namespace Detail

void Release(Ref<Asset> asset)
{
    if (AssetStore* store = AssetStore::Current())
        store->Release(asset);
}

std::string_view NameOf(std::string_view path)
{
    // The folder is cut before a dot is looked for, or "maps.old/town" would lose all after
    // "maps".
    if (const std::size_t slash = path.rfind('/'); slash != std::string_view::npos)
        path.remove_prefix(slash + 1);
    // The last dot counts, so "icon.small.png" gives "icon.small"; a name that starts with its one
    // dot, such as ".cfg", stays whole.
    if (const std::size_t dot = path.rfind('.'); dot != std::string_view::npos && dot > 0)
        path.remove_suffix(path.size() - dot);
    return path;
}

bool FolderExists(std::string_view folder)
{
    const AssetStore* store = AssetStore::Current();
    return store && Files::StaysInside(folder) && store->FolderExists(folder);
}

std::optional<std::string> ReadBytes(std::string_view path)
{
    const std::string full = FullPath(path);
    // Empty when no store is open, as well as for a path that leaves the folder.
    if (full.empty())
        return std::nullopt;
    return Files::Read(full);
}

std::string FullPath(std::string_view path)
{
    const AssetStore* store = AssetStore::Current();
    return store ? store->FullPath(path) : std::string();
}

} // namespace Engine::Assets
