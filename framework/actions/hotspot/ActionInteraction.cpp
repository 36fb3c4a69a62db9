/*
 * Finds one of a hotspot's buttons by kind and number, and sets its disabled flag. FindButton is
 * static and takes the calling action, so that another action can use the same lookup and have
 * warnings logged as its own.
 */
#include "framework/actions/hotspot/ActionInteraction.h"

#include "framework/gameplay/Button.h"
#include "framework/gameplay/Hotspot.h"
#include "framework/gameplay/PlayerInteraction.h"

namespace Ovix
{

ActionInteraction::ActionInteraction()
    : Action(ActionCategory::Hotspot, "Change interaction",
             "Enables and disables individual Interactions on a Hotspot.")
{}

void ActionInteraction::AssignValues(const ParameterList* parameters)
{
    runtimeHotspot = AssignFile<Hotspot>(parameters, parameterID, constantID, hotspot);
}

// Examine has a single button, so number is ignored there and a null lookButton comes back without
// a warning. Callers must test the result.
std::shared_ptr<Button> ActionInteraction::FindButton(const Hotspot& hotspot, InteractionType interactionType,
                                                      int number, std::string_view verb, const Action& action)
{
    if (interactionType == InteractionType::Examine)
        return hotspot.lookButton;
    // Every kind other than Examine and Use is looked up among the inventory buttons.
    const auto& buttons = interactionType == InteractionType::Use ? hotspot.useButtons : hotspot.invButtons;
    // Numbers count from 0: with two Use buttons, 0 and 1 are found, while 2 gives a warning and
    // null.
    if (number >= 0 && number < static_cast<int>(buttons.size()))
        return buttons[static_cast<std::size_t>(number)];
    const std::string kind = interactionType == InteractionType::Use ? "'s Use button " : "'s Inventory button ";
    action.LogWarning(std::string(verb) + " " + hotspot.Name() + kind + std::to_string(number) +
                      " because it doesn't exist!");
    return nullptr;
}

float ActionInteraction::Run()
{
    if (!runtimeHotspot)
        return 0;
    // The flag is stored inverted, so Enable writes false.
    if (const std::shared_ptr<Button> button =
            FindButton(*runtimeHotspot, interactionType, number, "Cannot change Hotspot", *this))
        button->isDisabled = changeType == ChangeType::Disable;
    // Runs after the flag has changed, and also when no button was found.
    runtimeHotspot->ResetMainIcon();
    return 0;
}

// The index matters only for Use and Inventory; for Examine its default of 0 is never read.
std::shared_ptr<ActionInteraction> ActionInteraction::CreateNew(Ref<Hotspot> hotspot, ChangeType changeType,
                                                                InteractionType interactionType, int interactionIndex)
{
    auto action = std::make_shared<ActionInteraction>();
    action->hotspot = hotspot;
    action->changeType = changeType;
    action->interactionType = interactionType;
    action->number = interactionIndex;
    return action;
}

void ActionInteraction::Describe(TypeBuilder<ActionInteraction>& type)
{
    type.Base<Action>()
        .Field("parameterID", &ActionInteraction::parameterID)
        .Field("constantID", &ActionInteraction::constantID)
        .Field("hotspot", &ActionInteraction::hotspot)
        .Field("interactionType", &ActionInteraction::interactionType)
        .Field("changeType", &ActionInteraction::changeType)
        .Field("number", &ActionInteraction::number);
}
ENGINE_REGISTER(ActionInteraction);

} // namespace Ovix
