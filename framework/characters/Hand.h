#pragma once

namespace Ovix
{

/// A character's left or right hand, for held objects and hand IK.
enum class Hand
{
    Left = 0,
    Right = 1,
};

} // namespace Ovix
