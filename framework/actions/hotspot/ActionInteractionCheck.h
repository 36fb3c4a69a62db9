/*
 * Declares a check that stores which interaction to look at and answers through CheckCondition,
 * leaving the endings to its base class.
 */
#pragma once

#include "framework/actionlists/ActionCheck.h"

namespace Ovix
{

class Hotspot;
// Enough for the by-value field below, since a scoped enum has int as its underlying type by
// default.
enum class InteractionType;

/// Branches on whether one of a hotspot's interactions is enabled.
class ActionInteractionCheck : public ActionCheck
{
public:
    int parameterID = -1;
    int constantID = 0;
    Ref<Hotspot> hotspot;
    InteractionType interactionType{};
    // Counts from 0 among the Use or Inventory buttons; unused for Examine.
    int number = 0;

    ActionInteractionCheck();

    void AssignValues(const ParameterList* parameters) override;
    bool CheckCondition() override;

    static std::shared_ptr<ActionInteractionCheck> CreateNew(Ref<Hotspot> hotspotToCheck,
                                                             InteractionType interactionType, int index = 0);

    static void Describe(TypeBuilder<ActionInteractionCheck>& type);

private:
    Ref<Hotspot> runtimeHotspot;
};

} // namespace Ovix
