/*
 * Resolves a saved key to a resource path by comparing it with the names of the listed paths of
 * its kind. FindPath fills a shared table with one list per kind on demand, and UnloadAssets
 * clears it except for the video clips.
 */
#include "framework/core/AssetLoader.h"

#include <unordered_map>

namespace Ovix
{

namespace
{

constexpr std::string_view instanceSuffix = " (Instance)";
constexpr std::string_view saveableFolder = "SaveableData/";
/// Video clips are slow to list again and are kept when the others are forgotten.
constexpr std::string_view keptKind = "VideoClip";

struct KindIndex
{
    std::vector<std::string> paths;
};

/// The listed resources of each kind, by the kind's fixed name.
RunLocal<std::unordered_map<std::string, KindIndex>> indexes;

} // namespace

std::string AssetLoader::WithoutInstance(std::string_view name)
{
    return Text::ReplaceAll(name, instanceSuffix, "");
}

std::string AssetLoader::FindPath(std::string_view typeName, std::string_view folder, Lister list, std::string_view key)
{
    KindIndex& index = (*indexes)[std::string(typeName)];
    // An empty list counts as not yet listed, so a kind without resources is listed again at each
    // look-up.
    if (index.paths.empty())
    {
        if (!folder.empty())
            index.paths = list(std::string(saveableFolder) + std::string(folder));
        if (index.paths.empty())
            index.paths = list("");
    }

    const std::string wanted = WithoutInstance(key);
    for (const std::string& path : index.paths)
    {
        const std::string_view name = Engine::Assets::NameOf(path);
        // For kind "Texture" and resource "Wall", the key "TextureWall" matches, as 7 + 4 = 11
        // characters. Plain "Wall" matches through the second test.
        const bool keyed = wanted.size() == typeName.size() + name.size() && wanted.starts_with(typeName) &&
                           std::string_view(wanted).substr(typeName.size()) == name;
        if (keyed || wanted == name)
            return path;
    }
    return "";
}

void AssetLoader::UnloadAssets()
{
    std::erase_if(*indexes, [](const auto& entry) { return entry.first != keptKind; });
}

} // namespace Ovix
