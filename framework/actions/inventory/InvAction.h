#pragma once

namespace Ovix
{

/// What an action does with a thing in a set: an item in an inventory, a hole in a walkable area.
enum class InvAction
{
    Add = 0,
    Remove = 1,
    Replace = 2,
};

} // namespace Ovix
