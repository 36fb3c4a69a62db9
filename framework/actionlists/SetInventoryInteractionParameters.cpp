/*
 * Waits for inventory interactions and fills the parameters of the asset that the chosen
 * interaction of one item runs. The icon ID in the event tells which interaction was chosen, and
 * the settings decide how that ID is matched: against one entry of the item's interactions, or
 * against the fixed use and look icons.
 */
#include "framework/actionlists/SetInventoryInteractionParameters.h"

#include "framework/actionlists/ActionListAsset.h"
#include "framework/core/EventManager.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/InvItem.h"
#include "framework/interface/CursorManager.h"

namespace Ovix
{

void SetInventoryInteractionParameters::OnEnable()
{
    Listen(EventManager::OnInventoryInteract, &SetInventoryInteractionParameters::OnInventoryInteract);
}

void SetInventoryInteractionParameters::OnInventoryInteract(std::shared_ptr<InvItem> item, int iconID)
{
    // Items are matched by ID, so another InvItem object with the same ID is accepted too.
    if (!item || item->id != itemID)
        return;
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    const Ref<CursorManager> cursors = VaraZirizev::GetCursorManager();
    Ref<ActionListAsset> asset;
    // In this mode interactionType plays no part. If cursorIndex is 1 and that entry's icon ID is
    // 4, an event with icon 4 picks the entry's list and one with icon 3 picks nothing.
    if (settings && settings->inventoryInteractions == InventoryInteractions::Multiple &&
        settings->interactionMethod != Ovix_InteractionMethod::ContextSensitive)
    {
        if (Engine::HasIndex(item->interactions, cursorIndex) && item->interactions[cursorIndex].icon.id == iconID)
            asset = item->interactions[cursorIndex].actionList;
    }
    else if (interactionType == InventoryInteractionType::Examine)
    {
        // The look icon is known from the cursor manager alone, so without one an Examine set
        // matches nothing.
        if (cursors && iconID == cursors->lookCursor_ID)
            asset = item->lookActionList;
    }
    else if (iconID == 0)
        asset = item->useActionList;
    // Null here means that another interaction was chosen or that this one has no list.
    if (asset)
        AssignParameterValues(asset, 0);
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
