/*
 * Turns C++ values into data trees and fills them from such trees, steered by the ValueType and
 * TypeInfo tables instead of code per type. ToData switches on the value's kind and comes back to
 * itself through Fields for records, lists and maps. FromData makes one Reader per call, whose
 * Read, ReadFields, ReadList and ReadShared call one another down the tree in the same way. The
 * steps that Reader keeps on its way down name the place of a fault in the error. Reading writes
 * in place, so after a failure the parts read before the fault hold their new values.
 */
#include "engine/assets/Records.h"

#include "engine/core/Text.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <limits>

namespace Engine::Records
{

namespace
{

using Kind = DataNode::Kind;
using ValueKind = ValueType::Kind;

// A number node holds a double whatever its kind. A Bool is 0 or 1, and Float marks a value that
// was single precision: 0.1f is held as about 0.100000001, and the kind tells a writer that it may
// shorten it again.
DataNode Number(Kind kind, double number)
{
    DataNode node;
    node.kind = kind;
    node.number = number;
    return node;
}

DataNode String(std::string text)
{
    DataNode node;
    node.kind = Kind::String;
    node.text = std::move(text);
    return node;
}

DataNode Floats(const float* floats, int count)
{
    DataNode node;
    node.kind = Kind::List;
    node.children.reserve(count);
    for (int i = 0; i < count; ++i)
        node.children.push_back(Number(Kind::Float, floats[i]));
    return node;
}

void AddField(DataNode& record, std::string_view key, DataNode value)
{
    value.key = std::string(key);
    record.children.push_back(std::move(value));
}

// field.In(instance) finds each field from the start of the record, so `instance` must be of the
// very type that the table describes.
DataNode Fields(const TypeInfo& type, const void* instance)
{
    DataNode node;
    node.kind = Kind::Record;
    node.children.reserve(type.fields.size());
    for (const TypeInfo::Field& field : type.fields)
        AddField(node, field.name, ToData(*field.type, field.In(instance)));
    return node;
}

/// Forms without records of their own keep keyed children in lists too.
const DataNode* KeyedChild(const DataNode& node, std::string_view key)
{
    for (const DataNode& child : node.children)
        if (child.key == key)
            return &child;
    return nullptr;
}

/// A form without types writes every value as text.
bool IsEmptyText(const DataNode& node)
{
    return node.kind == Kind::String && node.text.empty();
}

// Gives the double in a number, a flag (0 or 1) or trimmed text; null, lists and records give
// none. The three words for values that are not finite must match in case, as XmlForm writes them.
std::optional<double> NumberOf(const DataNode& node)
{
    if (node.IsNumber() || node.kind == Kind::Bool)
        return node.number;
    if (node.kind != Kind::String)
        return std::nullopt;
    const std::string_view text = Text::Trim(node.text);
    if (text == "NaN")
        return std::numeric_limits<double>::quiet_NaN();
    if (text == "Infinity")
        return std::numeric_limits<double>::infinity();
    if (text == "-Infinity")
        return -std::numeric_limits<double>::infinity();
    return Text::ParseDouble(text);
}

std::optional<std::int64_t> WholeOf(const DataNode& node)
{
    if (node.kind == Kind::String)
    {
        // Parsed as text, so that 64-bit values beyond a double's precision survive.
        const std::string_view text = Text::Trim(node.text);
        std::int64_t value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The number must fill the whole text: "9007199254740993" is taken here exactly, while for
        // "3.0" from_chars stops at the point and the code below takes it by way of a double.
        if (error == std::errc() && end == text.data() + text.size() && !text.empty())
            return value;
    }
    const std::optional<double> number = NumberOf(node);
    // 3.0 equals its floor and becomes 3; 3.5 does not. NaN is unequal even to itself and fails
    // the same test, while infinity passes it and fails on its size; a cast of either would be
    // undefined.
    if (!number || *number != std::floor(*number) || std::abs(*number) > 0x1p63)
        return std::nullopt;
    return static_cast<std::int64_t>(*number);
}

// A number counts as true unless it is 0, but text is held to a few spellings: 2 as a number is
// true, while "2" as text gives no flag and so a fault.
std::optional<bool> FlagOf(const DataNode& node)
{
    if (node.kind == Kind::Bool || node.IsNumber())
        return node.number != 0;
    if (node.kind != Kind::String)
        return std::nullopt;
    const std::string_view text = Text::Trim(node.text);
    if (Text::EqualsIgnoringCase(text, "true") || text == "1")
        return true;
    if (Text::EqualsIgnoringCase(text, "false") || text == "0")
        return false;
    return std::nullopt;
}

// Walks a value and its node side by side for one FromData call. A method returns false only after
// Fail has written the error, and callers pass that false straight up, so the innermost fault is
// the one reported and nothing after it is read.
class Reader
{
public:
    explicit Reader(std::string& error) : error(error) {}

