#pragma once

#include <string>
#include <vector>

namespace Kestrum
{

/// A designer value that is drawn anew as a tween runs: fixed, random in a range, random from a set, or the next of a
/// sequence.
class FlexibleValue
{
public:
    enum class ValueKind
    {
        FixedValue = 0,
        RandomInRange = 1,
        RandomFromSet = 2,
        Sequence = 3,
    };

    virtual ~FlexibleValue() = default;

    /// The label of the kind's drop-down.
    virtual std::string ValueName() const { return "Value Kind"; }
    /// Every kind, its name split into words at capitals ("Random In Range").
    virtual std::vector<std::string> AllowedKinds() const;
};

} // namespace Kestrum
