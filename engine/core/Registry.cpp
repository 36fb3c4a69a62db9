#include "engine/core/Registry.h"

namespace Engine::Detail
{

namespace
{

/// Below this a registry is never worth closing up.
constexpr std::size_t smallRegistry = 16;

/// Closing holes moves members, so it waits for a moment when nobody walks, and for enough holes to pay for the move.
/// Members destroyed without being removed are holes too, which only a closing finds: close whenever the list doubled
/// since the last time.
bool WorthClosing(std::size_t members, std::size_t removed, std::size_t sizeAfterClosing)
{
    return removed * 2 > members || members >= 2 * sizeAfterClosing + smallRegistry;
}

} // namespace

void RegistryBase::Clear()
{
    positions.clear();
    sizeAfterClosing = 0;
    if (walkers > 0)
        std::fill(members.begin(), members.end(), ObjectHandle{});
    else
        members.clear();
}

bool RegistryBase::IsEmpty() const
{
    for (const ObjectHandle& member : members)
        if (member.Resolve())
            return false;
    return true;
}

int RegistryBase::Count() const
{
    int count = 0;
    for (const ObjectHandle& member : members)
        count += member.Resolve() != nullptr;
    return count;
}

bool RegistryBase::Add(Ref<Object> member)
{
    if (!member || Contains(member))
        return false;

    if (walkers == 0 && WorthClosing(members.size(), members.size() - positions.size(), sizeAfterClosing))
        CloseHoles();

    positions[member.Key()] = members.size();
    members.push_back(member.Handle());
    return true;
}

bool RegistryBase::Remove(Ref<Object> member)
{
    const auto found = positions.find(member.Key());
    if (found == positions.end())
        return false;
    const bool wasLive = members[found->second].Resolve() != nullptr;
    members[found->second] = {};
    positions.erase(found);
    if (walkers == 0 && members.size() >= smallRegistry &&
        WorthClosing(members.size(), members.size() - positions.size(), sizeAfterClosing))
        CloseHoles();
    return wasLive;
}

bool RegistryBase::Contains(Ref<Object> member) const
{
    const auto found = positions.find(member.Key());
    return found != positions.end() && members[found->second].Resolve();
}

void RegistryBase::CloseHoles()
{
    std::size_t kept = 0;
    for (std::size_t i = 0; i < members.size(); ++i)
    {
        const ObjectHandle member = members[i];
        const std::uint64_t key = Ref<Object>::FromHandle(member).Key();
        if (!member.Resolve())
        {
            if (member.index != 0)
                positions.erase(key);
            continue;
        }
        positions[key] = kept;
        members[kept++] = member;
    }
    members.resize(kept);
    sizeAfterClosing = kept;
}

} // namespace Engine::Detail