    bool Read(const ValueType& type, void* value, const DataNode& node)
    {
        switch (type.kind)
        {
        case ValueKind::Bool: return Set<bool>(value, FlagOf(node), node, "true or false");
        case ValueKind::Int:
        {
            // Taken as 64 bits first, so that 3000000000 is refused by the range test instead of
            // being cut down to an int.
            const std::optional<std::int64_t> whole = WholeOf(node);
            if (!whole || *whole < std::numeric_limits<int>::min() || *whole > std::numeric_limits<int>::max())
                return Fail("a whole number", node);
            *static_cast<int*>(value) = static_cast<int>(*whole);
            return true;
        }
        case ValueKind::Int64: return Set<std::int64_t>(value, WholeOf(node), node, "a whole number");
        case ValueKind::Float:
        {
            const std::optional<double> number = NumberOf(node);
            return Set<float>(value, number ? std::optional(static_cast<float>(*number)) : std::nullopt, node,
                              "a number");
        }
        case ValueKind::Double: return Set<double>(value, NumberOf(node), node, "a number");
        case ValueKind::String: return ReadString(value, node);
        case ValueKind::Enum: return ReadEnum(type, value, node);
        case ValueKind::Floats:
        case ValueKind::Color:
        case ValueKind::Rotation: return ReadFloats(type, static_cast<float*>(value), node);
        case ValueKind::LayerMask:
        {
            const std::optional<std::int64_t> bits = WholeOf(node);
            if (!bits || *bits < 0 || *bits > 0xffffffffll)
                return Fail("a layer mask", node);
            static_cast<LayerMask*>(value)->bits = static_cast<std::uint32_t>(*bits);
            return true;
        }
        case ValueKind::Record: return ReadFields(type.record(), value, node);
        case ValueKind::Shared: return ReadShared(type, value, node);
        case ValueKind::Reference: return true; // kept: saved forms restore references their own way
        case ValueKind::List: return ReadList(type, value, node);
        case ValueKind::Optional:
            // Null, empty text and an empty list leave no value. An empty record is not among
            // them: it goes on to the next case, which makes an element and reads it from that
            // record.
            if (node.kind == Kind::Null || IsEmptyText(node) || (node.kind == Kind::List && node.children.empty()))
            {
                type.list.resize(value, 0);
                return true;
            }
            if (node.children.empty())
            {
                // A form that writes an optional as its bare value.
                type.list.resize(value, 1);
                return Read(*type.element, type.list.at(value, 0), node);
            }
            return ReadList(type, value, node);
        case ValueKind::Map:
            // The old entries go first, even when the data is null, so that none of them outlives
            // the read.
            type.map.clear(value);
            if (node.kind == Kind::Null || IsEmptyText(node))
                return true;
            if (node.children.empty() && node.kind != Kind::Record && node.kind != Kind::List)
                return Fail("a record", node);
            for (const DataNode& child : node.children)
                if (!Within(child.key, -1, [&] { return Read(*type.element, type.map.at(value, child.key), child); }))
                    return false;
            return true;
        }
        return true;
    }

    bool ReadFields(const TypeInfo& type, void* instance, const DataNode& node)
    {
        // Such a record stays as it is, and afterRead does not run for it.
        if (IsEmptyText(node) || node.kind == Kind::Null)
            return true;
        if (node.children.empty() && node.kind != Kind::Record && node.kind != Kind::List)
            return Fail("a record", node);
        // Children mostly come in the order of the fields: while each is the next field's, it is the first child of
        // that key, since those before it belong to other fields, and no search is needed.
        std::size_t inOrder = 0;
        for (const TypeInfo::Field& field : type.fields)
        {
            const DataNode* child = nullptr;
            // With fields a, b, c and children a, c: a matches at 0, b meets c at 1 and is
            // searched for in vain, and c still matches at 1. Of several children with one key,
            // the first is read.
            if (inOrder < node.children.size() && node.children[inOrder].key == field.name)
                child = &node.children[inOrder++];
            else
                child = KeyedChild(node, field.name);
            if (child && !Within(field.name, -1, [&] { return Read(*field.type, field.In(instance), *child); }))
                return false;
        }
        // Runs after the last field, so that it sees the record filled; nested records have had
        // theirs by then. A field that fails returns before this.
        if (type.afterRead)
            type.afterRead(instance);
        return true;
    }

private:
    template <class T, class Value>
    bool Set(void* value, const std::optional<Value>& read, const DataNode& node, std::string_view expected)
    {
        if (!read)
            return Fail(expected, node);
        *static_cast<T*>(value) = static_cast<T>(*read);
        return true;
    }

