/*
 * Serves both number types with one switch, to which each caller passes its own idea of equality
 * as a flag.
 */
#include "framework/actionlists/ActionComparison.h"

namespace Ovix
{

namespace
{

template <class T>
bool CompareOrdered(const T& value, IntCondition condition, const T& other, bool equal)
{
    switch (condition)
    {
    case IntCondition::EqualTo: return equal;
    case IntCondition::NotEqualTo: return !equal;
    // The ordering tests ignore `equal`, so two floats a hair apart can meet both EqualTo and
    // LessThan.
    case IntCondition::LessThan: return value < other;
    case IntCondition::MoreThan: return value > other;
    }
    // Reached only by a value outside the enum.
    return false;
}

} // namespace

bool ActionComparison::Compare(int value, IntCondition condition, int other)
{
    return CompareOrdered(value, condition, other, value == other);
}

bool ActionComparison::Compare(float value, IntCondition condition, float other)
{
    return CompareOrdered(value, condition, other, Math::Approximately(value, other));
}

bool ActionComparison::Compare(bool equal, BoolCondition condition)
{
    return condition == BoolCondition::EqualTo ? equal : !equal;
}

} // namespace Ovix
