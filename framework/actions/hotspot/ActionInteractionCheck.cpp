/*
 * Supplies the condition for a two-way check, using the same button lookup as the action that
 * changes interactions. AssignValues must resolve the hotspot before CheckCondition reads it.
 */
#include "framework/actions/hotspot/ActionInteractionCheck.h"

#include "framework/actions/hotspot/ActionInteraction.h"
#include "framework/gameplay/Button.h"
#include "framework/gameplay/Hotspot.h"
#include "framework/gameplay/PlayerInteraction.h"

namespace Ovix
{

ActionInteractionCheck::ActionInteractionCheck()
    : ActionCheck(ActionCategory::Hotspot, "Check interaction enabled",
                  "Checks the enabled state of individual Interactions on a Hotspot.")
{}

void ActionInteractionCheck::AssignValues(const ParameterList* parameters)
{
    runtimeHotspot = AssignFile<Hotspot>(parameters, parameterID, constantID, hotspot);
}

// A missing hotspot or button gives false, so the fail ending can't tell "disabled" from "not
// there". A missing hotspot is silent, whereas a number out of range is logged by FindButton.
bool ActionInteractionCheck::CheckCondition()
{
    if (!runtimeHotspot)
        return false;
    // The verb opens the warning, as in "Cannot check Hotspot Door's Use button 2 because it
    // doesn't exist!"
    const std::shared_ptr<Button> button =
        ActionInteraction::FindButton(*runtimeHotspot, interactionType, number, "Cannot check Hotspot", *this);
    return button && !button->isDisabled;
}

// Sets only what is to be checked; the two endings keep their defaults until the caller changes
// them.
std::shared_ptr<ActionInteractionCheck> ActionInteractionCheck::CreateNew(Ref<Hotspot> hotspotToCheck,
                                                                          InteractionType interactionType, int index)
{
    auto action = std::make_shared<ActionInteractionCheck>();
    action->hotspot = hotspotToCheck;
    action->interactionType = interactionType;
    action->number = index;
    return action;
}

void ActionInteractionCheck::Describe(TypeBuilder<ActionInteractionCheck>& type)
{
    type.Base<ActionCheck>()
        .Field("parameterID", &ActionInteractionCheck::parameterID)
        .Field("constantID", &ActionInteractionCheck::constantID)
        .Field("hotspot", &ActionInteractionCheck::hotspot)
        .Field("interactionType", &ActionInteractionCheck::interactionType)
        .Field("number", &ActionInteractionCheck::number);
}
ENGINE_REGISTER(ActionInteractionCheck);

} // namespace Ovix
