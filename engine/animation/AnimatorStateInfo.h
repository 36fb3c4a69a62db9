#pragma once

#include <string_view>

namespace Engine
{

/// What an animator's layer plays, as GetCurrentAnimatorStateInfo and the state behaviours see it. Empty, with hashes
/// of 0, where no state is.
struct AnimatorStateInfo
{
    std::string_view name;
    /// Of the name alone, and of "Layer.Name".
    int shortNameHash = 0;
    int fullPathHash = 0;
    int tagHash = 0;
    /// Rounds since the state began. It grows past 1 on any state; one that does not loop holds its last pose there.
    float normalizedTime = 0;
    /// Seconds a round.
    float length = 0;
    float speed = 1;
    float speedMultiplier = 1;
    bool loop = false;

    /// By the name alone, or by "Layer.Name".
    bool IsName(std::string_view stateName) const;
    bool IsTag(std::string_view tag) const;

    /// The hash that animators know names by: the same for a name in every run and on every machine.
    static int StringToHash(std::string_view text);
};

} // namespace Engine
