/*
 * Indexes the content folder, turns its files into objects on request and owns the results. Load
 * checks the path, hands back an earlier result or fault if there is one, and otherwise goes
 * through Decode to DecodeJson or Import. Assets pass through Keep, which gives them to the store;
 * object templates are listed apart. Find and List go by the index and ask WouldGive to judge a
 * file without making its objects. Release retires an asset at once, but its memory goes later,
 * when FreeReleased runs at a frame's end.
 */
#include "engine/assets/AssetStore.h"

#include "engine/assets/Assets.h"
#include "engine/assets/ContentReader.h"
#include "engine/assets/Json.h"
#include "engine/assets/ObjectReader.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Phase.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <typeindex>

namespace Engine
{

namespace
{

// The store made last. The frame hook below reads it and does nothing while there is none.
AssetStore* current = nullptr;

bool IsAnything(const ValueType::Target& target)
{
    // A request for plain Object names no kind, so whatever a file gives will do.
    return *target.type == typeid(Object);
}

/// Whether what a file made can be handed out as a T: the thing itself, or a component on a template's root.
Ref<Object> AsTarget(Ref<Object> made, const ValueType::Target& target)
{
    Object* object = made.Get();
    if (!object)
        return {};
    // The object itself comes first, so a request for a GameObject gets the root. Only then are
    // the root's components tried, and the first that fits is taken.
    if (target.accepts(*object))
        return made;
    const auto* root = dynamic_cast<const GameObject*>(object);
    if (!root)
        return {};
    Ref<Object> found;
    root->ForEachComponent<Component>([&](Component& component) {
        if (!found && target.accepts(component))
            found = &component;
    });
    return found;
}

void FreeReleasedAssets()
{
    if (current)
        current->FreeReleased();
}

// Released assets may still be in use by the frame that released them.
const PhaseHook freeReleased(Phase::Present, &FreeReleasedAssets, 1000);

} // namespace

std::string ExtensionOf(std::string_view path)
{
    const std::size_t slash = path.rfind('/');
    const std::size_t dot = path.rfind('.');
    // "ui/Icon.PNG" gives ".png". A dot in a folder's name does not count, so "v1.2/Icon" gives
    // nothing, nor does a name that ends in a dot.
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash) || dot + 1 == path.size())
        return {};
    return Text::ToLower(path.substr(dot));
}

AssetStore::AssetStore(std::string folder) : folder(std::move(folder))
{
    current = this;
    Index();
    // Types stay in the order of TypeInfo::All under each extension, and ImporterFor takes the
    // first that fits. Extensions are lowered here because ExtensionOf lowers those it is compared
    // with.
    for (const TypeInfo* type : TypeInfo::All())
        for (std::string_view extension : type->importer.extensions)
            if (type->importer.import)
                importers[Text::ToLower(extension)].push_back(type);
}

AssetStore::~AssetStore()
{
    // Templates go before the assets, which their components may refer to.
    for (const Ref<GameObject>& root : templates)
        if (root)
            DestroyImmediate(root);
    // All are retired before the first is freed, so that each destructor runs when no asset counts
    // as live any more.
    for (auto& [object, asset] : owned)
        asset->Retire();
    owned.clear();
    released.clear();
    // A newer store may have taken the place since; it must not be cleared then.
    if (current == this)
        current = nullptr;
}

AssetStore* AssetStore::Current()
{
    return current;
}

void AssetStore::Index()
{
    namespace fs = std::filesystem;
    // With an error code the walk does not throw. A folder that is missing or cannot be read ends
    // the loop, and the index keeps what was found up to there.
    std::error_code error;
    const fs::path base(folder);
    // One more for the slash: with the folder "content", 8 characters are cut and
    // "content/ui/a.png" becomes "ui/a.png".
    const std::size_t baseLength = base.generic_string().size() + 1;
    for (fs::recursive_directory_iterator walk(base, error), end; !error && walk != end; walk.increment(error))
    {
        const std::string full = walk->path().generic_string();
        if (full.size() <= baseLength)
            continue;
        const std::string path = full.substr(baseLength);
        if (walk->is_directory(error))
        {
            folders.insert(path);
            continue;
        }
        Add(path);
    }
    // The order of a directory walk is not specified. Sorted, Find picks the same file on each
    // machine when several share a stem.
    for (auto& [stem, paths] : byStem)
        std::sort(paths.begin(), paths.end());
}

