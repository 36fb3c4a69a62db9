/*
 * Waits for hotspot interactions and, when the chosen one is the one set up here, copies the
 * initial value set into the list or asset that its button runs. The handler finds the expected
 * button from interactionType and buttonIndex, compares it with the button in the event, and then
 * picks the target by the hotspot's interactionSource. The copying itself is done by
 * SetParametersBase.
 */
#include "framework/actionlists/SetInteractionParameters.h"

#include "framework/actionlists/ActionListAsset.h"
#include "framework/actionlists/Interaction.h"
#include "framework/core/EventManager.h"
#include "framework/gameplay/Hotspot.h"

namespace Ovix
{

void SetInteractionParameters::OnEnable()
{
    Listen(EventManager::OnHotspotInteract, &SetInteractionParameters::OnHotspotInteract);
}

void SetInteractionParameters::OnHotspotInteract(Ref<Hotspot> interactedHotspot, std::shared_ptr<Button> button)
{
    if (!button || !hotspot || interactedHotspot != hotspot)
        return;

    // An index outside the list gives null instead of a bad read: with two buttons, -1 and 2 both
    // end in null, and the event is then ignored.
    const auto at = [this](const std::vector<std::shared_ptr<Button>>& buttons) -> std::shared_ptr<Button> {
        return buttonIndex >= 0 && buttonIndex < static_cast<int>(buttons.size()) ? buttons[buttonIndex] : nullptr;
    };
    std::shared_ptr<Button> expected;
    switch (interactionType)
    {
    case HotspotInteractionType::Use: expected = at(hotspot->useButtons); break;
    case HotspotInteractionType::Examine: expected = hotspot->lookButton; break;
    case HotspotInteractionType::Inventory: expected = at(hotspot->invButtons); break;
    case HotspotInteractionType::UnhandledInventory: expected = hotspot->unhandledInvButton; break;
    }
    // Pointers are compared, so the event must carry the very Button object that the hotspot
    // holds; an equal copy would not match.
    if (!expected || expected != button)
        return;

    switch (hotspot->interactionSource)
    {
    case InteractionSource::InScene:
        // The conversion to Ref<ActionList> selects the overload for lists, which goes on to look
        // at the list's own source and settings.
        if (button->interaction)
            AssignParameterValues(Ref<ActionList>(button->interaction), 0);
        break;
    case InteractionSource::AssetFile:
        if (button->assetFile)
            AssignParameterValues(button->assetFile, 0);
        break;
    case InteractionSource::CustomScript: break;
    }
}

void SetInteractionParameters::Describe(TypeBuilder<SetInteractionParameters>& type)
{
    type.Base<SetParametersBase>()
        .Field("hotspot", &SetInteractionParameters::hotspot)
        .Field("interactionType", &SetInteractionParameters::interactionType)
        .Field("buttonIndex", &SetInteractionParameters::buttonIndex);
}
ENGINE_REGISTER(SetInteractionParameters);

} // namespace Ovix
