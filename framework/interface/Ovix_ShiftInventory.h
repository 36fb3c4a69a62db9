#pragma once

namespace Ovix
{

/// Which way a menu element's slots shift.
enum class Ovix_ShiftInventory
{
    ShiftPrevious = 0,
    ShiftNext = 1,
};

} // namespace Ovix
