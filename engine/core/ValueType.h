#pragma once

#include "engine/core/AnimationCurve.h"
#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "engine/core/Layers.h"
#include "engine/core/Object.h"
#include "engine/core/Rect.h"

#include <map>
#include <memory>
#include <typeinfo>

namespace Engine
{

template <class T>
const TypeInfo& TypeOf();

/// How to reach a field's value without knowing its C++ type. Each kind uses the members named beside it.
struct ValueType
{
    enum class Kind
    {
        Bool,
        Int,
        Int64,
        Float,
        Double,
        String,
        Enum,      ///< stored as an int; `enumeration`
        Floats,    ///< a vector, rectangle or keyframe; `floatCount`, `leastFloatCount`
        Color,     ///< four floats
        Rotation,  ///< a Quaternion
        LayerMask, ///< 32 bits
        Record,    ///< `record`
        Shared,    ///< std::shared_ptr to a record, or to any subclass of an Object; `record`, `shared`
        Reference, ///< Ref<T>; `target`
        List,      ///< std::vector; `element`, `list`
        Optional,  ///< std::optional, reached as a list of at most one; `element`, `list`
        Map,       ///< std::map by string; `element`, `map`
    };

    struct Target
    {
        std::string_view (*name)();
        const std::type_info* type;
        bool (*accepts)(const Object&);
    };

    struct SharedAccess
    {
        /// The Object, or the plain record; null when empty.
        void* (*get)(const void* value);
        /// Takes over an Object of the right class (or null) if the pointee is one; else makes or drops the record.
        void (*reset)(void* value, void* created);
        bool polymorphic;
        /// Points `value` at what `other`, a pointer of the same type, points at.
        void (*share)(void* value, const void* other);
    };

    struct ListAccess
    {
        std::size_t (*size)(const void* value);
        void (*resize)(void* value, std::size_t size);
        void* (*at)(void* value, std::size_t index);
    };

    struct MapAccess
    {
        std::vector<std::string> (*keys)(const void* value);
        /// Adds the key when it is missing.
        void* (*at)(void* value, const std::string& key);
        void (*clear)(void* value);
    };

    Kind kind = Kind::Bool;
    /// Bytes to copy, for the kinds that are plain data.
    std::size_t size = 0;
    int floatCount = 0;
    int leastFloatCount = 0;
    const EnumInfo& (*enumeration)() = nullptr;
    const TypeInfo& (*record)() = nullptr;
    const ValueType* element = nullptr;
    Target target{};
    SharedAccess shared{};
    ListAccess list{};
    MapAccess map{};
};

namespace Detail
{

using Kind = ValueType::Kind;

/// Anything not named below is a record with a field table of its own.
template <class T>
struct ValueTraits
{
    static_assert(
        requires(TypeBuilder<T> & type) { T::Describe(type); }, "a field's type needs a Describe of its own");
    static constexpr ValueType type{.kind = Kind::Record, .record = &TypeOf<T>};
};

template <class T, Kind kind>
struct PlainTraits
{
    static constexpr ValueType type{.kind = kind, .size = sizeof(T)};
};

template <class T, Kind kind, int least>
struct FloatsTraits
{
    static constexpr ValueType type{
        .kind = kind, .size = sizeof(T), .floatCount = sizeof(T) / (sizeof(float)), .leastFloatCount = least};
};

// clang-format off
template <> struct ValueTraits<bool> : PlainTraits<bool, Kind::Bool> {};
template <> struct ValueTraits<int> : PlainTraits<int, Kind::Int> {};
template <> struct ValueTraits<std::int64_t> : PlainTraits<std::int64_t, Kind::Int64> {};
template <> struct ValueTraits<float> : PlainTraits<float, Kind::Float> {};
template <> struct ValueTraits<double> : PlainTraits<double, Kind::Double> {};
template <> struct ValueTraits<LayerMask> : PlainTraits<LayerMask, Kind::LayerMask> {};
template <> struct ValueTraits<Vector2> : FloatsTraits<Vector2, Kind::Floats, 2> {};
template <> struct ValueTraits<Vector3> : FloatsTraits<Vector3, Kind::Floats, 2> {};
template <> struct ValueTraits<Vector4> : FloatsTraits<Vector4, Kind::Floats, 4> {};
template <> struct ValueTraits<Rect> : FloatsTraits<Rect, Kind::Floats, 4> {};
template <> struct ValueTraits<Keyframe> : FloatsTraits<Keyframe, Kind::Floats, 2> {};
template <> struct ValueTraits<Color> : FloatsTraits<Color, Kind::Color, 3> {};
template <> struct ValueTraits<Quaternion> : FloatsTraits<Quaternion, Kind::Rotation, 4> {};
template <> struct ValueTraits<std::string> { static constexpr ValueType type{.kind = Kind::String}; };
// clang-format on

template <class E>
requires std::is_enum_v<E>
struct ValueTraits<E>
{
    static_assert(sizeof(E) == sizeof(int));
    static constexpr ValueType type{.kind = Kind::Enum, .size = sizeof(E), .enumeration = &EnumOf<E>};
};

template <class T>
bool IsInstance(const Object& object)
{
    if constexpr (std::is_same_v<T, Object>)
        return true;
    else
        return dynamic_cast<const T*>(&object) != nullptr;
}

template <class T>
inline constexpr ValueType::Target targetOf{&TypeName<T>, &typeid(T), &IsInstance<T>};

template <class T>
struct ValueTraits<Ref<T>>
{
    static constexpr ValueType type{.kind = Kind::Reference, .target = targetOf<T>};
};

template <class T>
struct ValueTraits<std::shared_ptr<T>>
{
    static constexpr bool polymorphic = std::is_base_of_v<Object, T>;
    using Erased = std::conditional_t<polymorphic, Object, T>;

