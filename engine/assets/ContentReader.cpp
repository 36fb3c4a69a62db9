/*
 * Fills objects from parsed data trees by means of type tables, and reports what does not fit
 * together with its place in the file, then goes on with the rest. A caller sets the place and
 * hands a record to ReadFields, which passes the fields it knows to ReadValue; that picks a reader
 * by the declared kind and recurses into lists, maps and records. `steps` follows this descent so
 * that messages can name the exact spot. Assets are settled at once through the store, but
 * references to other objects are queued with the address of their slot. ResolveReferences must
 * therefore run after the reading, once ids and names are known, and while those slots are still
 * where they were.
 */
#include "engine/assets/ContentReader.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/Color.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Text.h"
#include "engine/core/TypeInfo.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine
{

namespace
{

using Kind = DataNode::Kind;

/// Small tables are searched in place; larger ones through a map made once for the program.
constexpr std::size_t smallTable = 8;

// Gives null for an unknown key. The map for larger tables keeps pointers into `type.fields`, so a
// table must not change or go away once a key has been looked up in it.
const TypeInfo::Field* FieldOf(const TypeInfo& type, std::string_view key)
{
    using FieldMap = std::unordered_map<std::string_view, const TypeInfo::Field*>;
    const auto& fields = type.fields;
    if (fields.size() <= smallTable)
    {
        // A derived class's field comes later and wins over a base's of the same name.
        for (auto field = fields.rbegin(); field != fields.rend(); ++field)
            if (field->name == key)
                return &*field;
        return nullptr;
    }
    static std::unordered_map<const TypeInfo*, FieldMap> maps;
    auto [entry, added] = maps.try_emplace(&type);
    // Filling in table order lets a later field overwrite an earlier one of the same name, which
    // gives the same winner as the backward search above.
    if (added)
        for (const TypeInfo::Field& field : fields)
            entry->second[field.name] = &field;
    const auto found = entry->second.find(key);
    return found == entry->second.end() ? nullptr : found->second;
}

std::string Show(const DataNode& node)
{
    constexpr std::size_t longest = 40;
    switch (node.kind)
    {
    case Kind::Null: return "null";
    case Kind::Bool: return node.number != 0 ? "true" : "false";
    case Kind::Integer:
    case Kind::Float:
    case Kind::Double: return fmt::format("{}", node.number);
    case Kind::String:
        return node.text.size() <= longest ? fmt::format("\"{}\"", node.text)
                                           : fmt::format("\"{}...\"", node.text.substr(0, longest));
    case Kind::List:
    {
        // Up to four numbers are worth showing whole: [1, 2] appears as written, while five
        // numbers, or a list with a text in it, become "a list". An empty list passes the test too
        // and shows as "[]".
        constexpr std::size_t fewest = 4;
        if (node.children.size() > fewest ||
            !std::all_of(node.children.begin(), node.children.end(), [](const DataNode& n) { return n.IsNumber(); }))
            return "a list";
        std::string shown;
        for (const DataNode& child : node.children)
            Text::AppendPart(shown, ", ", fmt::format("{}", child.number));
        return "[" + shown + "]";
    }
    case Kind::Record: return "an object";
    }
    return "?";
}

// The dots count only alone or before a slash, so an object called "..x" or ".hidden" is still
// looked up by its plain name.
bool IsRelative(std::string_view text)
{
    return text == "." || text == ".." || text.starts_with("./") || text.starts_with("../");
}

// Null for a root, which is what ends every loop that climbs the tree.
GameObject* ParentOf(const GameObject& object)
{
    const Ref<Transform> parent = object.GetTransform()->Parent();
    return parent ? parent->GetGameObject().Get() : nullptr;
}

} // namespace

/// The objects of one load by name, for references that name an object or the end of its path.
class ContentReader::NameIndex
{
public:
    // Empty roots are skipped. The keys are views of the objects' names, so the index must be gone
    // before an object is renamed or destroyed. Each list keeps the order of the visit, on which
    // Nearest relies to settle ties.
    explicit NameIndex(std::span<const Ref<GameObject>> roots)
    {
        for (const Ref<GameObject>& root : roots)
            if (root)
                root->ForEachDescendant(true, [&](GameObject& object) { byName[object.Name()].push_back(&object); });
    }

    /// The nearest of the objects whose path ends in `path`: the fewest steps up and down the tree from `from`, the
    /// first in hierarchy order among equals.
    GameObject* Nearest(std::string_view path, const GameObject* from) const
    {
        // "Arm/Hand" becomes {"Arm", "Hand"}. Even an empty path yields one empty name, so
        // `names.back()` below always exists.
        std::vector<std::string_view> names;
        for (std::size_t start = 0;;)
        {
            const std::size_t slash = path.find('/', start);
            names.push_back(path.substr(start, slash - start));
            if (slash == std::string_view::npos)
                break;
            start = slash + 1;
        }
        const auto found = byName.find(names.back());
        if (found == byName.end())
            return nullptr;

        // Holds `from` first and its root last, so an index into it is the number of steps up from
        // `from`. Without a `from` it is empty, and the candidate closest to its own root wins.
        std::vector<const GameObject*> fromChain;
        for (const GameObject* step = from; step; step = ParentOf(*step))
            fromChain.push_back(step);

        GameObject* best = nullptr;
        std::size_t bestDistance = std::numeric_limits<std::size_t>::max();
        for (GameObject* candidate : found->second)
        {
            if (!EndsWith(*candidate, names))
                continue;
            const std::size_t distance = Distance(candidate, fromChain);
            // Strictly less, so that the first candidate stays when a later one is equally near.
            if (distance < bestDistance)
            {
                best = candidate;
                bestDistance = distance;
            }
        }
        return best;
    }

private:
    // Compares from the last name upwards: "Arm/Hand" needs a Hand whose parent is an Arm, and
    // that Arm may sit at any depth. A candidate with fewer ancestors than the path has names
    // fails when `step` runs out.
    static bool EndsWith(const GameObject& candidate, const std::vector<std::string_view>& names)
    {
        const GameObject* step = &candidate;
        for (std::size_t i = names.size(); i-- > 0; step = ParentOf(*step))
            if (!step || step->Name() != names[i])
                return false;
        return true;
    }

    // Climbs from the candidate to the first object it shares with `fromChain` and adds the steps
    // on both sides. From Root/A/B to Root/C the chain is {B, A, Root}: C is not in it, Root is at
    // index 2 after one step up, so the distance is 3.
    static std::size_t Distance(const GameObject* candidate, const std::vector<const GameObject*>& fromChain)
    {
        std::size_t up = 0;
        for (const GameObject* step = candidate; step; step = ParentOf(*step), ++up)
            if (const auto meet = std::find(fromChain.begin(), fromChain.end(), step); meet != fromChain.end())
                return up + static_cast<std::size_t>(meet - fromChain.begin());
        // Objects under different roots meet only in the scene itself.
        return up + fromChain.size() + 1;
    }

    std::unordered_map<std::string_view, std::vector<GameObject*>> byName;
};

ContentReader::ContentReader(std::string file) : file(std::move(file)) {}

// The object serves for more than messages: queued references are searched from it, and assets
// written in place are handed to the store together with it. It has to be set before the reading
// of what belongs to it.
void ContentReader::SetPlace(GameObject* at, std::string_view within)
{
    object = at;
    part = within;
    steps.clear();
}

// With no object to start from, relative references read under this place resolve to nothing and
// are reported.
void ContentReader::SetPlace(std::string_view within)
{
    SetPlace(nullptr, within);
}

// Builds a text such as "Root/Hero/Mover.points[2].x" from the object's path, the part and the
// steps. A step with an index of 0 or more is a list element; the others are shown by their key.
std::string ContentReader::Place() const
{
    std::string place = object ? object->Path() : std::string();
    if (!part.empty())
        Text::AppendPart(place, "/", part);
    for (const Step& step : steps)
        if (step.index >= 0)
            place += fmt::format("[{}]", step.index);
        else
            Text::AppendPart(place, ".", step.key);
    return place;
}

// Takes the place as text because a queued reference is reported long after `steps` has moved on;
// its place was saved when it was read.
void ContentReader::Report(std::string_view place, std::string_view what) const
{
    if (place.empty())
        Log::Error(fmt::format("{}: {}", file, what));
    else
        Log::Error(fmt::format("{}: {}: {}", file, place, what));
}

void ContentReader::Fault(std::string_view what) const
{
    Report(Place(), what);
}

// For a key that has not been pushed on `steps`, such as an unknown field or "$id".
void ContentReader::FaultAt(std::string_view key, std::string_view what) const
{
    std::string place = Place();
    Text::AppendPart(place, ".", key);
    Report(place, what);
}

// Returns void so that a reader can report and leave in one statement, with its value not yet
// touched.
void ContentReader::Expected(std::string_view what, const DataNode& node) const
{
    Fault(fmt::format("expected {}, not {}", what, Show(node)));
}

// Makes `target` known to "#id" references. A record without "$id" is no fault. When an id occurs
// twice the first object keeps it, since try_emplace does not replace, and the second is reported.
void ContentReader::Identify(const DataNode& node, Ref<Object> target)
{
    const DataNode* id = node.Find("$id");
    if (!id)
        return;
    if (id->kind != Kind::String || id->text.empty())
    {
        FaultAt("$id", fmt::format("expected a name, not {}", Show(*id)));
        return;
    }
    if (!ids.try_emplace(id->text, target).second)
        FaultAt("$id", fmt::format("\"{}\" is used twice in this file", id->text));
}

// Goes through the node's children and not the type's table, so fields that the data leaves out
// keep the values they had. `reserved` names the keys that the caller has already used itself,
// which would otherwise be reported as unknown fields.
void ContentReader::ReadFields(const TypeInfo& type, void* instance, const DataNode& node,
                               std::span<const std::string_view> reserved)
{
    if (node.kind != Kind::Record)
    {
        Expected("an object", node);
        return;
    }
    for (const DataNode& child : node.children)
    {
        if (std::find(reserved.begin(), reserved.end(), child.key) != reserved.end())
            continue;
        const TypeInfo::Field* field = FieldOf(type, child.key);
        if (!field)
        {
            FaultAt(child.key, "no such field");
            continue;
        }
        // Each push needs its pop before the next child, or this name would remain in the place of
        // every later message.
        steps.push_back({field->name});
        ReadValue(*field->type, field->In(instance), child);
        steps.pop_back();
    }
    // Runs last because it may depend on several fields. It runs even when some of them were
    // refused, so the hook must cope with values that were left as they were. A node that is no
    // record never gets here.
    if (type.afterRead)
        type.afterRead(instance);
}

// Accepts every numeric kind, so the reader and not the way a number is written decides whether it
// fits. `number` stays untouched on failure.
bool ContentReader::ReadNumber(const DataNode& node, double& number) const
{
    if (!node.IsNumber())
        return false;
    number = node.number;
    return true;
}

// `value` must point to exactly what `type` describes, since the casts from void* cannot check it.
// A simple value that does not fit is reported and the old one stays.
void ContentReader::ReadValue(const ValueType& type, void* value, const DataNode& node)
{
    double number = 0;
    switch (type.kind)
    {
    case ValueType::Kind::Bool:
        if (node.kind != Kind::Bool)
            return Expected("true or false", node);
        *static_cast<bool*>(value) = node.number != 0;
        return;
    case ValueType::Kind::Int:
        // 2.0 is accepted and 2.5 is not, because its floor is 2. The range is tested before the
        // cast, since converting a double that int cannot hold is undefined behaviour.
        if (!ReadNumber(node, number) || number != std::floor(number) || number < std::numeric_limits<int>::min() ||
            number > std::numeric_limits<int>::max())
            return Expected("a whole number", node);
        *static_cast<int*>(value) = static_cast<int>(number);
        return;
    case ValueType::Kind::Int64:
        if (!ReadNumber(node, number) || number != std::floor(number) || std::abs(number) > 0x1p63)
            return Expected("a whole number", node);
        *static_cast<std::int64_t*>(value) = static_cast<std::int64_t>(number);
        return;
    case ValueType::Kind::Float:
        if (!ReadNumber(node, number))
            return Expected("a number", node);
        *static_cast<float*>(value) = static_cast<float>(number);
        return;
    case ValueType::Kind::Double:
        if (!ReadNumber(node, number))
            return Expected("a number", node);
        *static_cast<double*>(value) = number;
        return;
    case ValueType::Kind::String:
        if (node.kind != Kind::String)
            return Expected("text", node);
        *static_cast<std::string*>(value) = node.text;
        return;
    case ValueType::Kind::Enum: return ReadEnum(type, value, node);
    case ValueType::Kind::Floats: return ReadFloats(type, static_cast<float*>(value), node);
    case ValueType::Kind::Color: return ReadColor(value, node);
    case ValueType::Kind::Rotation: return ReadRotation(value, node);
    case ValueType::Kind::LayerMask: return ReadLayerMask(value, node);
    case ValueType::Kind::Record:
        if (node.kind == Kind::List)
        {
            // A short record may be written as its values in the order of its table: [0.25, "art/walk2.png"].
            const TypeInfo& record = type.record();
            // Too many values refuse the list before anything is written. Fewer are fine: [1, 2]
            // for a record of three fields sets the first two and leaves the third alone.
            if (node.children.size() > record.fields.size())
                return Expected(fmt::format("at most {} values", record.fields.size()), node);
            for (std::size_t i = 0; i < node.children.size(); ++i)
            {
                steps.push_back({record.fields[i].name});
                ReadValue(*record.fields[i].type, record.fields[i].In(value), node.children[i]);
                steps.pop_back();
            }
            // This path does not go through ReadFields, so it has to call the hook itself.
            if (record.afterRead)
                record.afterRead(value);
            return;
        }
        return ReadFields(type.record(), value, node);
    case ValueType::Kind::Shared: return ReadShared(type, value, node);
    case ValueType::Kind::Reference: return ReadReference(type, value, node);
    case ValueType::Kind::List:
    case ValueType::Kind::Optional: return ReadList(type, value, node);
    case ValueType::Kind::Map:
        if (node.kind != Kind::Record)
            return Expected("an object", node);
        // The data replaces the map instead of being merged into it. Clearing comes after the kind
        // check, so a node that is no object leaves the old entries in place.
        type.map.clear(value);
        for (const DataNode& child : node.children)
        {
            steps.push_back({child.key});
            ReadValue(*type.element, type.map.at(value, child.key), child);
            steps.pop_back();
        }
        return;
    }
}

// Takes an entry's name, or an integer that belongs to a named entry; a number without a name is
// refused like a wrong word, with the valid names listed. The result is written through an int
// pointer, so fields read this way must be stored as int.
void ContentReader::ReadEnum(const ValueType& type, void* value, const DataNode& node)
{
    const EnumInfo& info = type.enumeration();
    std::optional<int> found;
    if (node.kind == Kind::String)
        found = info.ValueOf(node.text);
    else if (node.kind == Kind::Integer && !info.NameOf(static_cast<int>(node.number)).empty())
        found = static_cast<int>(node.number);
    if (found)
    {
        *static_cast<int*>(value) = *found;
        return;
    }
    std::string names;
    for (const EnumInfo::Entry& entry : info.entries)
        Text::AppendPart(names, ", ", entry.name);
    Fault(fmt::format("{} is none of {}", Show(node), names));
}

void ContentReader::ReadFloats(const ValueType& type, float* floats, const DataNode& node)
{
    // Everything is checked before the first write, so a bad list changes nothing. With bounds of
    // 2 and 3, [1, 2] and [1, 2, 3] fit, while [1] and [1, "a"] do not.
    const std::size_t count = node.children.size();
    const bool fits =
        node.kind == Kind::List && count >= std::size_t(type.leastFloatCount) &&
        count <= std::size_t(type.floatCount) &&
        std::all_of(node.children.begin(), node.children.end(), [](const DataNode& n) { return n.IsNumber(); });
    if (!fits)
    {
        if (type.leastFloatCount == type.floatCount)
            return Expected(fmt::format("a list of {} numbers", type.floatCount), node);
        return Expected(fmt::format("a list of {} to {} numbers", type.leastFloatCount, type.floatCount), node);
    }
    // Those left out keep their values: [x, y] leaves z as it was.
    for (std::size_t i = 0; i < count; ++i)
        floats[i] = static_cast<float>(node.children[i].number);
}

void ContentReader::ReadColor(void* value, const DataNode& node)
{
    auto& color = *static_cast<Color*>(value);
    if (node.kind == Kind::String)
    {
        if (const std::optional<Color> parsed = Color::Parse(node.text))
            color = *parsed;
        else
            Expected("a colour such as \"#rrggbb\", \"#rrggbbaa\" or \"white\"", node);
        return;
    }
    const std::size_t count = node.children.size();
    if (node.kind != Kind::List || count < 3 || count > 4 ||
        !std::all_of(node.children.begin(), node.children.end(), [](const DataNode& n) { return n.IsNumber(); }))
        return Expected("a colour such as \"#rrggbb\" or [r, g, b, a]", node);
    const auto channel = [&](std::size_t i) { return static_cast<float>(node.children[i].number); };
    // A missing alpha becomes 1 and does not keep its old value, unlike the omitted numbers in
    // ReadFloats. Channels are taken as written, without clamping.
    color = {channel(0), channel(1), channel(2), count == 4 ? channel(3) : 1.f};
}

void ContentReader::ReadRotation(void* value, const DataNode& node)
{
    // A single number is a turn about z, so 90 means the same as [0, 0, 90]. A list needs exactly
    // three numbers.
    Vector3 degrees{0, 0, 0};
    if (node.IsNumber())
        degrees.z = static_cast<float>(node.number);
    else if (node.kind == Kind::List && node.children.size() == 3 &&
             std::all_of(node.children.begin(), node.children.end(), [](const DataNode& n) { return n.IsNumber(); }))
        degrees = {float(node.children[0].number), float(node.children[1].number), float(node.children[2].number)};
    else
        return Expected("Euler angles in degrees, [x, y, z]", node);
    *static_cast<Quaternion*>(value) = Math::Euler(degrees);
}

void ContentReader::ReadLayerMask(void* value, const DataNode& node)
{
    auto& mask = *static_cast<LayerMask*>(value);
    // An integer is taken as the raw bits of the mask, provided it fits in 32 of them.
    if (node.kind == Kind::Integer && node.number >= 0 && node.number <= 0xffffffffu)
    {
        mask.bits = static_cast<std::uint32_t>(node.number);
        return;
    }
    if (node.kind != Kind::List)
        return Expected("a list of layer names", node);
    // Collected apart from the field and stored at the end, so the old layers do not mix with the
    // new. An unknown name is reported and skipped while the others still count, and an empty list
    // gives the mask a default LayerMask has.
    LayerMask read;
    for (const DataNode& name : node.children)
    {
        const int layer = name.kind == Kind::String ? Layers::NameToLayer(name.text) : -1;
        if (layer < 0)
            Fault(fmt::format("no layer named {}", Show(name)));
        else
            read = read | LayerMask::Of(layer);
    }
    mask = read;
}

void ContentReader::ReadShared(const ValueType& type, void* value, const DataNode& node)
{
    if (node.kind == Kind::Null)
        return type.shared.reset(value, nullptr);
    if (node.kind != Kind::Record)
        return Expected("an object", node);
    const TypeInfo& declared = type.record();
    if (!type.shared.polymorphic)
    {
        // What the field already holds is filled in place, so anything the data omits keeps its
        // value. The polymorphic case below differs: it makes a new object each time.
        if (!type.shared.get(value))
            type.shared.reset(value, value);
        return ReadFields(declared, type.shared.get(value), node);
    }

    // Without a "type" key the declared type itself is made.
    const TypeInfo* made = &declared;
    if (const DataNode* name = node.Find("type"))
    {
        made = name->kind == Kind::String ? TypeInfo::Find(name->text) : nullptr;
        if (!made)
            return FaultAt("type", fmt::format("no type named {}", Show(*name)));
        // A field declared as plain Object takes every registered type, so only narrower
        // declarations are checked.
        if (*declared.type != typeid(Object) && !made->IsA(*declared.type))
            return FaultAt("type", fmt::format("a {} is no {}", name->text, declared.name));
    }
    std::unique_ptr<Object> instance = made->Create<Object>();
    // Up to here the field has not been touched, so after any of these faults it still holds its
    // former object.
    if (!instance)
        return Fault(fmt::format("a {} cannot be made; name a type of its own", made->name));
    Object* raw = instance.release();
    // The field takes the object over before it is filled, so faults reported while reading its
    // fields need no cleanup.
    type.shared.reset(value, raw);
    Identify(node, raw);
    static constexpr std::string_view reserved[] = {"type", "$id"};
    ReadFields(*made, TypeInfo::InstanceOf(*raw), node, reserved);
}

// Null and empty text clear the reference, a record describes an asset on the spot, and other text
// is either loaded now or queued by name. The slot is handled as Ref<Object> whatever the target
// type is, so reference fields must be readable as that.
void ContentReader::ReadReference(const ValueType& type, void* value, const DataNode& node)
{
    auto& reference = *static_cast<Ref<Object>*>(value);
    if (node.kind == Kind::Null || (node.kind == Kind::String && node.text.empty()))
    {
        reference = {};
        return;
    }
    if (node.kind == Kind::Record)
        return ReadAssetInPlace(type, value, node);
    if (node.kind != Kind::String)
        return Expected("a name or a path", node);

    const std::string& text = node.text;
    const TypeInfo* table = AssetStore::TableOf(type.target);
    AssetStore* store = AssetStore::Current();
    const bool toAsset = table && table->IsA(typeid(Asset));
    // A template is named by its path, and a missing one is better reported as a missing file.
    const std::string extension = text.starts_with('#') || IsRelative(text) ? std::string() : ExtensionOf(text);
    // "crate.json" counts as a file even if it is missing. "Lamp.2" does so only if the store has
    // such a file, and is otherwise an object's name. Texts starting with "#" or a relative step
    // have had their extension blanked, so they stay object references unless the field takes
    // assets.
    const bool isFile = !extension.empty() && (extension == ".json" || (store && store->HasFile(text)));
    if (toAsset || isFile)
    {
        if (!store)
            return Fault("no content folder is open");
        std::string fault;
        reference = store->Load(text, type.target, &fault);
        // A missing picture is reported although a placeholder stands in for it.
        if (!fault.empty())
            Fault(fmt::format("{}: {}", text, fault));
        return;
    }
    // The object meant may not have been read yet. Only the slot's address is kept, so its owner
    // must neither move nor be freed before ResolveReferences; until then the slot keeps its old
    // value.
    waiting.push_back({value, type.target, text, object, Place()});
}

void ContentReader::ReadAssetInPlace(const ValueType& type, void* value, const DataNode& node)
{
    // The target's own type is the default, and "type" may name another. Either way it must be an
    // asset that the store's rule accepts for this target, which is checked before anything is
    // made.
    const TypeInfo* made = AssetStore::TableOf(type.target);
    if (const DataNode* name = node.Find("type"))
    {
        made = name->kind == Kind::String ? TypeInfo::Find(name->text) : nullptr;
        if (!made)
            return FaultAt("type", fmt::format("no type named {}", Show(*name)));
    }
    if (!made || !made->IsA(typeid(Asset)) || !AssetStore::Gives(*made, type.target))
        return Expected(fmt::format("the name or path of a {}", type.target.name()), node);
    AssetStore* store = AssetStore::Current();
    std::unique_ptr<Asset> asset = made->Create<Asset>();
    if (!asset || !store)
        return Fault(fmt::format("a {} cannot be made here", made->name));
    Identify(node, asset.get());
    static constexpr std::string_view reserved[] = {"type", "$id"};
    ReadFields(*made, TypeInfo::InstanceOf(*asset), node, reserved);
    *static_cast<Ref<Object>*>(value) = asset.get();
    // The store becomes the owner, with the current object passed along, or an empty Ref when
    // there is none. The slot is filled first because `asset` is null once it has been moved from.
    store->AdoptFor(std::move(asset), object ? Ref<Object>(object) : Ref<Object>());
}

void ContentReader::ReadList(const ValueType& type, void* value, const DataNode& node)
{
    // An optional is treated as a list of at most one element: null empties it, anything else is
    // read into element 0. No index is pushed, so messages show no "[0]".
    if (type.kind == ValueType::Kind::Optional)
    {
        if (node.kind == Kind::Null)
            return type.list.resize(value, 0);
        type.list.resize(value, 1);
        return ReadValue(*type.element, type.list.at(value, 0), node);
    }
    if (node.kind != Kind::List)
        return Expected("a list", node);
    // The full size is set before the first element is read. Growing the list step by step could
    // move elements whose addresses already wait in the queue.
    type.list.resize(value, node.children.size());
    for (std::size_t i = 0; i < node.children.size(); ++i)
    {
        steps.push_back({{}, static_cast<int>(i)});
        ReadValue(*type.element, type.list.at(value, i), node.children[i]);
        steps.pop_back();
    }
}

namespace
{

// Takes the name from the object's actual class, not from the declared one, so the message in Pick
// can tell the candidates apart.
std::string_view TypeNameOf(const Object& object)
{
    return Detail::TypeOfInstance(typeid(object)).name;
}

/// The object itself when the field takes objects; else the one component of the field's type on it. Every object has
/// a transform, and a transform is a component too, so a field that takes any component means one of the others and
/// gets the transform only when nothing else fits. Several of one type: the first, as on asking the object for it;
/// several of different types: none, since the name does not say which.
Ref<Object> Pick(GameObject& found, const ValueType::Target& target, std::string_view text, std::string& fault)
{
    if (target.accepts(found))
        return &found;
    // Kept apart from the others so that it can serve as the last resort.
    Component* transform = nullptr;
    std::vector<Component*> fitting;
    found.ForEachComponent<Component>([&](Component& each) {
        if (!target.accepts(each))
            return;
        if (dynamic_cast<Transform*>(&each))
            transform = transform ? transform : &each;
        else
            fitting.push_back(&each);
    });
    if (fitting.empty())
    {
        if (!transform)
            fault = fmt::format("\"{}\" has no {}", text, target.name());
        return transform;
    }
    // Compares exact classes, so a derived class counts as different from its base. Two components
    // of one class give the first; two of different classes give none, and the fault lists them.
    const auto otherType = std::find_if(fitting.begin(), fitting.end(), [&](const Component* each) {
        return typeid(*each) != typeid(*fitting.front());
    });
    if (otherType == fitting.end())
        return fitting.front();
    std::string types;
    for (const Component* each : fitting)
        Text::AppendPart(types, ", ", TypeNameOf(*each));
    fault = fmt::format("\"{}\" has more than one {} ({}): give the one meant an \"$id\" and name it \"#id\"", text,
                        target.name(), types);
    return {};
}

} // namespace

// Gives an empty Ref and sets `fault` when nothing suitable is found. The forms are tried in a
// fixed order: "#id", then a relative path, then a name to be sought among all objects of the
// load.
Ref<Object> ContentReader::Resolve(const Waiting& reference, const NameIndex& names, std::string& fault) const
{
    std::string_view text = reference.text;
    if (text.starts_with('#'))
    {
        const auto found = ids.find(std::string(text.substr(1)));
        // An id whose object no longer exists is treated like one that was never given.
        if (found == ids.end() || !found->second)
        {
            fault = fmt::format("nothing in this file has \"$id\": \"{}\"", text.substr(1));
            return {};
        }
        // An id on an object can also serve a field that wants one of its components, by the same
        // choice as for a name.
        if (auto* asObject = dynamic_cast<GameObject*>(found->second.Get()))
            return Pick(*asObject, reference.target, text, fault);
        if (!reference.target.accepts(*found->second))
            fault = fmt::format("\"{}\" is no {}", text, reference.target.name());
        return reference.target.accepts(*found->second) ? found->second : Ref<Object>();
    }

    GameObject* from = reference.from.Get();
    GameObject* found = nullptr;
    if (IsRelative(text))
    {
        // "../../Door" climbs two parents and leaves "Door" to be found below. ".." is only two
        // characters long, hence the min; it leaves no text, and the parent itself is meant.
        // Climbing past the root makes `base` null, which ends the loop and is reported as not
        // found.
        GameObject* base = from;
        if (text == ".")
            found = base;
        else
        {
            // "./" stays; each "../" climbs.
            if (text.starts_with("./"))
                text.remove_prefix(2);
            else
                while (base && (text == ".." || text.starts_with("../")))
                {
                    base = ParentOf(*base);
                    text.remove_prefix(std::min<std::size_t>(3, text.size()));
                }
            if (base && !text.empty())
            {
                const Ref<Transform> child = base->GetTransform()->Find(text);
                found = child ? child->GetGameObject().Get() : nullptr;
            }
            else
                found = base;
        }
    }
    else
        found = names.Nearest(text, from);

    if (!found)
    {
        // Quotes the reference as it was written, since `text` may have lost its leading steps by
        // now.
        fault = fmt::format("no object named \"{}\"", reference.text);
        return {};
    }
    return Pick(*found, reference.target, reference.text, fault);
}

// `roots` should cover all objects of the load, because plain names are sought only among them and
// their descendants. The index is built once for the whole queue, and not at all when nothing
// waits.
void ContentReader::ResolveReferences(std::span<const Ref<GameObject>> roots)
{
    if (waiting.empty())
        return;
    const NameIndex names(roots);
    for (const Waiting& reference : waiting)
    {
        std::string fault;
        const Ref<Object> found = Resolve(reference, names, fault);
        // A reference that cannot be resolved leaves its slot unchanged, and the others are still
        // tried.
        if (found)
            *static_cast<Ref<Object>*>(reference.slot) = found;
        else
            Report(reference.place, fault);
    }
    // The saved addresses are good for this one pass only; a second call must not write through
    // them again.
    waiting.clear();
}

} // namespace Engine
