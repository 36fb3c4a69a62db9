/*
 * Keeps one process-wide registry of type tables and answers questions about them by name, by
 * type_info and by class ancestry. A table starts in NewTypeInfo, is filled through AddBase,
 * AddField and AddAfterRead, and can be found by name once RegisterType has entered it.
 * TypeOfInstance goes from a live object's type_info to its table and makes a bare one where none
 * exists. Bases must be added before a type's own rows, since lookups search from the back.
 */
#include "engine/core/TypeInfo.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <cxxabi.h>
#include <deque>
#include <map>
#include <typeindex>
#include <unordered_map>

namespace Engine
{

namespace
{

/// Made on first use, since types register during static initialisation, and never destroyed, since tables are read
/// during static destruction.
struct TypeRegistry
{
    // A deque keeps its elements in place as it grows. The maps, the base pointers and the
    // reference held while a table is being filled all rely on that.
    std::deque<TypeInfo> infos;
    std::unordered_map<std::type_index, const TypeInfo*> byType;
    /// The same by the address of the type_info, which is one for each class in a program linked as one: a type_index
    /// hashes the whole mangled name, and messages ask for an object's type often.
    std::unordered_map<const std::type_info*, const TypeInfo*> byAddress;
    // The transparent comparison lets a string_view be looked up without building a string.
    std::map<std::string, const TypeInfo*, std::less<>> byName;
};

TypeRegistry& Types()
{
    static TypeRegistry& registry = *new TypeRegistry;
    return registry;
}

// A chain of bases may end before Object, as a base is recorded only when named or implicit. A
// creator function counts as proof too, since plain records get createRecord instead.
bool IsObjectType(const TypeInfo& info)
{
    for (const TypeInfo* type = &info; type; type = type->base)
        if (type->create || *type->type == typeid(Object))
            return true;
    return false;
}

std::string DemangledName(const std::type_info& type)
{
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    // UnqualifiedName returns a view into the demangled buffer, so it is copied into a string
    // before the buffer is freed. If demangling fails, the mangled name serves.
    std::string name = status == 0 && demangled ? std::string(Detail::UnqualifiedName(demangled)) : type.name();
    std::free(demangled);
    return name;
}

} // namespace

const TypeInfo* TypeInfo::Find(std::string_view name)
{
    const auto& byName = Types().byName;
    const auto found = byName.find(name);
    return found == byName.end() ? nullptr : found->second;
}

std::vector<const TypeInfo*> TypeInfo::All()
{
    std::vector<const TypeInfo*> all;
    for (const auto& [name, info] : Types().byName)
        all.push_back(info);
    return all;
}

const TypeInfo::Field* TypeInfo::FindField(std::string_view fieldName) const
{
    // A derived class's field comes after its bases', and hides one of the same name.
    for (auto field = fields.rbegin(); field != fields.rend(); ++field)
        if (field->name == fieldName)
            return &*field;
    return nullptr;
}

const TypeInfo::Method* TypeInfo::FindMethod(std::string_view methodName, bool withInteger) const
{
    // An exact match wins even over a more derived method. With a base's Hit(int) and a derived
    // Hit(), a call with an integer passes Hit(), remembers it here, and then returns Hit(int).
    const Method* other = nullptr;
    for (auto method = methods.rbegin(); method != methods.rend(); ++method)
    {
        if (method->name != methodName)
            continue;
        if (method->takesInteger == withInteger)
            return &*method;
        if (!other)
            other = &*method;
    }
    return other;
}

bool TypeInfo::IsA(const std::type_info& other) const
{
    if (other == typeid(Object))
        return IsObjectType(*this);
    for (const TypeInfo* info = this; info; info = info->base)
        if (*info->type == other)
            return true;
    return false;
}

bool TypeInfo::IsA(std::string_view otherName) const
{
    for (const TypeInfo* info = this; info; info = info->base)
        if (info->name == otherName)
            return true;
    return otherName == TypeOf<Object>().name && IsObjectType(*this);
}

bool CallMethod(Object& object, std::string_view name, std::optional<int> argument)
{
    const TypeInfo::Method* method = object.Type().FindMethod(name, argument.has_value());
    if (!method)
        return false;
    // A method that takes an integer gets 0 when the caller gave none; one that takes nothing
    // ignores the value.
    method->call(object, argument.value_or(0));
    return true;
}

namespace Detail
{

TypeInfo& NewTypeInfo(std::string_view name, const std::type_info& type)
{
    TypeRegistry& registry = Types();
    TypeInfo& info = registry.infos.emplace_back();
    info.name = name;
    info.type = &type;
    // Assignment replaces a bare table that TypeOfInstance may have made for this class earlier.
    // The cache by address could still lead to that one, so it is emptied as well.
    registry.byType[std::type_index(type)] = &info;
    registry.byAddress.clear();
    return info;
}

// The name's characters and the value type are not copied, so both must outlive the table.
void AddField(TypeInfo& info, std::string_view name, std::ptrdiff_t offset, const ValueType& type)
{
    info.fields.push_back({name, offset, &type});
}

void AddBase(TypeInfo& info, const TypeInfo& base, std::ptrdiff_t offset)
{
    // A named base replaces the implicit one (Component, say), whose table it already holds: the implicit rows must
    // not stand twice.
    if (info.base)
    {
        // Whatever was described before the base is dropped here too, which is why the base has to
        // come first.
        info.fields.clear();
        info.methods.clear();
        info.afterRead = nullptr;
    }
    info.base = &base;
    // Offsets are shifted to count from the derived object: a field at 8 in a base that itself
    // lies at 16 is entered at 24.
    for (const TypeInfo::Field& field : base.fields)
        info.fields.push_back({field.name, field.offset + offset, field.type});
    info.methods.insert(info.methods.end(), base.methods.begin(), base.methods.end());
    info.executionOrder = base.executionOrder;
    // The base's step expects the address of the base part, so the wrapper moves the pointer by
    // the same offset.
    if (base.afterRead)
        info.afterRead = [step = base.afterRead, offset](void* instance) {
            step(static_cast<char*>(instance) + offset);
        };
}

void AddAfterRead(TypeInfo& info, std::function<void(void*)> step)
{
    if (!info.afterRead)
    {
        info.afterRead = std::move(step);
        return;
    }
    // Steps run in the order they were added, so a base's step has finished before the derived
    // class's begins.
    info.afterRead = [first = std::move(info.afterRead), then = std::move(step)](void* instance) {
        first(instance);
        then(instance);
    };
}

bool RegisterType(const TypeInfo& (*get)())
{
    const TypeInfo& info = get();
    // The first table under a name keeps it. Registering the same table again is no error, but
    // still answers false.
    auto [place, added] = Types().byName.emplace(info.name, &info);
    if (!added && place->second != &info)
        Log::Error(fmt::format("Two types are registered as \"{}\"; give one of them another with Named", info.name));
    return added;
}

const TypeInfo& TypeOfInstance(const std::type_info& type)
{
    TypeRegistry& registry = Types();
    if (const auto cached = registry.byAddress.find(&type); cached != registry.byAddress.end())
        return *cached->second;

    const TypeInfo* info = nullptr;
    if (const auto found = registry.byType.find(std::type_index(type)); found != registry.byType.end())
        info = found->second;
    else
    {
        TypeInfo& unlisted = registry.infos.emplace_back();
        unlisted.name = DemangledName(type);
        unlisted.type = &type;
        // Having Object as base makes IsA(Object) hold for a class without a description. Making
        // Object's table here may add to the registry and empty the address cache, so the cache
        // entry is written afterwards.
        unlisted.base = &TypeOf<Object>();
        registry.byType[std::type_index(type)] = &unlisted;
        info = &unlisted;
    }
    registry.byAddress[&type] = info;
    return *info;
}

std::string_view UnqualifiedName(std::string_view spelledType)
{
    // A compiler's spelling of a template argument: "... [with T = Outer::Name<Argument>]".
    std::string_view name = spelledType;
    if (const std::size_t start = name.find("T = "); start != std::string_view::npos)
    {
        name.remove_prefix(start + 4);
        if (const std::size_t end = name.find_first_of(";]"); end != std::string_view::npos)
            name = name.substr(0, end);
    }

    // Only a "::" outside all brackets moves the start: "Outer::List<Inner::Item>" gives
    // "List<Inner::Item>". The result is a view into the caller's characters.
    std::size_t nameStart = 0;
    int depth = 0;
    for (std::size_t i = 0; i < name.size(); ++i)
    {
        const char c = name[i];
        if (c == '<' || c == '(' || c == '{' || c == '[')
            ++depth;
        else if (c == '>' || c == ')' || c == '}' || c == ']')
            --depth;
        else if (depth == 0 && c == ':' && i + 1 < name.size() && name[i + 1] == ':')
            nameStart = i + 2;
    }
    return name.substr(nameStart);
}

} // namespace Detail

} // namespace Engine