AssetStore::File& AssetStore::Add(const std::string& path)
{
    const std::string extension = ExtensionOf(path);
    // "ui/Icon.json" and "ui/Icon.png" both go under "ui/Icon", the form in which Find is asked.
    byStem[path.substr(0, path.size() - extension.size())].push_back(path);
    return files.emplace(path, File{.path = path}).first->second;
}

AssetStore::File* AssetStore::Entry(std::string_view path)
{
    if (const auto found = files.find(path); found != files.end())
        return &found->second;
    // A file written while the game runs is found when it is asked for by its path.
    std::error_code error;
    const std::string full = FullPath(path);
    // FullPath gives an empty string for a path that leads outside, which is answered like a file
    // that is not there.
    if (full.empty() || !std::filesystem::is_regular_file(full, error))
        return nullptr;
    File& added = Add(std::string(path));
    auto& paths = byStem[std::string(path.substr(0, path.size() - ExtensionOf(path).size()))];
    // Add put the path at the end; sorted again, the list is as Index would have made it.
    std::sort(paths.begin(), paths.end());
    return &added;
}

bool AssetStore::Gives(const TypeInfo& type, const Target& target)
{
    // Goes by type alone: the type asked for or one derived from it.
    return IsAnything(target) || type.IsA(*target.type);
}

const TypeInfo* AssetStore::TableOf(const Target& target)
{
    // The tables are made before the game runs and never change, so the answers hold for the program.
    static std::unordered_map<std::type_index, const TypeInfo*> known;
    // The null goes in before the search, so a type without a table is remembered too and is
    // searched for once only.
    const auto [entry, added] = known.try_emplace(std::type_index(*target.type), nullptr);
    if (!added)
        return entry->second;
    // Another type may bear the same name in content, so the type is compared as well.
    if (const TypeInfo* named = TypeInfo::Find(target.name()); named && *named->type == *target.type)
        return entry->second = named;
    // A class may be known in content by another name than its own.
    for (const TypeInfo* type : TypeInfo::All())
        if (*type->type == *target.type)
            return entry->second = type;
    return nullptr;
}

Ref<Object> AssetStore::Load(std::string_view path, const Target& target, std::string* fault)
{
    std::string why;
    Ref<Object> found;
    // A caller that passes `fault` gets the text and nothing is logged. An empty text means that
    // an importer or reader has already told the fault.
    const auto report = [&] {
        if (fault)
            *fault = why;
        else if (!why.empty())
            Log::Error(fmt::format("{}: {}", path, why));
    };

    // Comes before all else, so that a path leading outside the folder is never looked up on disk.
    if (!Files::StaysInside(path))
    {
        why = "the path leaves the content folder";
        report();
        return {};
    }
    // A file whose own name holds a '#' is still found as such.
    if (const std::size_t hash = path.find('#'); hash != std::string_view::npos && hash > 0 && !Entry(path))
    {
        // "a.json#Music" is split into the file "a.json" and the part "Music". A '#' at the very
        // start leaves no file name and is not split.
        const std::string_view partName = path.substr(hash + 1);
        // Asked for as an Asset, since only assets have parts and the cast below relies on it. Its
        // fault goes into `why`, so it is told once, under the full path.
        const Ref<Object> whole = Load(path.substr(0, hash), Detail::targetOf<Asset>, &why);
        const Ref<Object> part = whole ? static_cast<const Asset&>(*whole).FindPart(partName) : Ref<Object>();
        if (whole && !part)
            why = fmt::format("{} has no part named \"{}\"", path.substr(0, hash), partName);
        else if (part && !target.accepts(*part))
            why = fmt::format("\"{}\" is no {}", partName, target.name());
        report();
        // A part of the wrong type has just been reported and must not be handed out.
        return part && target.accepts(*part) ? part : Ref<Object>();
    }
    File* entry = Entry(path);
    if (!entry)
    {
        why = "no such file";
        found = StandIn(path, target);
        report();
        return found;
    }
    // This reference is held while Decode runs, and a nested Load may add entries meanwhile. The
    // container of files must therefore not move its entries when it grows.
    File& file = *entry;
    // A file may have made more than one object: a JSON file asked for as a TextAsset and later as
    // a GameObject is decoded for each. Released assets have left this list, so the next request
    // reads them anew.
    for (const Ref<Object>& made : file.made)
        if (Ref<Object> match = AsTarget(made, target))
            return match;
    // A file is read once: a second request meets the first one's fault.
    for (const auto& [type, fault] : file.failed)
        if (*type == *target.type)
        {
            // Faults are kept by the type asked for, so failing as one type does not bar the file
            // from being loaded as another.
            why = fault;
            report();
            return {};
        }
    // Two files that refer to each other would otherwise load one another without end. The first
    // is not in `made` yet, since it is entered only after its fields are read.
    if (file.decoding)
    {
        why = "it asks for itself while it is read";
        report();
        return {};
    }

    file.decoding = true;
    reading.push_back(file.path);
    found = Decode(file, target, why);
    reading.pop_back();
    file.decoding = false;
    if (!found)
    {
        // Stored even when the text is empty, so that a fault told elsewhere is not told again and
        // the file is not decoded again for this type.
        file.failed.emplace_back(target.type, why);
        report();
    }
    return found;
}