    // Must be called while the Within calls around the fault are still running, since the place is
    // built from `steps`: a key adds its name, and an index such as 2 adds [2] straight after it.
    // At the top there are no steps, and the message stands alone.
    bool Fail(std::string_view expected, const DataNode& node)
    {
        std::string where;
        for (const auto& [key, index] : steps)
            if (index >= 0)
                where += fmt::format("[{}]", index);
            else
                Text::AppendPart(where, ".", key);
        const std::string what = node.kind == Kind::String ? fmt::format("expected {}, not \"{}\"", expected, node.text)
                                                           : fmt::format("expected {}", expected);
        error = where.empty() ? what : where + ": " + what;
        return false;
    }

    /// Faults from within name the field or the element's index.
    template <class Step>
    bool Within(std::string_view key, int index, Step&& step)
    {
        // Only a view of the key is kept, so the key must outlive step(); those passed here belong
        // to the type table, the node tree or a literal. An index below zero means that the key
        // counts.
        steps.emplace_back(key, index);
        const bool read = step();
        steps.pop_back();
        return read;
    }

    // Any single value can become text; only lists and records are refused. Unlike text read as a
    // number, flag or enumeration, this is not trimmed.
    bool ReadString(void* value, const DataNode& node)
    {
        auto& text = *static_cast<std::string*>(value);
        switch (node.kind)
        {
        case Kind::String: text = node.text; return true;
        case Kind::Null: text.clear(); return true;
        case Kind::Integer: text = fmt::format("{}", static_cast<std::int64_t>(node.number)); return true;
        case Kind::Float: text = Text::FromFloat(static_cast<float>(node.number)); return true;
        case Kind::Double: text = fmt::format("{}", node.number); return true;
        case Kind::Bool: text = Text::FromBool(node.number != 0); return true;
        default: return Fail("text", node);
        }
    }

    bool ReadEnum(const ValueType& type, void* value, const DataNode& node)
    {
        const EnumInfo& info = type.enumeration();
        // Text is tried as a name first. Failing that, a whole number will do, also one in text
        // such as "2", provided that NameOf has a name for it.
        std::optional<int> found;
        if (node.kind == Kind::String)
            found = info.ValueOf(Text::Trim(node.text));
        if (!found)
            if (const std::optional<std::int64_t> number = WholeOf(node))
                if (!info.NameOf(static_cast<int>(*number)).empty())
                    found = static_cast<int>(*number);
        if (!found)
            return Fail(fmt::format("a {}", info.name), node);
        *static_cast<int*>(value) = *found;
        return true;
    }

    bool ReadFloats(const ValueType& type, float* floats, const DataNode& node)
    {
        const std::size_t count = node.children.size();
        // Fewer than floatCount numbers will do if leastFloatCount allows it, and the floats left
        // over keep what they held: 3 numbers for a value of 4 floats leave the fourth as it was.
        if (count < std::size_t(type.leastFloatCount) || count > std::size_t(type.floatCount))
            return Fail(fmt::format("{} numbers", type.floatCount), node);
        for (std::size_t i = 0; i < count; ++i)
        {
            const std::optional<double> number = NumberOf(node.children[i]);
            if (!number)
                return Within({}, static_cast<int>(i), [&] { return Fail("a number", node.children[i]); });
            floats[i] = static_cast<float>(*number);
        }
        return true;
    }

    bool ReadShared(const ValueType& type, void* value, const DataNode& node)
    {
        if (node.kind == Kind::Null || IsEmptyText(node))
        {
            type.shared.reset(value, nullptr);
            return true;
        }
        const TypeInfo* made = &type.record();
        // A polymorphic pointer gets a new object on each read, so fields that the data lacks have
        // that object's initial values, not the old one's. Without a "type" child, the declared
        // type itself is made.
        if (type.shared.polymorphic)
        {
            if (const DataNode* name = KeyedChild(node, "type"))
            {
                made = TypeInfo::Find(name->text);
                // A pointer declared to plain Object takes any type that Find knows; otherwise the
                // named type must pass IsA for the declared one.
                if (!made || (*type.record().type != typeid(Object) && !made->IsA(*type.record().type)))
                    return Within("type", -1, [&] { return Fail(fmt::format("a {}", type.record().name), *name); });
            }
            std::unique_ptr<Object> instance = made->Create<Object>();
            if (!instance)
                return Fail(fmt::format("a {} that can be made", made->name), node);
            type.shared.reset(value, instance.release());
        }
        else if (!type.shared.get(value))
            type.shared.reset(value, value);
        void* instance = type.shared.get(value);
        if (type.shared.polymorphic)
            instance = TypeInfo::InstanceOf(*static_cast<Object*>(instance));
        return ReadFields(*made, instance, node);
    }

