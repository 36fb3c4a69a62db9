/*
 * Turns a highlight request into a call on either a scene object's Highlight or the runtime
 * inventory. AssignValues resolves only the target that whatToHighlight selects, and Run branches
 * on the same field, so the choice must not change between the two calls. Run returns 0 on every
 * path and so never waits for a glow to finish. A missing inventory or Highlight ends it quietly.
 */
#include "framework/actions/object/ActionHighlight.h"

#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/Highlight.h"
#include "framework/gameplay/HighlightType.h"
#include "framework/gameplay/InventoryManager.h"
#include "framework/gameplay/RuntimeInventory.h"

namespace Ovix
{

ActionHighlight::ActionHighlight()
    : Action(ActionCategory::Object, "Highlight",
             "Gives a glow effect to any mesh object with the Highlight script component attached to it. Can also "
             "be used to make Inventory items glow, making it useful for tutorial sections.")
{}

void ActionHighlight::AssignValues(const ParameterList* parameters)
{
    // parameterID serves both branches: it stands for a Highlight in the first and for an
    // inventory item in the second. constantID matters only for the scene object.
    if (whatToHighlight == WhatToHighlight::SceneObject)
        runtimeHighlightObject = AssignFile<Highlight>(parameters, parameterID, constantID, highlightObject);
    else
        runtimeInvID = AssignInvItemID(parameters, parameterID, invID);
}

float ActionHighlight::Run()
{
    if (whatToHighlight == WhatToHighlight::InventoryItem)
    {
        const Ref<RuntimeInventory> inventory = VaraZirizev::GetRuntimeInventory();
        if (!inventory)
            return 0;
        // A gradual change hands the highlight type to the inventory, which covers all four kinds
        // in one call. The instant calls take no type, so the choice has to be made here.
        if (!isInstant)
            inventory->HighlightItem(runtimeInvID, highlightType);
        else if (highlightType == HighlightType::Enable)
            inventory->HighlightItemOnInstant(runtimeInvID);
        else
            inventory->HighlightItemOffInstant();
        return 0;
    }
    if (!runtimeHighlightObject)
        return 0;
    // isInstant is read only for Enable and Disable; the one-off flash and the continual pulse
    // ignore it.
    switch (highlightType)
    {
    case HighlightType::Enable:
        if (isInstant)
            runtimeHighlightObject->HighlightOnInstant();
        else
            runtimeHighlightObject->HighlightOn();
        break;
    case HighlightType::Disable:
        if (isInstant)
            runtimeHighlightObject->HighlightOffInstant();
        else
            runtimeHighlightObject->HighlightOff();
        break;
    case HighlightType::PulseOnce: runtimeHighlightObject->Flash(); break;
    case HighlightType::PulseContinually: runtimeHighlightObject->Pulse(); break;
    }
    return 0;
}

std::shared_ptr<ActionHighlight> ActionHighlight::CreateNew_SceneObject(Ref<Highlight> objectToAffect,
                                                                        HighlightType highlightType, bool isInstant)
{
    auto action = std::make_shared<ActionHighlight>();
    // This is already the default, but setting it keeps the factory right if the default changes.
    action->whatToHighlight = WhatToHighlight::SceneObject;
    action->highlightObject = objectToAffect;
    action->highlightType = highlightType;
    action->isInstant = isInstant;
    return action;
}

std::shared_ptr<ActionHighlight> ActionHighlight::CreateNew_InventoryItem(int itemIDToAffect,
                                                                          HighlightType highlightType, bool isInstant)
{
    auto action = std::make_shared<ActionHighlight>();
    action->whatToHighlight = WhatToHighlight::InventoryItem;
    // The ID goes into the authored field; AssignValues carries it to runtimeInvID, which Run
    // reads.
    action->invID = itemIDToAffect;
    action->highlightType = highlightType;
    action->isInstant = isInstant;
    return action;
}

void ActionHighlight::Describe(TypeBuilder<ActionHighlight>& type)
{
    type.Base<Action>()
        .Field("parameterID", &ActionHighlight::parameterID)
        .Field("constantID", &ActionHighlight::constantID)
        .Field("whatToHighlight", &ActionHighlight::whatToHighlight)
        .Field("highlightType", &ActionHighlight::highlightType)
        .Field("isInstant", &ActionHighlight::isInstant)
        .Field("highlightObject", &ActionHighlight::highlightObject)
        .Field("invID", &ActionHighlight::invID)
        .Field("invNumber", &ActionHighlight::invNumber)
        .Field("inventoryManager", &ActionHighlight::inventoryManager);
}
ENGINE_REGISTER(ActionHighlight);

} // namespace Ovix
