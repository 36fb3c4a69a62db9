#include "tools/reference/ReferenceWriter.h"

#include "engine/assets/Asset.h"
#include "engine/assets/Json.h"
#include "engine/assets/Records.h"
#include "engine/core/Enum.h"
#include "engine/core/TypeInfo.h"
#include "engine/scene/Component.h"
#include "framework/actionlists/Action.h"

#include <fmt/format.h>

#include <algorithm>
#include <cxxabi.h>
#include <memory>

namespace Reference
{

namespace
{

using Kind = Engine::ValueType::Kind;

/// What a page says of its values where no instance tells.
constexpr std::string_view differs = "differs by subclass";
/// Longer defaults are cut, so that a table stays readable; the record's own entry gives the rest.
constexpr std::size_t longestDefault = 100;

struct LayerName
{
    std::string_view space;
    std::string_view folder;
    std::string_view title;
};

constexpr LayerName layers[] = {
    {"Engine", "engine", "Engine"}, {"Ovix", "framework", "Framework"}, {"Kestrum", "porting", "Porting layer"}};

struct KindName
{
    std::string_view file;
    std::string_view title;
};

constexpr KindName kinds[] = {{"components", "components"},
                              {"actions", "actions"},
                              {"assets", "assets"},
                              {"objects", "other objects"},
                              {"records", "records"}};

/// A template's arguments as content and the source write them.
std::string Readable(std::string name)
{
    static constexpr std::pair<std::string_view, std::string_view> spellings[] = {
        {"std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >", "std::string"},
        {"glm::vec<2, float, glm::packed_highp>", "Vector2"},
        {"glm::vec<3, float, glm::packed_highp>", "Vector3"},
        {"glm::vec<4, float, glm::packed_highp>", "Vector4"},
        {"glm::vec<2, float, (glm::qualifier)0>", "Vector2"},
        {"glm::vec<3, float, (glm::qualifier)0>", "Vector3"},
        {"glm::vec<4, float, (glm::qualifier)0>", "Vector4"},
        {" >", ">"},
    };
    for (const auto& [spelled, readable] : spellings)
        for (auto at = name.find(spelled); at != std::string::npos; at = name.find(spelled, at))
            name.replace(at, spelled.size(), readable);
    return name;
}

std::string Demangled(const std::type_info& type)
{
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    return Readable(std::move(name));
}

/// A class template's name without its arguments.
std::string WithoutArguments(std::string_view name)
{
    return std::string(name.substr(0, name.find('<')));
}

/// The class that a qualified name's class is declared in, if any.
std::string Enclosing(const std::string& qualifiedName)
{
    const std::string qualified = WithoutArguments(qualifiedName);
    const auto last = qualified.rfind("::");
    if (last == std::string::npos)
        return {};
    const std::string outer = qualified.substr(0, last);
    const auto before = outer.rfind("::");
    return before == std::string::npos ? std::string() : outer.substr(before + 2);
}

std::string_view KindOf(const Engine::TypeInfo& type)
{
    if (type.IsA(typeid(Engine::Component)))
        return "components";
    if (type.IsA(typeid(Ovix::Action)))
        return "actions";
    if (type.IsA(typeid(Engine::Asset)))
        return "assets";
    if (type.IsA(typeid(Engine::Object)))
        return "objects";
    return "records";
}

/// Where a field is in a table: the last of that name, as content finds it.
std::size_t IndexOf(const Engine::TypeInfo& type, std::string_view field)
{
    return static_cast<std::size_t>(type.FindField(field) - type.fields.data());
}

/// Where a type's own fields begin: its table starts with a copy of its base's.
std::size_t OwnFieldsStart(const Engine::TypeInfo& type)
{
    return type.base ? std::min(type.base->fields.size(), type.fields.size()) : 0;
}

/// As the documents' host makes heading anchors: lower case, spaces as hyphens, other punctuation dropped.
std::string Anchor(std::string_view heading)
{
    std::string anchor;
    for (const char character : heading)
    {
        const auto byte = static_cast<unsigned char>(character);
        if (std::isalnum(byte) || character == '_' || character == '-')
            anchor += static_cast<char>(std::tolower(byte));
        else if (character == ' ')
            anchor += '-';
    }
    return anchor;
}

/// A code span that holds any text, also in a table cell.
std::string Code(std::string_view text)
{
    std::string escaped;
    for (const char character : text)
    {
        if (character == '|')
            escaped += '\\';
        escaped += character == '\n' ? ' ' : character;
    }
    const std::string fence = escaped.find('`') == std::string::npos ? "`" : "``";
    const bool padded = fence.size() > 1 || escaped.starts_with('`') || escaped.ends_with('`');
    return padded ? fence + " " + escaped + " " + fence : fence + escaped + fence;
}

/// Comment text as Markdown: code spans and indented examples stand as written; elsewhere the characters that would
/// start markup are escaped.
std::string CommentLine(std::string_view line)
{
    if (line.starts_with("    "))
        return std::string(line);
    std::string out;
    bool inCode = false;
    for (const char character : line)
    {
        if (character == '`')
            inCode = !inCode;
        else if (!inCode && (character == '<' || character == '*' || character == '_' || character == '\\'))
            out += '\\';
        out += character;
    }
    return out;
}

std::string DefaultText(const Engine::DataNode& node)
{
    return node.kind == Engine::DataNode::Kind::Null ? "none" : Engine::Json::Write(node);
}

std::string Shortened(const std::string& text)
{
    if (text.size() <= longestDefault)
        return text;
    // Cut at a code point's start, so that the page stays valid text.
    std::size_t cut = longestDefault;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    return text.substr(0, cut) + "…";
}

} // namespace

ReferenceWriter::ReferenceWriter(const std::filesystem::path& sourceRoot)
    : comments(sourceRoot, {"engine", "framework", "porting"})
{
    for (const Engine::TypeInfo* type : Engine::TypeInfo::All())
        Gather(*type);

    // Names are unique among registered types, but records and bases need not be.
    std::map<std::string, int> uses;
    for (const auto& [type, entry] : entries)
        ++uses[type->name];
    for (auto& [type, entry] : entries)
        entry.displayName = uses[type->name] > 1 ? entry.qualifiedName : Readable(type->name);

    std::map<std::string, int> enumerationUses;
    for (const auto& [info, entry] : enumerations)
        ++enumerationUses[std::string(info->name)];
    for (auto& [info, entry] : enumerations)
        entry.displayName = enumerationUses[std::string(info->name)] > 1
                                ? fmt::format("{} of {}", info->name, firstUserOfEnumeration.at(info))
                                : std::string(info->name);

    for (auto& [type, entry] : entries)
        TakeDefaults(entry);
}

void ReferenceWriter::Gather(const Engine::TypeInfo& type)
{
    if (*type.type == typeid(Engine::Object) || entries.contains(&type))
        return;
    Entry& entry = entries[&type];
    entry.type = &type;
    Describe(entry);
    if (type.base)
        Gather(*type.base);
    for (const Engine::TypeInfo::Field& field : type.fields)
        GatherValue(*field.type, type);
}

void ReferenceWriter::GatherValue(const Engine::ValueType& value, const Engine::TypeInfo& user)
{
    switch (value.kind)
    {
    case Kind::Enum:
        if (const Engine::EnumInfo& info = value.enumeration(); !enumerations.contains(&info))
        {
            enumerations[&info].info = &info;
            firstUserOfEnumeration[&info] = user.name;
        }
        return;
    case Kind::Record:
    case Kind::Shared: Gather(value.record()); return;
    case Kind::List:
    case Kind::Optional:
    case Kind::Map: GatherValue(*value.element, user); return;
    default: return;
    }
}

void ReferenceWriter::Describe(Entry& entry) const
{
    const Engine::TypeInfo& type = *entry.type;
    entry.qualifiedName = Demangled(*type.type);
    entry.kind = std::string(KindOf(type));
    entry.layer = "other";
    for (const LayerName& layer : layers)
        if (entry.qualifiedName.starts_with(std::string(layer.space) + "::"))
            entry.layer = std::string(layer.folder);
    entry.page = fmt::format("{}-{}.md", entry.layer, entry.kind);
    entry.header = comments.Find(WithoutArguments(type.name), Enclosing(entry.qualifiedName), entry.layer);
    // A class of another name in content keeps its own in the source.
    if (!entry.header)
    {
        const std::string qualified = WithoutArguments(entry.qualifiedName);
        const auto last = qualified.rfind("::");
        const std::string className = last == std::string::npos ? qualified : qualified.substr(last + 2);
        if (className != type.name)
            entry.header = comments.Find(className, Enclosing(entry.qualifiedName), entry.layer);
    }
}

void ReferenceWriter::TakeDefaults(Entry& entry) const
{
    const Engine::TypeInfo& type = *entry.type;
    std::shared_ptr<void> record;
    std::unique_ptr<Engine::Object> object;
    void* instance = nullptr;
    if (type.create)
    {
        object.reset(type.create());
        instance = Engine::TypeInfo::InstanceOf(*object);
    }
    else if (type.createRecord && !type.IsA(typeid(Engine::Object)))
    {
        record = type.createRecord();
        instance = record.get();
    }
    if (!instance)
        return;
    entry.concrete = true;
    Engine::DataNode whole;
    whole.kind = Engine::DataNode::Kind::Record;
    for (const Engine::TypeInfo::Field& field : type.fields)
    {
        Engine::DataNode value = Engine::Records::ToData(*field.type, field.In(instance));
        entry.defaults.push_back(DefaultText(value));
        value.key = std::string(field.name);
        whole.children.push_back(std::move(value));
    }
    entry.wholeDefault = Engine::Json::Write(whole);
}

std::optional<std::string> ReferenceWriter::DefaultOf(const Entry& entry, std::string_view field) const
{
    if (entry.concrete)
        return entry.defaults[IndexOf(*entry.type, field)];
    std::optional<std::string> agreed;
    for (const auto& [type, other] : entries)
    {
        if (!other.concrete || type == entry.type || !type->IsA(*entry.type->type))
            continue;
        const std::string& value = other.defaults[IndexOf(*type, field)];
        if (agreed && *agreed != value)
            return std::nullopt;
        agreed = value;
    }
    return agreed.value_or(std::string());
}

const ReferenceWriter::Entry* ReferenceWriter::DeclaringEntry(const Entry& entry, std::string_view field) const
{
    const Engine::TypeInfo* type = entry.type;
    while (type->base && type->base->FindField(field))
        type = type->base;
    const auto found = entries.find(type);
    return found == entries.end() ? nullptr : &found->second;
}

std::string ReferenceWriter::LinkTo(const Engine::TypeInfo& type, const std::string& fromPage) const
{
    const auto found = entries.find(&type);
    if (found == entries.end())
        return std::string(type.name);
    const Entry& entry = found->second;
    const std::string page = entry.page == fromPage ? std::string() : entry.page;
    return fmt::format("[{}]({}#{})", CommentLine(entry.displayName), page, Anchor(entry.displayName));
}

std::string ReferenceWriter::TypeText(const Engine::ValueType& value, const std::string& fromPage) const
{
    using Engine::ValueTypeOf;
    switch (value.kind)
    {
    case Kind::Bool: return "bool";
    case Kind::Int: return "int";
    case Kind::Int64: return "int64";
    case Kind::Float: return "float";
    case Kind::Double: return "double";
    case Kind::String: return "string";
    case Kind::Enum:
    {
        const EnumEntry& entry = enumerations.at(&value.enumeration());
        return fmt::format("[{}](enumerations.md#{})", CommentLine(entry.displayName), Anchor(entry.displayName));
    }
    case Kind::Floats:
        if (&value == &ValueTypeOf<Engine::Vector2>())
            return "Vector2";
        if (&value == &ValueTypeOf<Engine::Vector3>())
            return "Vector3";
        if (&value == &ValueTypeOf<Engine::Vector4>())
            return "Vector4";
        if (&value == &ValueTypeOf<Engine::Rect>())
            return "Rect";
        if (&value == &ValueTypeOf<Engine::Keyframe>())
            return "Keyframe";
        return fmt::format("{} numbers", value.floatCount);
    case Kind::Color: return "Color";
    case Kind::Rotation: return "Quaternion";
    case Kind::LayerMask: return "LayerMask";
    case Kind::Record: return LinkTo(value.record(), fromPage);
    case Kind::Shared:
        return fmt::format("{}{}", value.shared.polymorphic ? "any " : "shared ", LinkTo(value.record(), fromPage));
    case Kind::Reference:
    {
        const std::string_view target = value.target.name();
        const Engine::TypeInfo* type = Engine::TypeInfo::Find(target);
        return "Ref to " + (type && *type->type == *value.target.type ? LinkTo(*type, fromPage) : CommentLine(target));
    }
    case Kind::List: return "list of " + TypeText(*value.element, fromPage);
    case Kind::Optional: return "optional " + TypeText(*value.element, fromPage);
    case Kind::Map: return "map from string to " + TypeText(*value.element, fromPage);
    }
    return "?";
}

std::string ReferenceWriter::DefaultCell(const Engine::ValueType& value, const std::optional<std::string>& text,
                                         const std::string& fromPage) const
{
    if (!text)
        return std::string(differs);
    if (text->empty())
        return "—";
    const bool record = value.kind == Kind::Record || (value.kind == Kind::Shared && !value.shared.polymorphic);
    if (record)
        if (const auto found = entries.find(&value.record());
            found != entries.end() && found->second.concrete && found->second.wholeDefault == *text)
            return "as in " + LinkTo(value.record(), fromPage);
    return Code(Shortened(*text));
}

void ReferenceWriter::WriteEntry(std::string& out, const Entry& entry) const
{
    const Engine::TypeInfo& type = *entry.type;
    out += fmt::format("\n## {}\n\n", CommentLine(entry.displayName));

    std::string facts = Code(entry.qualifiedName);
    if (type.base && *type.base->type != typeid(Engine::Object))
        facts += ", based on " + LinkTo(*type.base, entry.page);
    if (entry.header)
        facts += fmt::format(", in [{}](../../{})", entry.header->header, entry.header->header);
    if (!entry.concrete)
        facts += ", abstract: content makes only its subclasses";
    out += facts + "\n";

    if (entry.header && !entry.header->lines.empty())
    {
        out += "\n";
        for (const std::string& line : entry.header->lines)
            out += CommentLine(line) + "\n";
    }

    if (!type.importer.extensions.empty())
    {
        std::vector<std::string> extensions;
        for (const std::string_view extension : type.importer.extensions)
            extensions.push_back(Code(extension));
        out += fmt::format("\nRead from files ending in {}.\n", fmt::join(extensions, ", "));
    }

    std::vector<std::string> methods;
    for (const Engine::TypeInfo::Method& method : type.methods)
    {
        std::string text = Code(fmt::format("{}{}", method.name, method.takesInteger ? "(int)" : ""));
        if (std::find(methods.begin(), methods.end(), text) == methods.end())
            methods.push_back(std::move(text));
    }
    if (!methods.empty())
        out += fmt::format("\nMethods that messages and designer events call: {}.\n", fmt::join(methods, ", "));

    const std::size_t own = OwnFieldsStart(type);
    std::vector<std::string> rows;
    const auto addRow = [&](const Engine::TypeInfo::Field& field, const std::optional<std::string>& value,
                            const std::string& from) {
        rows.push_back(fmt::format("| {}{} | {} | {} |", Code(field.name), from, TypeText(*field.type, entry.page),
                                   DefaultCell(*field.type, value, entry.page)));
    };
    // An inherited field is listed only where this type starts it off differently.
    std::vector<std::string_view> seen;
    for (const Engine::TypeInfo::Field& field : type.base ? type.base->fields : decltype(type.fields){})
    {
        if (std::find(seen.begin(), seen.end(), field.name) != seen.end())
            continue;
        seen.push_back(field.name);
        if (IndexOf(type, field.name) >= own)
            continue; // hidden by a field of this type's own
        const std::optional<std::string> value = DefaultOf(entry, field.name);
        const Entry* declaring = DeclaringEntry(entry, field.name);
        if (!value || value->empty() || !declaring || DefaultOf(*declaring, field.name) == value)
            continue;
        addRow(field, value, " (from " + LinkTo(*declaring->type, entry.page) + ")");
    }
    const bool someInherited = !rows.empty();
    for (std::size_t field = own; field < type.fields.size(); ++field)
        addRow(type.fields[field], DefaultOf(entry, type.fields[field].name), "");
    if (type.base)
        out += fmt::format("\nAlso has the fields of {}{}.\n", LinkTo(*type.base, entry.page),
                           someInherited ? "; those it starts off otherwise are listed" : "");
    if (rows.empty())
    {
        out += type.base ? "" : "\nNo fields.\n";
        return;
    }
    out += "\n| Field | Type | Default |\n|---|---|---|\n";
    for (const std::string& row : rows)
        out += row + "\n";
}

std::string ReferenceWriter::WritePage(const std::string& page, const std::vector<const Entry*>& pageEntries) const
{
    const Entry& first = *pageEntries.front();
    std::string title = first.layer;
    for (const LayerName& layer : layers)
        if (layer.folder == first.layer)
            title = std::string(layer.title);
    for (const KindName& kind : kinds)
        if (kind.file == first.kind)
            title += " " + std::string(kind.title);

    std::string out = fmt::format("# {}\n\nWritten by `scripts/reference` from the field tables; do not edit. "
                                  "Defaults are those of a new instance, as JSON. See [the index](README.md).\n\n",
                                  title);
    std::vector<std::string> links;
    links.reserve(pageEntries.size());
    for (const Entry* entry : pageEntries)
        links.push_back(LinkTo(*entry->type, page));
    out += fmt::format("{}\n", fmt::join(links, " · "));
    for (const Entry* entry : pageEntries)
        WriteEntry(out, *entry);
    return out;
}

std::string ReferenceWriter::WriteEnumerations() const
{
    std::vector<const EnumEntry*> sorted;
    for (const auto& [info, entry] : enumerations)
        sorted.push_back(&entry);
    std::sort(sorted.begin(), sorted.end(),
              [](const EnumEntry* a, const EnumEntry* b) { return a->displayName < b->displayName; });

    std::string out = "# Enumerations\n\nWritten by `scripts/reference` from the field tables; do not edit. Content "
                      "writes a value by its name. See [the index](README.md).\n";
    for (const EnumEntry* entry : sorted)
    {
        std::vector<std::string> values;
        for (const Engine::EnumInfo::Entry& value : entry->info->entries)
            values.push_back(fmt::format("{} ({})", Code(value.name), value.value));
        out += fmt::format("\n## {}\n\n{}\n", CommentLine(entry->displayName), fmt::join(values, ", "));
    }
    return out;
}

std::string ReferenceWriter::WriteIndex(const std::map<std::string, std::vector<const Entry*>>& pages) const
{
    std::string out = "# Reference\n\n"
                      "Every type that content can name, written by `scripts/reference` from the field tables, so "
                      "that it cannot go stale: run the script after changing a table, a default or a class's "
                      "header comment, and commit what it writes. CI fails while these pages differ from what the "
                      "script writes.\n\n"
                      "A component or asset in content is its type's name and the fields that differ from the "
                      "defaults given here ([docs/content.md](../content.md) tells the form).\n\n";
    for (const LayerName& layer : layers)
    {
        out += fmt::format("## {}\n\n", layer.title);
        for (const KindName& kind : kinds)
        {
            const std::string page = fmt::format("{}-{}.md", layer.folder, kind.file);
            const auto found = pages.find(page);
            if (found != pages.end())
                out += fmt::format("- [{}]({}): {}\n", kind.title, page, found->second.size());
        }
        out += "\n";
    }
    out += fmt::format("[Enumerations](enumerations.md): {}\n", enumerations.size());
    return out;
}

std::map<std::string, std::string> ReferenceWriter::Pages() const
{
    std::map<std::string, std::vector<const Entry*>> byPage;
    for (const auto& [type, entry] : entries)
        byPage[entry.page].push_back(&entry);
    std::map<std::string, std::string> pages;
    for (auto& [page, pageEntries] : byPage)
    {
        std::sort(pageEntries.begin(), pageEntries.end(),
                  [](const Entry* a, const Entry* b) { return a->displayName < b->displayName; });
        pages[page] = WritePage(page, pageEntries);
    }
    pages["enumerations.md"] = WriteEnumerations();
    pages["README.md"] = WriteIndex(byPage);
    return pages;
}

} // namespace Reference