    bool ReadList(const ValueType& type, void* value, const DataNode& node)
    {
        if (node.kind == Kind::Null || IsEmptyText(node))
        {
            type.list.resize(value, 0);
            return true;
        }
        if (node.children.empty() && node.kind != Kind::List && node.kind != Kind::Record)
            return Fail("a list", node);
        // An optional reads its first child and passes over others. Read comes here for one only
        // when the node has children, so that child exists.
        const std::size_t count = type.kind == ValueKind::Optional ? 1 : node.children.size();
        type.list.resize(value, count);
        for (std::size_t i = 0; i < count; ++i)
            if (!Within({}, static_cast<int>(i),
                        [&] { return Read(*type.element, type.list.at(value, i), node.children[i]); }))
                return false;
        return true;
    }

    std::string& error;
    // The way from the root to the node being read: a key with -1, or an empty key with an index.
    // Only Within changes it, adding a step and taking it off again.
    std::vector<std::pair<std::string_view, int>> steps;
};

} // namespace

DataNode ToData(const ValueType& type, const void* value)
{
    switch (type.kind)
    {
    case ValueKind::Bool: return Number(Kind::Bool, *static_cast<const bool*>(value) ? 1 : 0);
    case ValueKind::Int: return Number(Kind::Integer, *static_cast<const int*>(value));
    case ValueKind::Int64:
    {
        // Beyond 2^53 a number node would round it, so it goes as text, which reads back exactly.
        constexpr std::int64_t exact = std::int64_t{1} << 53;
        const std::int64_t number = *static_cast<const std::int64_t*>(value);
        return number > exact || number < -exact ? String(std::to_string(number))
                                                 : Number(Kind::Integer, double(number));
    }
    case ValueKind::Float: return Number(Kind::Float, *static_cast<const float*>(value));
    case ValueKind::Double: return Number(Kind::Double, *static_cast<const double*>(value));
    case ValueKind::String: return String(*static_cast<const std::string*>(value));
    case ValueKind::Enum:
    {
        const int number = *static_cast<const int*>(value);
        const std::string_view name = type.enumeration().NameOf(number);
        return name.empty() ? Number(Kind::Integer, number) : String(std::string(name));
    }
    case ValueKind::Floats:
    case ValueKind::Color:
    case ValueKind::Rotation: return Floats(static_cast<const float*>(value), type.floatCount);
    case ValueKind::LayerMask: return Number(Kind::Integer, static_cast<const LayerMask*>(value)->bits);
    case ValueKind::Record: return Fields(type.record(), value);
    case ValueKind::Shared:
    {
        const void* pointee = type.shared.get(value);
        if (!pointee)
            return {};
        if (!type.shared.polymorphic)
            return Fields(type.record(), pointee);
        // The object's own type decides the fields, not the declared one. Its name goes in as
        // "type", the child by which ReadShared makes the same type again.
        const auto& object = *static_cast<const Object*>(pointee);
        DataNode node = Fields(object.Type(), TypeInfo::InstanceOf(object));
        DataNode name = String(object.Type().name);
        name.key = "type";
        node.children.insert(node.children.begin(), std::move(name));
        return node;
    }
    case ValueKind::Reference: return {};
    case ValueKind::List:
    case ValueKind::Optional:
    {
        DataNode node;
        node.kind = Kind::List;
        const std::size_t count = type.list.size(value);
        node.children.reserve(count);
        // The accessors want a mutable value; nothing is changed through it.
        void* list = const_cast<void*>(value);
        for (std::size_t i = 0; i < count; ++i)
            node.children.push_back(ToData(*type.element, type.list.at(list, i)));
        return node;
    }
    case ValueKind::Map:
    {
        DataNode node;
        node.kind = Kind::Record;
        void* map = const_cast<void*>(value);
        for (const std::string& key : type.map.keys(value))
            AddField(node, key, ToData(*type.element, type.map.at(map, key)));
        return node;
    }
    }
    return {};
}

bool FromData(const ValueType& type, void* value, const DataNode& node, std::string& error)
{
    error.clear();
    return Reader(error).Read(type, value, node);
}

} // namespace Engine::Records