Ref<Object> AssetStore::Decode(File& file, const Target& target, std::string& fault)
{
    // JSON never reaches the importers, even if a type names that extension.
    if (ExtensionOf(file.path) == ".json")
        return DecodeJson(file, target, fault);
    return Import(file, target, fault);
}

const TypeInfo* AssetStore::ImporterFor(std::string_view extension, const Target& target) const
{
    const auto found = importers.find(extension);
    if (found == importers.end())
        return nullptr;
    for (const TypeInfo* type : found->second)
        if (Gives(*type, target))
            return type;
    return nullptr;
}

Ref<Object> AssetStore::Import(File& file, const Target& target, std::string& fault)
{
    const std::string extension = ExtensionOf(file.path);
    const TypeInfo* importer = ImporterFor(extension, target);
    if (!importer)
    {
        // Tells a file of the wrong kind from one that nothing can read.
        fault = importers.contains(extension) ? fmt::format("a \"{}\" file gives no {}", extension, target.name())
                                              : fmt::format("no importer reads \"{}\" files", extension);
        return {};
    }
    // Set only on the entries that StandIn makes. There is no file to open, so the importer is
    // asked for a substitute instead.
    if (file.missing)
    {
        std::unique_ptr<Object> standIn = importer->importer.standIn ? importer->importer.standIn(file.path) : nullptr;
        if (!standIn)
        {
            fault = "no such file";
            return {};
        }
        return Keep(file, std::move(standIn), target, fault);
    }
    std::unique_ptr<Object> made = importer->importer.import(file.path);
    if (!made)
        return {}; // the importer said why
    return Keep(file, std::move(made), target, fault);
}

Ref<Object> AssetStore::StandIn(std::string_view path, const Target& target)
{
    const TypeInfo* importer = ImporterFor(ExtensionOf(path), target);
    // Returns before an entry is made: the path stays unknown unless there is something to keep
    // under it.
    if (!importer || !importer->importer.standIn)
        return {};
    // Kept under its path, so that the fault is told once; Find and List still know no such file.
    File& file = files.emplace(std::string(path), File{.path = std::string(path), .missing = true}).first->second;
    std::string fault;
    return Import(file, target, fault);
}

Ref<Object> AssetStore::Keep(File& file, std::unique_ptr<Object> made, const Target& target, std::string& fault)
{
    // Tested before release(), so that an object turned down here is still freed by its
    // unique_ptr.
    if (!dynamic_cast<Asset*>(made.get()))
    {
        fault = fmt::format("a {} is no asset", made->Type().name);
        return {};
    }
    auto* asset = static_cast<Asset*>(made.release());
    // A name that the content or the importer has set wins over the file's.
    if (asset->assetName.empty())
        asset->assetName = std::string(Assets::NameOf(file.path));
    asset->sourcePath = file.path;
    file.made.push_back(asset);
    // The store is the sole owner; the file's list holds only a reference.
    owned.emplace(asset, std::unique_ptr<Asset>(asset));
    // An asset that does not fit stays owned and listed all the same, so a later request for its
    // real type finds it without reading the file again.
    if (Ref<Object> match = AsTarget(asset, target))
        return match;
    fault = fmt::format("is a {}, not a {}", asset->Type().name, target.name());
    return {};
}

