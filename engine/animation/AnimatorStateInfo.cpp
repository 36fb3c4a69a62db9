#include "engine/animation/AnimatorStateInfo.h"

#include <cstdint>

namespace Engine
{

int AnimatorStateInfo::StringToHash(std::string_view text)
{
    // FNV-1a: fixed, so that saved hashes still name their states in a later run.
    std::uint32_t hash = 2166136261u;
    for (const char c : text)
    {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

bool AnimatorStateInfo::IsName(std::string_view stateName) const
{
    const int hash = StringToHash(stateName);
    return shortNameHash != 0 && (hash == shortNameHash || hash == fullPathHash);
}

bool AnimatorStateInfo::IsTag(std::string_view tag) const
{
    return shortNameHash != 0 && StringToHash(tag) == tagHash;
}

} // namespace Engine
