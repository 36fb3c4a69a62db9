#pragma once

#include "engine/assets/Asset.h"

/// Content by path, relative to the content folder. A file is read once in a run. T is an asset class, or for a
/// template GameObject or a component on its root.
namespace Engine::Assets
{

/// Begins a run on a content folder: its files are indexed, none is read. False, after an error, when it is no folder.
/// The application calls it at start-up.
bool Open(const std::string& folder);
/// Ends the run's content: every asset and template is destroyed. The application calls it at shutdown.
void Close();

namespace Detail
{
Ref<Object> Load(std::string_view path, const ValueType::Target& target);
Ref<Object> Find(std::string_view pathWithoutExtension, const ValueType::Target& target);
std::vector<std::string> List(std::string_view folder, const ValueType::Target& target);
void Adopt(std::unique_ptr<Asset> asset);
} // namespace Detail

/// Absent, after an error that names the file and the fault, when it cannot be had as a T.
template <class T>
Ref<T> Load(std::string_view path)
{
    return Ref<T>::FromHandle(Detail::Load(path, Engine::Detail::targetOf<T>).Handle());
}

/// The file of that name, whatever its extension, that gives a T. Absent, silently, when there is none.
template <class T>
Ref<T> Find(std::string_view pathWithoutExtension)
{
    return Ref<T>::FromHandle(Detail::Find(pathWithoutExtension, Engine::Detail::targetOf<T>).Handle());
}

/// The paths, sorted, of the files in a folder and below it that would give a T, from the index made when the folder
/// was opened. Nothing is decoded: a JSON file is only looked into for its type.
template <class T>
std::vector<std::string> List(std::string_view folder)
{
    return Detail::List(folder, Engine::Detail::targetOf<T>);
}

/// An asset made while the game runs.
template <class T, class... Args>
Ref<T> Create(Args&&... args)
{
    T* asset = new T(std::forward<Args>(args)...);
    Detail::Adopt(std::unique_ptr<Asset>(asset));
    return asset;
}

/// Destroys an asset; its memory is freed between frames. One that came from a file is read again when next asked for.
void Release(Ref<Asset> asset);

/// A file's name without folder and extension, which is also its asset's name.
std::string_view NameOf(std::string_view path);
bool FolderExists(std::string_view folder);
/// For importers. Nothing when the path leaves the content folder or the file cannot be read.
std::optional<std::string> ReadBytes(std::string_view path);
/// For importers that stream. Empty when the path leaves the content folder.
std::string FullPath(std::string_view path);

} // namespace Engine::Assets

/// The assets under "resources/", which code asks for by name: no folder prefix and no extension.
namespace Engine::Resources
{

/// Absent, silently, when there is none.
template <class T>
Ref<T> Load(std::string_view name)
{
    return Assets::Find<T>("resources/" + std::string(name));
}

/// Paths for Assets::Load.
template <class T>
std::vector<std::string> List(std::string_view folder)
{
    return Assets::List<T>("resources/" + std::string(folder));
}

} // namespace Engine::Resources
