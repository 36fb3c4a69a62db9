#pragma once

#include "framework/actionlists/SetParametersBase.h"

#include <memory>

namespace Ovix
{

class Button;
class Hotspot;

/// Which of a hotspot's interactions a parameter set is for.
enum class HotspotInteractionType
{
    Use = 0,
    Examine = 1,
    Inventory = 2,
    UnhandledInventory = 3,
};

/// Gives the parameters of a hotspot interaction's list when the player chooses that interaction.
class SetInteractionParameters final : public SetParametersBase
{
public:
    Ref<Hotspot> hotspot;
    HotspotInteractionType interactionType = HotspotInteractionType::Use;
    /// Which use or inventory button.
    int buttonIndex = 0;

    void OnEnable() override;

    static void Describe(TypeBuilder<SetInteractionParameters>& type);

private:
    void OnHotspotInteract(Ref<Hotspot> interactedHotspot, std::shared_ptr<Button> button);
};

} // namespace Ovix