// The record decides what is made. With a "type" it is an asset of that type; without one it is
// plain text if the request is for a TextAsset or a base of it, such as Asset; otherwise it is a
// template. WouldGive foretells these choices and has to change with them.
Ref<Object> AssetStore::DecodeJson(File& file, const Target& target, std::string& fault)
{
    const std::optional<std::string> bytes = Files::Read(FullPath(file.path));
    if (!bytes)
    {
        fault = "cannot be read";
        return {};
    }
    std::string error;
    std::optional<DataNode> root = Json::Parse(*bytes, error);
    if (!root)
    {
        fault = error;
        return {};
    }
    if (root->kind != DataNode::Kind::Record)
    {
        fault = "expected a JSON object";
        return {};
    }

    if (const DataNode* type = root->Find("type"))
    {
        const TypeInfo* info = type->kind == DataNode::Kind::String ? TypeInfo::Find(type->text) : nullptr;
        // Checked before anything is made, as the casts below take the object for an Asset.
        if (!info || !info->IsA(typeid(Asset)))
        {
            fault = info ? fmt::format("type: {} is no asset", type->text)
                         : fmt::format("type: no asset type named \"{}\"", type->text);
            return {};
        }
        std::unique_ptr<Object> made = info->Create<Object>();
        if (!made)
        {
            fault = fmt::format("type: a {} cannot be made", type->text);
            return {};
        }
        // Set ahead of the fields, so that a "name" in the content overrides it.
        static_cast<Asset&>(*made).assetName = std::string(Assets::NameOf(file.path));
        // So that what runs after the fields are read can name the file in its reports.
        static_cast<Asset&>(*made).sourcePath = file.path;
        ContentReader reader(file.path);
        // Keys that are dealt with here and are not fields of the type.
        static constexpr std::string_view reserved[] = {"type", "$id"};
        reader.Identify(*root, made.get());
        reader.ReadFields(*info, TypeInfo::InstanceOf(*made), *root, reserved);
        // Comes last, when the whole record has been read.
        reader.ResolveReferences({});
        return Keep(file, std::move(made), target, fault);
    }

    // A request for plain Object is left out, so that it gets the template rather than the text.
    // The text is the file's bytes as they stand, though they must have parsed as a JSON object to
    // get here.
    if (!IsAnything(target) && TypeOf<TextAsset>().IsA(*target.type))
    {
        auto text = std::make_unique<TextAsset>();
        text->text = *bytes;
        return Keep(file, std::move(text), target, fault);
    }
    if (root->Find("objects"))
    {
        fault = "is a scene, not a template";
        return {};
    }

    ObjectReader reader(file.path, {});
    GameObject* made = reader.Read(*root, {}, Assets::NameOf(file.path));
    reader.Finish();
    if (!made)
        return {}; // the reader said why
    // A GameObject is no Asset, so Keep cannot take it. This list lets the destructor destroy it.
    templates.push_back(made);
    // Listed before the match is tried, so that a template without the wanted component still
    // serves other requests.
    file.made.push_back(made);
    if (Ref<Object> match = AsTarget(made, target))
        return match;
    fault = fmt::format("holds no {} on its root", target.name());
    return {};
}

const AssetStore::Outline& AssetStore::OutlineOf(File& file)
{
    Outline& outline = file.outline;
    if (outline.read)
        return outline;
    // Marked before the attempt, so that a damaged file is read only once; its fault stays in the
    // outline for Find to report.
    outline.read = true;
    std::string error;
    const std::optional<std::string> bytes = Files::Read(FullPath(file.path));
    const std::optional<DataNode> root = bytes ? Json::Parse(*bytes, error) : std::nullopt;
    if (!root || root->kind != DataNode::Kind::Record)
    {
        outline.fault = !bytes ? "cannot be read" : !root ? error : "expected a JSON object";
        return outline;
    }
    outline.scene = root->Find("objects") != nullptr;
    if (const DataNode* type = root->Find("type"))
        outline.type = type->text;
    if (const DataNode* components = root->Find("components"))
        for (const DataNode& component : components->children)
            if (const DataNode* type = component.Find("type"))
                outline.rootComponents.push_back(type->text);
    return outline;
}

// Must agree with DecodeJson, Import and AsTarget, or Find would choose a file that Load then
// refuses, and pass over one that fits.
bool AssetStore::WouldGive(File& file, const Target& target)
{
    const std::string extension = ExtensionOf(file.path);
    // Other files are judged by extension alone and are not opened.
    if (extension != ".json")
        return ImporterFor(extension, target) != nullptr;

    const Outline& outline = OutlineOf(file);
    if (outline.scene)
        return false;
    if (!outline.type.empty())
    {
        const TypeInfo* type = TypeInfo::Find(outline.type);
        // A type that is not registered gives nothing, whatever was asked for.
        return type && Gives(*type, target);
    }
    if (IsAnything(target) || *target.type == typeid(GameObject))
        return true;
    if (TypeOf<TextAsset>().IsA(*target.type))
        return true;
    // Mirrors AsTarget: a template also serves for a component on its root, though not for one
    // further down.
    return std::any_of(outline.rootComponents.begin(), outline.rootComponents.end(), [&](const std::string& name) {
        const TypeInfo* type = TypeInfo::Find(name);
        return type && type->IsA(*target.type);
    });
}

