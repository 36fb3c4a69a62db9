#pragma once

#include "engine/core/ValueType.h"

#include <functional>

namespace Engine
{

/// A type's field table: the one description that serves loading, copying, saving and creation by name.
class TypeInfo
{
public:
    struct Field
    {
        std::string_view name;
        std::ptrdiff_t offset;
        const ValueType* type;

        void* In(void* instance) const { return static_cast<char*>(instance) + offset; }
        const void* In(const void* instance) const { return static_cast<const char*>(instance) + offset; }
    };

    /// A method that messages and designer events call by name.
    struct Method
    {
        std::string_view name;
        bool takesInteger;
        std::function<void(Object&, int)> call;
    };

    /// Makes an asset of this type from a file that is not JSON; `path` is relative to the content folder.
    struct Importer
    {
        std::vector<std::string_view> extensions;
        std::unique_ptr<Object> (*import)(const std::string& path);
        /// What stands in for a missing file of these extensions, such as a placeholder image; null for none.
        std::unique_ptr<Object> (*standIn)(const std::string& path) = nullptr;
    };

    /// A type registered with ENGINE_REGISTER, or null.
    static const TypeInfo* Find(std::string_view name);
    /// The registered types, by name.
    static std::vector<const TypeInfo*> All();

    const Field* FindField(std::string_view fieldName) const;
    /// Prefers the overload whose argument matches, and falls back on the other.
    const Method* FindMethod(std::string_view methodName, bool withInteger) const;
    bool IsA(const std::type_info& other) const;
    bool IsA(std::string_view otherName) const;

    /// Null for an abstract type, or one that is no Object or no T.
    template <class T = Object>
    std::unique_ptr<T> Create() const
    {
        return std::unique_ptr<T>(create && IsA(typeid(T)) ? static_cast<T*>(create()) : nullptr);
    }

    /// The address that an Object's field offsets count from.
    static void* InstanceOf(const Object& object) { return const_cast<void*>(dynamic_cast<const void*>(&object)); }

    std::string name;
    const std::type_info* type = nullptr;
    const TypeInfo* base = nullptr;
    /// Those of the bases come first.
    std::vector<Field> fields;
    std::vector<Method> methods;
    Importer importer{};
    Object* (*create)() = nullptr;
    /// For plain records that can be made without arguments.
    std::shared_ptr<void> (*createRecord)() = nullptr;
    /// Runs once an instance's fields were read from content, or copied.
    std::function<void(void* instance)> afterRead;
    /// For components: which frame callbacks the class overrides, and its place among those that do.
    unsigned passes = 0;
    int executionOrder = 0;
};

namespace Detail
{

TypeInfo& NewTypeInfo(std::string_view name, const std::type_info& type);
void AddField(TypeInfo& info, std::string_view name, std::ptrdiff_t offset, const ValueType& type);
void AddBase(TypeInfo& info, const TypeInfo& base, std::ptrdiff_t offset);
void AddAfterRead(TypeInfo& info, std::function<void(void*)> step);
bool RegisterType(const TypeInfo& (*get)());
/// The table of the most derived class of an instance; one without fields, under the class's own name, for a class
/// that has none.
const TypeInfo& TypeOfInstance(const std::type_info& type);

/// Room for a T that is never constructed, in which to measure offsets.
template <class T>
T* Probe()
{
    alignas(T) static char room[sizeof(T)];
    return reinterpret_cast<T*>(room);
}

inline std::ptrdiff_t Distance(const void* from, const void* to)
{
    return static_cast<const char*>(to) - static_cast<const char*>(from);
}

} // namespace Detail

/// Fills a field table, from a type's `static void Describe(TypeBuilder<T>&)`. Names must be literals.
template <class T>
class TypeBuilder
{
public:
    explicit TypeBuilder(TypeInfo& info) : info(info) {}

    /// Takes over the table of the direct base. Call it first. Object, Component and Asset need no mention.
    template <class B>
    TypeBuilder& Base()
    {
        T* probe = Detail::Probe<T>();
        Detail::AddBase(info, TypeOf<B>(), Detail::Distance(probe, static_cast<B*>(probe)));
        return *this;
    }

