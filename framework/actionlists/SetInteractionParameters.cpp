#include "framework/actionlists/SetInteractionParameters.h"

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
    // TODO(Hotspot): match the button against the hotspot's use button `buttonIndex`, examine button, inventory
    // button `buttonIndex` or unhandled-inventory button by interactionType, then by the hotspot's interaction
    // source assign into the button's interaction list (InScene) or its asset (AssetFile), run index 0.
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
