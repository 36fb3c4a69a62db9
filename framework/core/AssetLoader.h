#pragma once

#include "framework/core/Vocabulary.h"

#include "engine/assets/Assets.h"
#include "engine/core/Enum.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine
{
class AnimationClip;
class AnimatorController;
class AudioClip;
class MaterialAsset;
class Texture;
class TimelineAsset;
class VideoClip;
} // namespace Engine

namespace Ovix
{

class ActionListAsset;

/// The fixed name by which saves know a kind of asset, and its folder under "SaveableData/" among the resources.
/// Other kinds go by their class's name and are looked for among all resources.
template <class T>
struct SaveableKind
{
    static std::string_view TypeName() { return Engine::TypeName<T>(); }
    static constexpr std::string_view folder = {};
};

#define OVIX_SAVEABLE_KIND(Type, name, folderName)             \
    template <>                                                \
    struct SaveableKind<Type>                                  \
    {                                                          \
        static std::string_view TypeName() { return name; }    \
        static constexpr std::string_view folder = folderName; \
    }

OVIX_SAVEABLE_KIND(Engine::Texture, "Texture", "Textures");
OVIX_SAVEABLE_KIND(Engine::AudioClip, "AudioClip", "Audio");
OVIX_SAVEABLE_KIND(Engine::AnimationClip, "AnimationClip", "Animations");
OVIX_SAVEABLE_KIND(Engine::MaterialAsset, "Material", "Materials");
OVIX_SAVEABLE_KIND(ActionListAsset, "ActionListAsset", "ActionLists");
OVIX_SAVEABLE_KIND(Engine::TimelineAsset, "Timeline", "Timelines");
OVIX_SAVEABLE_KIND(Engine::VideoClip, "VideoClip", "VideoClips");
OVIX_SAVEABLE_KIND(Engine::AnimatorController, "AnimatorController", "Animators");

#undef OVIX_SAVEABLE_KIND

/// Turns the asset references of saved games into names and back. A kind's resource names are listed once, and only
/// the asset that matches a saved key is read; a key is compared with names and never used as a path.
class AssetLoader
{
public:
    /// The saved key of an asset: its kind's fixed name followed at once by its name, without " (Instance)"; "" for
    /// none.
    template <class T>
    static std::string GetAssetInstanceID(Ref<T> originalFile);

    /// The asset of T's kind with that key. The current asset when the key is empty or matches nothing, so that an
    /// object keeps what it has; a match is found even when the current asset is absent.
    template <class T>
    static Ref<T> RetrieveAsset(Ref<T> originalFile, std::string_view name);

    /// The first asset of T's kind whose key or name alone is the given name, or absent.
    template <class T>
    static Ref<T> Retrieve(std::string_view name);

    template <class T = Engine::Texture>
    static Ref<T> RetrieveTextures(std::string_view name)
    {
        return Retrieve<T>(name);
    }
    template <class T = Engine::AudioClip>
    static Ref<T> RetrieveAudioClip(std::string_view name)
    {
        return Retrieve<T>(name);
    }
    template <class T = Engine::AnimationClip>
    static Ref<T> RetrieveAnimClips(std::string_view name)
    {
        return Retrieve<T>(name);
    }
    template <class T = Engine::MaterialAsset>
    static Ref<T> RetrieveMaterials(std::string_view name)
    {
        return Retrieve<T>(name);
    }
    template <class T = ActionListAsset>
    static Ref<T> RetrieveActionListAssets(std::string_view name)
    {
        return Retrieve<T>(name);
    }
    template <class T = Engine::TimelineAsset>
    static Ref<T> RetrieveTimelines(std::string_view name)
    {
        return Retrieve<T>(name);
    }
    template <class T = Engine::VideoClip>
    static Ref<T> RetrieveVideoClips(std::string_view name)
    {
        return Retrieve<T>(name);
    }
    template <class T = Engine::AnimatorController>
    static Ref<T> RetrieveRuntimeAnimatorControllerAssets(std::string_view name)
    {
        return Retrieve<T>(name);
    }

    /// Forgets every kind's names but the video clips', so that the next look-up lists them afresh.
    static void UnloadAssets();

    /// The name with every " (Instance)" taken out.
    static std::string WithoutInstance(std::string_view name);

private:
    using Lister = std::vector<std::string> (*)(std::string_view folder);

    /// The path of the first resource of the kind that the key names, or "". Fills the kind's list on first use: its
    /// folder under "SaveableData/", or all resources of the kind when that holds none.
    static std::string FindPath(std::string_view typeName, std::string_view folder, Lister list, std::string_view key);

    template <class T>
    static std::vector<std::string> List(std::string_view folder)
    {
        return Engine::Resources::List<T>(folder);
    }
};

template <class T>
std::string AssetLoader::GetAssetInstanceID(Ref<T> originalFile)
{
    if (!originalFile)
        return "";
    return std::string(SaveableKind<T>::TypeName()) + WithoutInstance(originalFile->Name());
}

template <class T>
Ref<T> AssetLoader::RetrieveAsset(Ref<T> originalFile, std::string_view name)
{
    if (name.empty())
        return originalFile;
    const Ref<T> found = Retrieve<T>(name);
    return found ? found : originalFile;
}

template <class T>
Ref<T> AssetLoader::Retrieve(std::string_view name)
{
    const std::string path = FindPath(SaveableKind<T>::TypeName(), SaveableKind<T>::folder, &List<T>, name);
    return path.empty() ? Ref<T>() : Engine::Assets::Load<T>(path);
}

} // namespace Ovix