    static void* Get(const void* value)
    {
        return static_cast<Erased*>(static_cast<const std::shared_ptr<T>*>(value)->get());
    }
    static void Reset(void* value, void* created)
    {
        auto& pointer = *static_cast<std::shared_ptr<T>*>(value);
        if (!created)
            pointer.reset();
        else if constexpr (polymorphic)
            pointer.reset(static_cast<T*>(static_cast<Object*>(created)));
        else
            pointer = std::make_shared<T>();
    }

    static void Share(void* value, const void* other)
    {
        *static_cast<std::shared_ptr<T>*>(value) = *static_cast<const std::shared_ptr<T>*>(other);
    }

    static constexpr ValueType type{
        .kind = Kind::Shared, .record = &TypeOf<T>, .shared = {&Get, &Reset, polymorphic, &Share}};
};

template <class T>
struct ValueTraits<std::vector<T>>
{
    static_assert(!std::is_same_v<T, bool>, "std::vector<bool> has no addressable elements");

    static std::size_t Size(const void* value) { return static_cast<const std::vector<T>*>(value)->size(); }
    static void Resize(void* value, std::size_t size) { static_cast<std::vector<T>*>(value)->resize(size); }
    static void* At(void* value, std::size_t index) { return static_cast<std::vector<T>*>(value)->data() + index; }

    static constexpr ValueType type{
        .kind = Kind::List, .element = &ValueTraits<T>::type, .list = {&Size, &Resize, &At}};
};

template <>
struct ValueTraits<AnimationCurve> : ValueTraits<std::vector<Keyframe>>
{
    static_assert(std::is_standard_layout_v<AnimationCurve>, "a curve is reached as its list of keys");
};

template <class T>
struct ValueTraits<std::optional<T>>
{
    static std::size_t Size(const void* value) { return static_cast<const std::optional<T>*>(value)->has_value(); }
    static void Resize(void* value, std::size_t size)
    {
        auto& optional = *static_cast<std::optional<T>*>(value);
        if (size == 0)
            optional.reset();
        else if (!optional)
            optional = T();
    }
    static void* At(void* value, std::size_t) { return &**static_cast<std::optional<T>*>(value); }

    static constexpr ValueType type{
        .kind = Kind::Optional, .element = &ValueTraits<T>::type, .list = {&Size, &Resize, &At}};
};

template <class T, class Compare>
struct ValueTraits<std::map<std::string, T, Compare>>
{
    using Map = std::map<std::string, T, Compare>;

    static std::vector<std::string> Keys(const void* value)
    {
        std::vector<std::string> keys;
        for (const auto& entry : *static_cast<const Map*>(value))
            keys.push_back(entry.first);
        return keys;
    }
    static void* At(void* value, const std::string& key) { return &(*static_cast<Map*>(value))[key]; }
    static void Clear(void* value) { static_cast<Map*>(value)->clear(); }

    static constexpr ValueType type{.kind = Kind::Map, .element = &ValueTraits<T>::type, .map = {&Keys, &At, &Clear}};
};

} // namespace Detail

template <class T>
const ValueType& ValueTypeOf()
{
    return Detail::ValueTraits<T>::type;
}

} // namespace Engine
