#pragma once

#include "engine/core/Object.h"

#include <iterator>
#include <unordered_map>
#include <vector>

namespace Engine
{

namespace Detail
{

class RegistryBase
{
public:
    RegistryBase() = default;
    RegistryBase(const RegistryBase&) = delete;
    RegistryBase& operator=(const RegistryBase&) = delete;

    void Clear();
    bool IsEmpty() const;
    int Count() const;

protected:
    bool Add(Ref<Object> member);
    bool Remove(Ref<Object> member);
    bool Contains(Ref<Object> member) const;

    /// A removed member leaves a hole, closed by a later Add or Remove while nobody is walking, once there are enough.
    std::vector<ObjectHandle> members;
    mutable int walkers = 0;

private:
    void CloseHoles();

    std::unordered_map<std::uint64_t, std::size_t> positions;
    std::size_t sizeAfterClosing = 0;
};

} // namespace Detail

/// A set of objects in insertion order that may change while it is walked: a walk skips members that were removed or
/// destroyed, does not reach those added after it began, and allocates nothing.
template <class T>
class Registry : public Detail::RegistryBase
{
public:
    /// These answer whether anything changed.
    bool Add(Ref<T> member) { return RegistryBase::Add(member); }
    bool Remove(Ref<T> member) { return RegistryBase::Remove(member); }
    bool Contains(Ref<T> member) const { return RegistryBase::Contains(member); }

    class Walk
    {
    public:
        explicit Walk(const Registry& registry) : registry(registry), last(registry.members.size())
        {
            ++registry.walkers;
            SkipAbsent();
        }
        Walk(const Walk&) = delete;
        ~Walk() { --registry.walkers; }

        Ref<T> operator*() const { return Ref<T>::FromHandle(registry.members[position]); }
        bool operator==(std::default_sentinel_t) const { return position == last; }
        void operator++()
        {
            ++position;
            SkipAbsent();
        }

    private:
        void SkipAbsent()
        {
            while (position < last && !registry.members[position].Resolve())
                ++position;
        }

        const Registry& registry;
        std::size_t position = 0;
        std::size_t last;
    };

    Walk begin() const { return Walk(*this); }
    std::default_sentinel_t end() const { return {}; }

    template <class Predicate>
    Ref<T> FindIf(Predicate predicate) const
    {
        for (Ref<T> member : *this)
            if (predicate(member))
                return member;
        return {};
    }
};

} // namespace Engine
