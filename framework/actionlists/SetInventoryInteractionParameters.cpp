#include "framework/actionlists/SetInventoryInteractionParameters.h"

#include "framework/core/EventManager.h"
#include "framework/gameplay/InvItem.h"

namespace Ovix
{

void SetInventoryInteractionParameters::OnEnable()
{
    Listen(EventManager::OnInventoryInteract, &SetInventoryInteractionParameters::OnInventoryInteract);
}

void SetInventoryInteractionParameters::OnInventoryInteract(std::shared_ptr<InvItem> item, int)
{
    if (!item || item->id != itemID)
        return;
    // TODO(InvItem): with multiple inventory interactions outside context-sensitive mode, the asset of the item's
    // interaction at `cursorIndex` whose icon is the given one; otherwise Examine (the cursor settings' look icon)
    // gives the look list and Use (icon 0) the use list. Assign into that asset, run index 0.
}

void SetInventoryInteractionParameters::Describe(TypeBuilder<SetInventoryInteractionParameters>& type)
{
    type.Base<SetParametersBase>()
        .Field("itemID", &SetInventoryInteractionParameters::itemID)
        .Field("cursorIndex", &SetInventoryInteractionParameters::cursorIndex)
        .Field("interactionType", &SetInventoryInteractionParameters::interactionType);
}
ENGINE_REGISTER(SetInventoryInteractionParameters);

} // namespace Ovix
