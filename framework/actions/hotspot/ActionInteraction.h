#pragma once

#include "framework/actionlists/Action.h"

namespace Ovix
{

class Button;
class Hotspot;
enum class InteractionType;

/// Enables or disables one of a hotspot's interactions.
class ActionInteraction : public Action
{
public:
    enum class ChangeType
    {
        Enable = 0,
        Disable = 1,
    };

    int parameterID = -1;
    int constantID = 0;
    Ref<Hotspot> hotspot;
    InteractionType interactionType{};
    ChangeType changeType = ChangeType::Enable;
    /// Of the button, among the hotspot's Use or Inventory buttons.
    int number = 0;

    ActionInteraction();

    void AssignValues(const ParameterList* parameters) override;
    float Run() override;

    /// The chosen button, or null with a warning that begins with `verb`, as "Cannot change Hotspot".
    static std::shared_ptr<Button> FindButton(const Hotspot& hotspot, InteractionType interactionType, int number,
                                              std::string_view verb, const Action& action);

    static std::shared_ptr<ActionInteraction> CreateNew(Ref<Hotspot> hotspot, ChangeType changeType,
                                                        InteractionType interactionType, int interactionIndex = 0);

    static void Describe(TypeBuilder<ActionInteraction>& type);

private:
    Ref<Hotspot> runtimeHotspot;
};

} // namespace Ovix