    template <class Value, class Owner>
    [[gnu::no_sanitize("vptr")]] TypeBuilder& Field(const char* name, Value Owner::*member)
    {
        T* probe = Detail::Probe<T>();
        Detail::AddField(info, name, Detail::Distance(probe, &(probe->*member)), Detail::ValueTraits<Value>::type);
        return *this;
    }

    /// A method or a lambda on T&, taking nothing more or an int.
    template <class Function>
    TypeBuilder& Method(const char* name, Function function)
    {
        constexpr bool takesInteger = std::is_invocable_v<Function, T&, int>;
        info.methods.push_back({name, takesInteger, [function](Object& object, [[maybe_unused]] int argument) {
                                    if constexpr (takesInteger)
                                        std::invoke(function, static_cast<T&>(object), argument);
                                    else
                                        std::invoke(function, static_cast<T&>(object));
                                }});
        return *this;
    }

    /// For state that follows from the fields. References to scene objects and siblings are not yet set when it runs.
    TypeBuilder& AfterRead(void (T::*method)())
    {
        Detail::AddAfterRead(info, [method](void* instance) { (static_cast<T*>(instance)->*method)(); });
        return *this;
    }

    /// Lower orders wake, start and update first; 0 by default.
    TypeBuilder& ExecutionOrder(int order)
    {
        info.executionOrder = order;
        return *this;
    }

    /// Extensions are lower case, with the dot. The function answers null after it has logged why. `standIn`, when
    /// given, makes what is used in place of a missing file, whose absence the store reports.
    TypeBuilder& Importer(std::vector<std::string_view> extensions,
                          std::unique_ptr<Object> (*import)(const std::string&),
                          std::unique_ptr<Object> (*standIn)(const std::string&) = nullptr)
    {
        info.importer = {std::move(extensions), import, standIn};
        return *this;
    }

    /// The name in content, where the class's own would clash with another's.
    TypeBuilder& Named(const char* name)
    {
        info.name = name;
        return *this;
    }

private:
    TypeInfo& info;
};

template <class T>
concept Described = requires(TypeBuilder<T>& type)
{
    T::Describe(type);
};

namespace Detail
{

template <class T>
const TypeInfo& BuildTypeInfo()
{
    TypeInfo& info = NewTypeInfo(TypeName<T>(), typeid(T));
    TypeBuilder<T> builder(info);

    if constexpr (std::is_base_of_v<Object, T>)
    {
        if constexpr (std::is_default_constructible_v<T>)
            info.create = []() -> Object* { return new T(); };
        if constexpr (requires { typename T::ImplicitBase; })
            if constexpr (!std::is_same_v<T, typename T::ImplicitBase>)
                builder.template Base<typename T::ImplicitBase>();
        if constexpr (requires { T::template OverriddenPasses<T>(); })
            info.passes = T::template OverriddenPasses<T>();
    }
    else if constexpr (std::is_default_constructible_v<T>)
        info.createRecord = [] {
            return std::shared_ptr<void>(new T(), [](void* record) { delete static_cast<T*>(record); });
        };

    if constexpr (Described<T>)
        T::Describe(builder);
    return info;
}

} // namespace Detail

template <class T>
const TypeInfo& TypeOf()
{
    static const TypeInfo& info = Detail::BuildTypeInfo<T>();
    return info;
}

/// Creation by name: null when no such type is registered, or it is no T.
template <class T>
std::unique_ptr<T> CreateByName(std::string_view name)
{
    const TypeInfo* type = TypeInfo::Find(name);
    return type ? type->Create<T>() : nullptr;
}

/// Calls a named method of the object's table, and answers whether it has one.
bool CallMethod(Object& object, std::string_view name, std::optional<int> argument = {});

} // namespace Engine

#define ENGINE_JOIN_TOKENS(a, b) a##b
#define ENGINE_JOIN(a, b) ENGINE_JOIN_TOKENS(a, b)

/// Makes a component, asset, action or other Object known by name. Write it once, in the type's source file.
#define ENGINE_REGISTER(T)                                                    \
    static_assert(::Engine::Described<T>, #T " needs a Describe of its own"); \
    [[maybe_unused]] static const bool ENGINE_JOIN(registered, __COUNTER__) = \
        ::Engine::Detail::RegisterType(&::Engine::TypeOf<T>)
