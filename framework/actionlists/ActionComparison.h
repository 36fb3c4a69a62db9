#pragma once

#include "framework/core/Vocabulary.h"

namespace Ovix
{

/// How a number is compared with another.
enum class IntCondition
{
    EqualTo = 0,
    NotEqualTo = 1,
    LessThan = 2,
    MoreThan = 3,
};

/// How a flag or a text is compared with another.
enum class BoolCondition
{
    EqualTo = 0,
    NotEqualTo = 1,
};

/// How a vector is compared with another, or with a length.
enum class VectorCondition
{
    EqualTo = 0,
    MagnitudeGreaterThan = 1,
};

/// The comparisons that checks share, so that every check reads "less than" and "equal" alike.
class ActionComparison
{
public:
    /// `value` against `other`: LessThan holds when `value` is below.
    static bool Compare(int value, IntCondition condition, int other);
    /// As for integers, but equality is approximate (Math::Approximately); LessThan and MoreThan are exact.
    static bool Compare(float value, IntCondition condition, float other);
    /// Whether two things that are equal or not meet the condition.
    static bool Compare(bool equal, BoolCondition condition);
};

} // namespace Ovix