Ref<Object> AssetStore::Find(std::string_view pathWithoutExtension, const Target& target)
{
    const auto found = byStem.find(pathWithoutExtension);
    if (found == byStem.end())
        return {};
    // The paths are sorted, so of "Icon.json" and "Icon.png" the first is taken if both would do.
    for (const std::string& path : found->second)
        if (WouldGive(files.at(path), target))
            return Load(path, target);
    // A damaged file of that name is no absent one: the game would go on without it and never say why.
    for (const std::string& path : found->second)
        if (const Outline& outline = files.at(path).outline; !outline.fault.empty())
            Log::Error(fmt::format("{}: {}", path, outline.fault));
    return {};
}

std::vector<std::string> AssetStore::List(std::string_view inFolder, const Target& target)
{
    std::string prefix(inFolder);
    // Slashes at the end are cut and one is put back, so "ui" and "ui/" both match "ui/a.png" but
    // not "uikit/a.png". An empty folder matches every path.
    while (!prefix.empty() && prefix.back() == '/')
        prefix.pop_back();
    if (!prefix.empty())
        prefix += '/';
    std::vector<std::string> paths;
    // Judging a JSON file reads it the first time, so the first call on a large folder is the slow
    // one.
    for (auto& [path, file] : files)
        if (path.starts_with(prefix) && WouldGive(file, target))
            paths.push_back(path);
    std::sort(paths.begin(), paths.end());
    return paths;
}

void AssetStore::Adopt(std::unique_ptr<Asset> asset)
{
    if (asset)
    {
        const Asset* key = asset.get();
        // No file entry is made, so Load does not find an adopted asset by a path, but Release
        // works on it as on others.
        owned.emplace(key, std::move(asset));
    }
}

void AssetStore::Release(Ref<Asset> asset)
{
    Asset* gone = asset.Get();
    if (!gone)
        return;
    const auto found = owned.find(gone);
    // An asset that this store does not own, or has released already, is left alone.
    if (found == owned.end())
        return;
    // Off the file's list, so that the next Load reads the file again instead of meeting an asset
    // that is going.
    if (!gone->sourcePath.empty())
        if (const auto file = files.find(gone->sourcePath); file != files.end())
            std::erase_if(file->second.made, [&](const Ref<Object>& made) { return made == gone; });
    gone->Retire();
    // Only ownership moves here. The object stays in memory until FreeReleased, so pointers to it
    // hold for the rest of the frame.
    released.push_back(std::move(found->second));
    owned.erase(found);
}

void AssetStore::AdoptFor(std::unique_ptr<Asset> asset, Ref<Object> holder)
{
    if (!asset)
        return;
    // Without a holder there is nothing to wait for: the asset stays until it is released or the
    // store ends.
    if (holder)
        heldByObjects.emplace_back(holder, Ref<Asset>(asset.get()));
    Adopt(std::move(asset));
}

void AssetStore::FreeReleased()
{
    // Has to come first: after the loop, it would free at once what the loop has just released.
    released.clear();
    // Those whose holder went at the end of the last frame are freed at the end of the next one, as Release does.
    std::erase_if(heldByObjects, [&](const std::pair<Ref<Object>, Ref<Asset>>& held) {
        if (held.first)
            return false;
        Release(held.second);
        return true;
    });
}

bool AssetStore::FolderExists(std::string_view inFolder) const
{
    std::string_view trimmed = inFolder;
    while (!trimmed.empty() && trimmed.back() == '/')
        trimmed.remove_suffix(1);
    // An empty path is the content folder itself. Otherwise only folders that Index met count,
    // without those made while the game runs.
    return trimmed.empty() || folders.contains(trimmed);
}

std::string AssetStore::FullPath(std::string_view path) const
{
    // An empty result means that the path leads outside, so callers with an unchecked path must
    // test for it.
    if (!Files::StaysInside(path))
        return {};
    return folder + "/" + std::string(path);
}

} // namespace Engine
