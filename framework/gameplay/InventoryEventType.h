#pragma once

namespace Ovix
{

/// What happened to a carried instance, as the event hub reports it.
enum class InventoryEventType
{
    Add = 0,
    Remove = 1,
    Select = 2,
    Deselect = 3,
};

} // namespace Ovix
