#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <exception>

namespace Engine
{

class Object;

/// Thrown when an absent Ref is used. The engine logs it and carries on; it is a last net, never a guard.
class AbsentRef : public std::exception
{
public:
    const char* what() const noexcept override { return "An absent or destroyed object was used"; }
};

namespace Detail
{

struct ObjectSlot
{
    Object* object;
    std::uint32_t generation;
};

/// Slot 0 is never handed out, so that an empty handle needs no test of its own.
extern constinit ObjectSlot* objectSlots;

struct ObjectHandle
{
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    [[gnu::always_inline]] Object* Resolve() const
    {
        const ObjectSlot& slot = objectSlots[index];
        return slot.generation == generation ? slot.object : nullptr;
    }
};

[[noreturn]] void ThrowAbsentRef();

} // namespace Detail

/// A non-owning handle to an engine object, false once that object is destroyed. T may be incomplete until it is used.
template <class T>
class Ref
{
    static void Accept(const T*);

public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U, class = decltype(Accept(static_cast<U*>(nullptr)))>
    Ref(const U* object) : handle(object ? object->Handle() : Detail::ObjectHandle{})
    {}

    template <class U, class = decltype(Accept(static_cast<U*>(nullptr)))>
    Ref(Ref<U> other) requires(!std::same_as<T, Object>) : handle(other.Handle())
    {}

    /// Every handle is a handle to an Object, even while its type is incomplete.
    template <class U>
    Ref(Ref<U> other) requires std::same_as<T, Object> : handle(other.Handle())
    {}

    explicit operator bool() const { return handle.Resolve() != nullptr; }

    /// Null when absent. For use within one call: never store it.
    T* Get() const { return static_cast<T*>(handle.Resolve()); }

    T* operator->() const
    {
        Object* object = handle.Resolve();
        if (!object)
            Detail::ThrowAbsentRef();
        return static_cast<T*>(object);
    }

    T& operator*() const { return *operator->(); }

    /// The same object as a U, or absent when it is none.
    template <class U>
    Ref<U> As() const
    {
        return dynamic_cast<U*>(Get());
    }

    /// All absent handles are equal.
    template <class U>
    bool operator==(const Ref<U>& other) const
    {
        return handle.Resolve() == other.Handle().Resolve();
    }
    bool operator==(const Object* object) const { return handle.Resolve() == object; }

    /// A map key that stays the same after the object is destroyed, and that no other object ever gets.
    std::uint64_t Key() const { return std::uint64_t{handle.generation} << 32 | handle.index; }

    Detail::ObjectHandle Handle() const { return handle; }

    /// For containers and field tables that keep handles without their type.
    static Ref FromHandle(Detail::ObjectHandle handle)
    {
        Ref ref;
        ref.handle = handle;
        return ref;
    }

private:
    Detail::ObjectHandle handle;
};

template <class T>
Ref(T*) -> Ref<T>;

} // namespace Engine
