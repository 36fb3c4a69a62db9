#pragma once

#include "porting/core/Vocabulary.h"

#include <memory>

namespace Ovix
{
class InvItem;
}

namespace Kestrum
{

/// Lets a pad or keyboard player use the inventory without pointing: a toggle opens and closes the "Inventory" menu,
/// "next" and "previous" step the selection from item to item, scrolling the box to keep the selected slot in view
/// and putting the simulated cursor on it, and, while the inventory is closed, cycle the item held ready for use.
/// The map and notebook items are left out while it is closed and just after the toggle opened it.
class InventoryNavigation
{
public:
    InventoryNavigation() = delete;

    enum class NavigationType
    {
        /// Stepping with buttons.
        PrevNext = 0,
        /// The pad's cursor axes move.
        Cursor = 1,
        /// An input method other than keyboard or controller.
        Pointer = 2,
    };

    static constexpr int MapItemInventoryID = 3;
    static constexpr int NotebookItemInventoryID = 4;

    static void Init();
    static void Fini();
    static void Update();
    static void ToggleInventory();
    /// +1 next, -1 previous.
    static void Navigate(int direction);
    static void UnselectActiveItem();
    static std::shared_ptr<Ovix::InvItem> FindNextItem(int direction);
    static void SelectItem(const std::shared_ptr<Ovix::InvItem>& item);
    static std::shared_ptr<Ovix::InvItem> GetCurrentSelectedItem();
    static void MoveOvixSimulatedCursorOutOfInventory();
    static void UpdateInventoryOvixCursorHideRequest();
    static void UpdateNavigation();
    /// The inventory menu shows as the designer has it, during play say, without the pad having taken it over. Closing
    /// it would only see it open again at once.
    static bool IsShownByItself();
    /// Takes the UI selection off the inventory box's slots, for a cursor that moves on into the scene while the
    /// inventory stays up; a submit there would click the slot again.
    static void LeaveSlots();

    static NavigationType CurrentNavigationType();
    static int LastSelectedSlot();
};

} // namespace Kestrum
