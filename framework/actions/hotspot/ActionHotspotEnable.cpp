/*
 * Switches a hotspot, and on request those below it, all to the same state. AssignValues resolves
 * the hotspot that Run then works on; without one, Run does nothing and gives no warning.
 */
#include "framework/actions/hotspot/ActionHotspotEnable.h"

#include "framework/gameplay/Hotspot.h"

namespace Ovix
{

ActionHotspotEnable::ActionHotspotEnable()
    : Action(ActionCategory::Hotspot, "Enable or disable",
             "Turns a Hotspot on or off. To record the state of a Hotspot's interactions, use a RememberHotspot "
             "component.")
{}

void ActionHotspotEnable::AssignValues(const ParameterList* parameters)
{
    runtimeHotspot = AssignFile<Hotspot>(parameters, parameterID, constantID, hotspot);
}

float ActionHotspotEnable::Run()
{
    if (!runtimeHotspot)
        return 0;
    const bool on = changeType == ChangeType::Enable;
    // The whole set is gathered before the first switch, so turning one hotspot on or off can't
    // alter which others are reached.
    std::vector<Ref<Hotspot>> affected{runtimeHotspot};
    if (affectChildren)
        for (const Ref<Hotspot>& below : runtimeHotspot->GetComponentsInChildren<Hotspot>(true))
            if (below != runtimeHotspot)
                affected.push_back(below);
    // The chosen hotspot comes first, and is switched once even if the search below it also
    // returned it.
    for (const Ref<Hotspot>& each : affected)
    {
        if (on)
            each->TurnOn();
        else
            each->TurnOff();
    }
    return 0;
}

// affectChildren stays false here, so a caller who wants the hotspots below included must set it
// on the returned action.
std::shared_ptr<ActionHotspotEnable> ActionHotspotEnable::CreateNew(Ref<Hotspot> hotspotToAffect,
                                                                    ChangeType changeToMake)
{
    auto action = std::make_shared<ActionHotspotEnable>();
    action->hotspot = hotspotToAffect;
    action->changeType = changeToMake;
    return action;
}

void ActionHotspotEnable::Describe(TypeBuilder<ActionHotspotEnable>& type)
{
    type.Base<Action>()
        .Field("parameterID", &ActionHotspotEnable::parameterID)
        .Field("constantID", &ActionHotspotEnable::constantID)
        .Field("hotspot", &ActionHotspotEnable::hotspot)
        .Field("affectChildren", &ActionHotspotEnable::affectChildren)
        .Field("changeType", &ActionHotspotEnable::changeType);
}
ENGINE_REGISTER(ActionHotspotEnable);

} // namespace Ovix
