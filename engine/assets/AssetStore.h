#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Text.h"

#include <set>
#include <unordered_map>

namespace Engine
{

class GameObject;

/// The content folder of one run: an index of its files, and what has been made of them. Behind Assets.h.
class AssetStore
{
public:
    using Target = ValueType::Target;

    explicit AssetStore(std::string folder);
    AssetStore(const AssetStore&) = delete;
    ~AssetStore();

    /// Null before Assets::Open and after Assets::Close.
    static AssetStore* Current();

    /// Absent on a fault, which goes to `fault` when it is given and to the log otherwise. An empty fault means that
    /// an importer has already said why.
    Ref<Object> Load(std::string_view path, const Target& target, std::string* fault = nullptr);
    Ref<Object> Find(std::string_view pathWithoutExtension, const Target& target);
    std::vector<std::string> List(std::string_view folder, const Target& target);

    void Adopt(std::unique_ptr<Asset> asset);
    /// An asset written inside an object's data lives as long as that object: a scene loaded again and again must
    /// not leave one behind for each load.
    void AdoptFor(std::unique_ptr<Asset> asset, Ref<Object> holder);
    void Release(Ref<Asset> asset);
    /// Frees what was released; between frames.
    void FreeReleased();

    /// Also for a file written since the folder was indexed.
    bool HasFile(std::string_view path) { return Entry(path) != nullptr; }
    bool FolderExists(std::string_view folder) const;
    std::string FullPath(std::string_view path) const;
    const std::string& Folder() const { return folder; }
    /// The JSON files being decoded, outermost first: a template among them that asks for itself is a loop.
    const std::vector<std::string>& Reading() const { return reading; }

    /// Whether the type named in content, or a class of its own, would give a T.
    static bool Gives(const TypeInfo& type, const Target& target);
    /// The registered table of the target's class, or null for one that has none (an interface).
    static const TypeInfo* TableOf(const Target& target);

private:
    /// What a JSON file holds, as far as listing needs to know.
    struct Outline
    {
        bool read = false;
        /// Why the file does not read as JSON; empty when it does.
        std::string fault;
        bool scene = false;
        std::string type;
        std::vector<std::string> rootComponents;
    };

    struct File
    {
        std::string path;
        /// One for each way it was asked for: an asset, an import of another kind, a template.
        std::vector<Ref<Object>> made;
        /// The classes that it could not give, with the faults; an empty fault was logged by an importer.
        std::vector<std::pair<const std::type_info*, std::string>> failed;
        Outline outline;
        bool decoding = false;
        /// Not on disk: what it gives is its importer's stand-in.
        bool missing = false;
    };

    using FileMap = std::unordered_map<std::string, File, Text::Hash, std::equal_to<>>;

    void Index();
    File& Add(const std::string& path);
    /// Null when there is no such file.
    File* Entry(std::string_view path);
    Ref<Object> Decode(File& file, const Target& target, std::string& fault);
    Ref<Object> DecodeJson(File& file, const Target& target, std::string& fault);
    Ref<Object> Import(File& file, const Target& target, std::string& fault);
    /// What the importer for the path's extension makes of a missing file: a placeholder image, say. Absent when it
    /// makes nothing of it.
    Ref<Object> StandIn(std::string_view path, const Target& target);
    Ref<Object> Keep(File& file, std::unique_ptr<Object> made, const Target& target, std::string& fault);
    const Outline& OutlineOf(File& file);
    bool WouldGive(File& file, const Target& target);
    const TypeInfo* ImporterFor(std::string_view extension, const Target& target) const;

    std::string folder;
    FileMap files;
    /// Paths without their extension, each to its files in order.
    std::unordered_map<std::string, std::vector<std::string>, Text::Hash, std::equal_to<>> byStem;
    std::set<std::string, std::less<>> folders;
    std::unordered_map<std::string, std::vector<const TypeInfo*>, Text::Hash, std::equal_to<>> importers;
    std::unordered_map<const Object*, std::unique_ptr<Asset>> owned;
    std::vector<std::unique_ptr<Asset>> released;
    std::vector<std::pair<Ref<Object>, Ref<Asset>>> heldByObjects;
    std::vector<Ref<GameObject>> templates;
    std::vector<std::string> reading;
};

/// What a content path ends in, lower case with the dot; empty when it has none.
std::string ExtensionOf(std::string_view path);

} // namespace Engine
